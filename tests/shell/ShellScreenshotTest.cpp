#include "../ui/OffscreenFrame.h"
#include "ShellFixture.h"
#include "src/shell/TextTutorialView.h"
#include "src/ui/CommonDialogView.h"

namespace {

// Draws the shell into a 640 x 1136 frame and keeps the PNGs in the temporary folder for a
// person to look at; the checks read a few telling pixels.
class ShellScreenshotTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The real tutorial texts, so the pictures show what a player sees.
        engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR});
        ASSERT_TRUE(OffscreenFrame::renderer().isOpen());
        engine::Director::shared().setRenderer(&OffscreenFrame::renderer());
    }
    void TearDown() override {
        engine::Director::shared().setRenderer(nullptr);
        ShellFixture::TearDown();
    }
};

TEST_F(ShellScreenshotTest, CityStartWithTheFirstTutorial) {
    launch();
    seconds(0.5);
    OffscreenFrame::save("shell_city_first_tutorial.png");
    // The white message window near the top.
    engine::Color4B window = OffscreenFrame::pixelAt(160, 400);
    EXPECT_GT(window.r, 200);
    EXPECT_GT(window.g, 200);
}

TEST_F(ShellScreenshotTest, PagedTutorialTextOnItsSecondPage) {
    returningPlayer();
    launch();
    root()->onTutorialEvent(4);
    seconds(0.5);
    tap(160, 300);
    seconds(0.5);
    OffscreenFrame::save("shell_paged_text.png");
    auto texts = childrenOf<TextTutorialView>(root());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->currentPage(), 1);
}

TEST_F(ShellScreenshotTest, DialogMessages) {
    returningPlayer();
    launch();
    engine::Director::shared().drawScene();
    engine::Color4B open = OffscreenFrame::pixelAt(10, 520);
    root()->onDialogMsg(7);
    seconds(0.5);
    OffscreenFrame::save("shell_dialog_message.png");
    EXPECT_GT(OffscreenFrame::pixelAt(160, 280).r, 200);
    // The floor behind the dialog is dimmed.
    engine::Color4B dimmed = OffscreenFrame::pixelAt(10, 520);
    EXPECT_LT(dimmed.r, open.r * 0.7) << int(open.r) << " " << int(dimmed.r);

    root()->changeSceneFromChild(1);
    root()->onDialogMsg(41);
    seconds(0.5);
    OffscreenFrame::save("shell_review_dialog.png");
}

TEST_F(ShellScreenshotTest, CommonDialogOverTheTabBar) {
    returningPlayer();
    launch();
    root()->changeSceneFromChild(4);
    root()->eventFromView("drawNewEventIcon", {});
    seconds(0.3);
    OffscreenFrame::save("shell_tab_bar.png");
    engine::Ref<CommonDialogView> dialog =
        CommonDialogView::create({{"objId", 1},
                                  {"detailType", 0},
                                  {"mainMessage", "魔法の名刺を使いますか？"},
                                  {"subMessage", "選考がすぐに終わります"}},
                                 root());
    root()->addChild(dialog, 1);
    seconds(0.5);
    OffscreenFrame::save("shell_common_dialog.png");
}

}  // namespace
