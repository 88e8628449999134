#include <algorithm>

#include "../ui/OffscreenFrame.h"
#include "ShellFixture.h"
#include "engine/scene/Label.h"
#include "src/shell/DialogTutorialView.h"
#include "src/shell/TextTutorialView.h"
#include "src/ui/CommonDialogView.h"
#include "src/ui/VeskButtonListView.h"

namespace {

// The darkest of the three channels.
int darkest(engine::Color4B c) {
    return std::min({c.r, c.g, c.b});
}

int brightness(engine::Color4B c) {
    return c.r + c.g + c.b;
}

// The pixel at a fraction of a node's drawn box (0.5, 0.5 is its middle).
engine::Color4B pixelIn(engine::Node* node, float fx, float fy) {
    engine::Rect box = node->worldBoundingBox();
    return OffscreenFrame::pixelAt((box.origin.x + box.size.width * fx) / 2,
                                   (box.origin.y + box.size.height * fy) / 2);
}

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
    // The white message window at the top, clear of the company it points at.
    engine::Color4B window = OffscreenFrame::pixelAt(160, 520);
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
    auto* text = dynamic_cast<engine::Label*>(texts[0]->childByTag(TextTutorialView::kTextTag));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->string(), "言霊をタッチして集めよう！\n指でなぞると、まとめて\n集められるよ。");
    EXPECT_EQ(text->opacity(), 255);
    // Row 4 hangs its window from 430: white at its right end, where no text runs.
    EXPECT_GT(darkest(OffscreenFrame::pixelAt(310, 400)), 200);
}

TEST_F(ShellScreenshotTest, DialogMessages) {
    returningPlayer();
    launch();
    // Read once the floor's white fade is over, so the dimming is measured on the floor.
    seconds(1);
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
    // The review request draws its No and Yes tapes on its white window.
    DialogTutorialView* review = childrenOf<DialogTutorialView>(root()).back();
    EXPECT_EQ(review->messageId(), 41);
    for (int tag : {DialogTutorialView::kOkOrNoButtonTag, DialogTutorialView::kYesButtonTag}) {
        engine::Node* button = review->childByTag(tag);
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_LT(darkest(pixelIn(button->children().front().get(), 0.1f, 0.5f)), 200) << tag;
    }
}

// The message that progress cannot be saved: the standard dialog, its three lines inside the
// white window.
TEST_F(ShellScreenshotTest, SaveFailureMessage) {
    returningPlayer();
    launch();
    seconds(1);
    root()->showSaveFailure();
    seconds(0.5);
    OffscreenFrame::save("shell_save_failure.png");
    DialogTutorialView* dialog = childrenOf<DialogTutorialView>(root()).back();
    engine::Rect window = dialog->childByTag(DialogTutorialView::kWindowTag)->worldBoundingBox();
    for (int line = 0; line < 3; ++line) {
        engine::Node* text = dialog->childByTag(DialogTutorialView::kFirstLineTag + line);
        ASSERT_NE(text, nullptr) << line;
        engine::Rect box = text->worldBoundingBox();
        EXPECT_GE(box.origin.x, window.origin.x) << line;
        EXPECT_LE(box.origin.x + box.size.width, window.origin.x + window.size.width) << line;
    }
}

TEST_F(ShellScreenshotTest, CommonDialogOverTheTabBar) {
    returningPlayer();
    launch();
    root()->changeSceneFromChild(4);
    seconds(0.3);
    engine::Node* badge = root()->childByTag(RootScene::TAG_NEW_EVENT_ICON);
    engine::Node* firstTab = root()->bottomTabBar()->children().front().get();
    engine::Director::shared().drawScene();
    engine::Color4B withoutBadge = pixelIn(badge, 0.5f, 0.5f);
    engine::Color4B tab = pixelIn(firstTab, 0.5f, 0.2f);
    root()->eventFromView("drawNewEventIcon", {});
    seconds(0.3);
    OffscreenFrame::save("shell_tab_bar.png");
    EXPECT_NE(pixelIn(badge, 0.5f, 0.5f), withoutBadge);
    engine::Ref<CommonDialogView> dialog =
        CommonDialogView::create({{"objId", 1},
                                  {"detailType", 0},
                                  {"mainMessage", "魔法の名刺を使いますか？"},
                                  {"subMessage", "選考がすぐに終わります"}},
                                 root());
    root()->addChild(dialog, 1);
    seconds(0.5);
    OffscreenFrame::save("shell_common_dialog.png");
    // The tab bar stays in sight behind the veil, darker; the window is white.
    EXPECT_LT(brightness(pixelIn(firstTab, 0.5f, 0.2f)), brightness(tab) * 0.7);
    EXPECT_GT(brightness(pixelIn(firstTab, 0.5f, 0.2f)), brightness(tab) * 0.4);
    EXPECT_GT(darkest(OffscreenFrame::pixelAt(20, 260)), 220);
}

}  // namespace
