#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>

#include "HuntFixture.h"
#include "engine/render/Renderer.h"
#include "src/hunt/MaterialDetailView.h"
#include "src/hunt/MaterialListTableView.h"
#include "src/ui/ViewHelper.h"

namespace {

// Draws the session pieces on the real content into offscreen frames of two phone shapes and
// keeps the PNGs in the temporary folder for a person to look at; the checks read a few pixels.
class HuntScreenshotTest : public HuntFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        HuntFixture::SetUp();
        engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR});
        engine::Director::shared().setWinSize({640, static_cast<float>(GetParam())});
        engine::Director::shared().setRenderer(&renderer());
        experiencedPlayer();
        for (int id = 11; id <= 49; id += 3)
            holdWord(id, id % 4);
    }
    void TearDown() override {
        engine::Director::shared().setRenderer(nullptr);
        HuntFixture::TearDown();
    }

    static engine::Renderer& renderer() {
        // Kept for the whole program, like the shared frame of the other screenshot tests: the
        // renderers outlive every test and are never torn down after the video system.
        // The table itself is never freed either, so the leak checker still sees every renderer.
        static auto* frames = new std::map<int, engine::Renderer*>;
        engine::Renderer*& made = (*frames)[GetParam()];
        if (!made) {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            made = new engine::Renderer;
            made->openOffscreen({640, static_cast<float>(GetParam())});
        }
        return *made;
    }

    void save(const std::string& name) {
        engine::Director::shared().drawScene();
        std::string file = name + "_640x" + std::to_string(GetParam()) + ".png";
        EXPECT_TRUE(
            renderer().saveFrame((std::filesystem::path(::testing::TempDir()) / file).string()));
    }

    // A pixel at a design point, y up.
    engine::Color4B pixelAt(float x, float y) {
        return renderer().pixelAt(static_cast<int>(x * 2), static_cast<int>(y * 2));
    }

    void openList(int drawType) {
        engine::Ref<MaterialListTableView> list =
            MaterialListTableView::create({{"drawType", drawType}, {"initViewType", 1}}, &sink);
        root()->addChild(list, 5);
        ViewHelper::setOrigin(list, 0, VeskUtil::convert480HeightToScreenHeight(480));
    }

    RecordingSink sink;
};

TEST_P(HuntScreenshotTest, StockListForTheRecipeDesk) {
    launch();
    openList(1);
    seconds(0.5);
    save("hunt_stock_list_pick");
    // The white veil over the floor behind the list.
    engine::Color4B veil = pixelAt(5, 300);
    EXPECT_GT(veil.r, 200);
}

TEST_P(HuntScreenshotTest, StockListForMyCompany) {
    launch();
    openList(2);
    seconds(0.5);
    save("hunt_stock_list_purchase");
    EXPECT_NE(findNamed("materialListCancelButton"), nullptr);
}

TEST_P(HuntScreenshotTest, WordDetail) {
    launch();
    root()->currentScene()->addChild(
        MaterialDetailView::create({{"objId", 17}, {"drawType", 1}}, &sink));
    seconds(1);
    save("hunt_word_detail");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HuntScreenshotTest, ::testing::Values(1136, 960));

}  // namespace
