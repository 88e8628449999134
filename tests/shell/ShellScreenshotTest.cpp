#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "ShellFixture.h"
#include "engine/render/Renderer.h"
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
        ASSERT_TRUE(renderer().isOpen());
        engine::Director::shared().setRenderer(&renderer());
    }
    void TearDown() override {
        engine::Director::shared().setRenderer(nullptr);
        ShellFixture::TearDown();
    }

    static engine::Renderer& renderer() {
        static engine::Renderer* r = [] {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            auto* made = new engine::Renderer;
            made->openOffscreen({640, 1136});
            return made;
        }();
        return *r;
    }

    void save(const std::string& name) {
        engine::Director::shared().drawScene();
        std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
        EXPECT_TRUE(renderer().saveFrame(path));
    }

    static engine::Color4B pixelAt(float x, float y) {
        Uint8 rgba[4] = {0, 0, 0, 0};
        SDL_Rect at{static_cast<int>(x * 2), 1136 - 1 - static_cast<int>(y * 2), 1, 1};
        SDL_RenderReadPixels(renderer().sdl(), &at, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
};

TEST_F(ShellScreenshotTest, CityStartWithTheFirstTutorial) {
    launch();
    seconds(0.5);
    save("shell_city_first_tutorial.png");
    // The white message window near the top.
    engine::Color4B window = pixelAt(160, 400);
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
    save("shell_paged_text.png");
    auto texts = childrenOf<TextTutorialView>(root());
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->currentPage(), 1);
}

TEST_F(ShellScreenshotTest, DialogMessages) {
    returningPlayer();
    launch();
    engine::Director::shared().drawScene();
    engine::Color4B open = pixelAt(10, 520);
    root()->onDialogMsg(7);
    seconds(0.5);
    save("shell_dialog_message.png");
    EXPECT_GT(pixelAt(160, 280).r, 200);
    // The floor behind the dialog is dimmed.
    engine::Color4B dimmed = pixelAt(10, 520);
    EXPECT_LT(dimmed.r, open.r * 0.7) << int(open.r) << " " << int(dimmed.r);

    root()->changeSceneFromChild(1);
    root()->onDialogMsg(41);
    seconds(0.5);
    save("shell_review_dialog.png");
}

TEST_F(ShellScreenshotTest, CommonDialogOverTheTabBar) {
    returningPlayer();
    launch();
    root()->changeSceneFromChild(4);
    root()->eventFromView("drawNewEventIcon", {});
    seconds(0.3);
    save("shell_tab_bar.png");
    engine::Ref<CommonDialogView> dialog =
        CommonDialogView::create({{"objId", 1},
                                  {"detailType", 0},
                                  {"mainMessage", "魔法の名刺を使いますか？"},
                                  {"subMessage", "選考がすぐに終わります"}},
                                 root());
    root()->addChild(dialog, 1);
    seconds(0.5);
    save("shell_common_dialog.png");
}

}  // namespace
