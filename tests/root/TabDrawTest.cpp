#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"
#include "src/hire/HireScene.h"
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

// Five staff, every slot of the floor taken by a student and 15 forms waiting.
void fullFloor() {
    engine::SettingsStore::shared().setInt(VeskUtil::numberedKey(SAVED_KEY_ARCHIVE, 1), 5);
    engine::Array students, forms;
    for (int slot = 1; slot <= HireScene::kFloorSlots; ++slot)
        students.emplace_back(std::to_string(slot % 20 + 1) + "_" + std::to_string(slot));
    for (int k = 0; k < 15; ++k)
        forms.emplace_back(std::to_string(k + 1) + "_2000000000_" + std::to_string(k));
    VeskUtil::setValueToUserDefault(SAVED_KEY_ACTIVE_CHARA_LISTS, students,
                                    VeskUtil::kStringListValue);
    VeskUtil::setValueToUserDefault(SAVED_KEY_ACTIVE_SELECTION_LIST, forms,
                                    VeskUtil::kStringListValue);
}

// The pixels of the frame drawn with the faster ways that differ from SDL's own drawing of it:
// the second of two, as the window draws frame after frame (the first keeps what it scaled, and
// the pictures drawn from that let go of their own copies). SDL's frame comes last, as it needs
// every copy again. counts is what the fast frame drew.
int differingFromSdl(engine::Renderer& renderer, engine::Renderer::Counts& counts) {
    engine::Director& director = engine::Director::shared();
    director.drawScene();
    renderer.drawNextInFull();
    director.drawScene();
    counts = renderer.lastFrame();
    std::vector<engine::Color4B> fast = renderer.pixels();
    renderer.setFastPaths(false);
    director.drawScene();
    std::vector<engine::Color4B> reference = renderer.pixels();
    renderer.setFastPaths(true);
    EXPECT_EQ(fast.size(), reference.size());
    int differing = 0;
    for (std::size_t i = 0; i < reference.size() && i < fast.size(); ++i)
        differing += reference[i] == fast[i] ? 0 : 1;
    return differing;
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
        engine::Renderer::Counts counts;
        EXPECT_EQ(differingFromSdl(frame(), counts), 0);
        hidden += counts.hidden;
        direct += counts.direct;
    }
    // The frames did take the faster ways.
    EXPECT_GT(hidden, 0);
    EXPECT_GT(direct, 0);
    director.setRenderer(nullptr);
}

// A full floor: five staff, 33 breathing students (pictures drawn at another size than their
// own, at a new one every frame) and 15 forms, on a small phone and, with the large pictures,
// on a large one.
TEST_F(TabDrawTest, AFullFloorDrawsExactlyWhatSdlAloneDraws) {
    for (engine::Size size : {engine::Size{640, 1136}, engine::Size{1080, 2400}}) {
        SCOPED_TRACE(size.width);
        engine::Runtime::reset();
        engine::Renderer renderer;
        ASSERT_TRUE(drawInto(renderer, size));
        engine::Director& director = engine::Director::shared();
        returningPlayer();
        fullFloor();
        launch();
        root()->changeSceneFromChild(0);
        engine::Renderer::Counts first, counts;
        for (int breath = 0; breath < 3; ++breath) {
            frames(7);
            EXPECT_EQ(differingFromSdl(renderer, breath == 0 ? first : counts), 0);
        }
        EXPECT_GT(counts.direct, 33);
        // The large set is drawn at another size than its own: what is drawn at one size only
        // (the floor, its furniture) is drawn from its scaled copy.
        if (size.width > 640) {
            EXPECT_GT(first.resting, 0);
        }
        engine::Runtime::reset();
        director.setRenderer(nullptr);
    }
}

// Frame after frame a window leaves a frame whose draws are the last one's as it is, and draws
// one only where its draws differ from the last one's. Over a
// breathing full floor (students, staff and the bubble moving) and a tab whose labels change,
// each frame must look as the same frame drawn in full, however many were left before it.
TEST_F(TabDrawTest, AFrameLeftAsTheLastLooksLikeOneDrawnInFull) {
    engine::Director& director = engine::Director::shared();
    director.setRenderer(&frame());
    returningPlayer();
    fullFloor();
    launch();
    int unchanged = 0, inPart = 0, drawn = 0;
    for (int tab : {0, 3}) {
        SCOPED_TRACE(tab);
        root()->changeSceneFromChild(tab);
        for (int i = 0; i < 120; ++i) {
            unsigned long before = director.framesDrawn();
            frames(1);
            if (director.framesDrawn() == before)
                director.drawScene();
            const engine::Renderer::Counts& counts = frame().lastFrame();
            (counts.unchanged ? unchanged : counts.inPart ? inPart : drawn) += 1;
            if (i % 5 != 4)
                continue;
            std::vector<engine::Color4B> shown = frame().pixels();
            frame().drawNextInFull();
            director.drawScene();
            ASSERT_TRUE(frame().pixels() == shown) << "frame " << i << " is not as drawn in full";
        }
    }
    EXPECT_GT(unchanged, 20);
    EXPECT_GT(inPart, 20);
    EXPECT_GT(drawn, 0);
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
