#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "tests/shell/ShellFixture.h"

namespace {

using TabDrawTest = ShellFixture;

// One renderer for the whole run: cached textures keep the renderer's copies of themselves.
engine::Renderer& frame() {
    static engine::Renderer* r = [] {
        auto* made = new engine::Renderer;
        made->openOffscreen({640, 1136});
        return made;
    }();
    return *r;
}

// Offscreen, a tab's frame leaves out what later draws paint over and draws much straight into
// the frame; every tab, as a returning player sees it, must come out exactly as SDL alone
// draws it.
TEST_F(TabDrawTest, EveryTabDrawsExactlyWhatSdlAloneDraws) {
    engine::Director& director = engine::Director::shared();
    director.setRenderer(&frame());
    returningPlayer();
    launch();
    int hidden = 0, direct = 0;
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        root()->changeSceneFromChild(tab);
        frames(60);
        frame().setFastPaths(false);
        director.drawScene();
        std::vector<engine::Color4B> reference = frame().pixels();
        frame().setFastPaths(true);
        director.drawScene();
        std::vector<engine::Color4B> fast = frame().pixels();
        ASSERT_EQ(reference.size(), 640u * 1136u);
        ASSERT_EQ(fast.size(), reference.size());
        int differing = 0;
        for (std::size_t i = 0; i < reference.size(); ++i)
            differing += reference[i] == fast[i] ? 0 : 1;
        EXPECT_EQ(differing, 0);
        hidden += frame().lastFrame().hidden;
        direct += frame().lastFrame().direct;
    }
    // The frames did take the faster ways.
    EXPECT_GT(hidden, 0);
    EXPECT_GT(direct, 0);
    director.setRenderer(nullptr);
}

// The window draws a frame only when the scene says something shown changed: on every tab, over
// its first seconds (its animations included), each frame it would skip must look exactly like
// the last one it drew.
TEST_F(TabDrawTest, AFrameLeftUndrawnLooksLikeTheLastOneDrawn) {
    engine::Director& director = engine::Director::shared();
    director.setRenderer(&frame());
    returningPlayer();
    launch();
    int skipped = 0;
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        root()->changeSceneFromChild(tab);
        std::vector<engine::Color4B> shown;
        for (int i = 0; i < 240; ++i) {
            unsigned long drawn = director.framesDrawn();
            frames(1);
            if (director.framesDrawn() != drawn) {
                shown = frame().pixels();
                continue;
            }
            ++skipped;
            director.drawScene();
            ASSERT_FALSE(shown.empty());
            ASSERT_TRUE(frame().pixels() == shown) << "frame " << i << " left a stale picture";
        }
    }
    EXPECT_GT(skipped, 240) << "idle frames are left undrawn";
    director.setRenderer(nullptr);
}

}  // namespace
