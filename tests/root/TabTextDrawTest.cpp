#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "tests/shell/ShellFixture.h"

namespace {

using TabTextDrawTest = ShellFixture;

// The frame drawn twice, as the window draws frame after frame: the first makes and keeps what
// the second reads again.
std::vector<engine::Color4B> drawn(engine::Renderer& renderer) {
    engine::Director::shared().drawScene();
    engine::Director::shared().drawScene();
    return renderer.pixels();
}

// Font pages are held at 8 bits and their characters drawn from pictures of their parts: every
// tab's text, the large set's drawn at its size on a large phone, must come out exactly as the
// pages drawn whole at 32 bits give it, with the faster ways as with SDL's own.
TEST_F(TabTextDrawTest, EveryTabsTextDrawsAsThePagesWholeDrawIt) {
    for (engine::Size size : {engine::Size{640, 1136}, engine::Size{1080, 2400}}) {
        SCOPED_TRACE(size.width);
        engine::Runtime::reset();
        engine::Renderer renderer;
        ASSERT_TRUE(drawInto(renderer, size));
        engine::Director& director = engine::Director::shared();
        returningPlayer();
        launch();
        for (int tab = 0; tab < 5; ++tab) {
            SCOPED_TRACE(tab);
            root()->changeSceneFromChild(tab);
            frames(60);
            std::vector<engine::Color4B> eightBits = drawn(renderer);
            renderer.setPagesAtEightBits(false);
            EXPECT_TRUE(drawn(renderer) == eightBits);
            renderer.setFastPaths(false);
            EXPECT_TRUE(drawn(renderer) == eightBits);
            renderer.setPagesAtEightBits(true);
            EXPECT_TRUE(drawn(renderer) == eightBits);
            renderer.setFastPaths(true);
        }
        engine::Runtime::reset();
        director.setRenderer(nullptr);
    }
}

}  // namespace
