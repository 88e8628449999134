// On a large window the game reads its pictures and bitmap fonts from the set drawn at twice the
// size; nothing a player or a script can measure may change with it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppRuntime.h"
#include "app/HeadlessDriver.h"
#include "engine/core/Director.h"
#include "engine/render/PictureSet.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

// The process id in the name keeps two test processes running at once from overwriting each
// other's saves and dumps. create_directories accepts a folder that is already there, so both
// tests can ask for it again.
std::filesystem::path tempFolder() {
    auto dir =
        std::filesystem::temp_directory_path() / ("tenkoro_large_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Walks the node and its whole subtree, adding one for each sprite whose texture has scale 2, the
// mark of a picture from the large set. A sprite without a texture adds nothing.
int largeSprites(const engine::Node& node) {
    int count = 0;
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        count += sprite->texture() && sprite->texture()->scale() == 2 ? 1 : 0;
    for (const auto& child : node.children())
        count += largeSprites(*child);
    return count;
}

struct Played {
    // One entry per wait step, in script order, so equal indices in two runs belong to the same
    // moment of the walk.
    std::vector<nlohmann::json> dumps;
    int largeSprites = 0;
};

// A fresh game on a 20:9 window 1080 pixels wide, dumped after every wait, with the picture
// sets capped at largest.
Played play(int largest) {
    // The cap is shared by the whole process, so it is set before the runtime starts and put back
    // to 2 at the end for whatever runs next.
    engine::PictureSet::setLargest(largest);
    std::filesystem::path dir = tempFolder();
    std::filesystem::path save = dir / ("save" + std::to_string(largest) + ".sqlite");
    std::filesystem::remove(save);
    Options o;
    o.headless = true;
    o.size = {1080, 2400};
    o.savePath = save.string();
    // Time and seed are fixed, and the old save is gone, so two runs start alike and differ in the
    // picture set.
    o.time = 1767225600;
    o.seed = 7;
    AppRuntime runtime(o);
    EXPECT_TRUE(runtime.start());
    runtime.launch();
    std::ostringstream script;
    // The opening with its first tutorial page, then, with the tutorials done, every tab.
    std::vector<std::string> steps = {"wait 3", "tap 160 300", "wait 1"};
    for (int i = 0; i <= 20; ++i)
        steps.push_back("store set SAVED_KEY_TUTORIAL" + std::to_string(i) + " int 1");
    steps.insert(steps.end(), {"restart", "wait 3"});
    for (const char* x : {"32", "96", "160", "224", "288"})
        steps.insert(steps.end(), {std::string("tap ") + x + " 76", "wait 2"});
    int n = 0;
    for (const std::string& step : steps) {
        script << step << "\n";
        // With position 0, rfind can match just at the start, so this is a prefix test. The steps
        // hold eight waits, which gives dumps numbered 0 to 7.
        if (step.rfind("wait", 0) == 0)
            script << "dump "
                   << (dir /
                       ("dump" + std::to_string(largest) + "_" + std::to_string(n++) + ".json"))
                          .string()
                   << "\n";
    }
    HeadlessDriver driver(runtime);
    std::istringstream in(script.str());
    EXPECT_EQ(driver.run(in), 0);
    Played run;
    for (int i = 0; i < n; ++i) {
        std::ifstream file(dir /
                           ("dump" + std::to_string(largest) + "_" + std::to_string(i) + ".json"));
        run.dumps.push_back(nlohmann::json::parse(file));
    }
    // Counted while the runtime still lives, since it goes out of scope on return. The number
    // describes the scene left after the last tab, not the whole walk.
    run.largeSprites = largeSprites(*engine::Director::shared().runningScene());
    engine::PictureSet::setLargest(2);
    return run;
}

TEST(LargeWindow, ScreensLayOutAlikeWithEitherPictureSet) {
    Played base = play(1);
    Played large = play(2);
    EXPECT_EQ(base.largeSprites, 0);
    EXPECT_GT(large.largeSprites, 20) << "the large pictures were not used";
    ASSERT_EQ(base.dumps.size(), large.dumps.size());
    std::set<std::string> screens;
    // As text in a set, equal dumps fall together. Without this check a walk stuck on one screen
    // would still compare equal in both runs.
    for (const nlohmann::json& dump : base.dumps)
        screens.insert(dump.dump());
    EXPECT_GE(screens.size(), 6u) << "the walk no longer reaches every tab";
    for (std::size_t i = 0; i < base.dumps.size(); ++i)
        EXPECT_EQ(base.dumps[i], large.dumps[i]) << "step " << i;
}

TEST(LargeWindow, BitmapFontsMeasureAlikeInEitherSet) {
    Options o;
    o.headless = true;
    o.size = {1080, 2400};
    o.savePath = (tempFolder() / "fonts.sqlite").string();
    AppRuntime runtime(o);
    ASSERT_TRUE(runtime.start());
    engine::Director::shared().setContentScaleFactor(640.0f / 1080);
    const std::string sentence = "採用した人数は 12人！\n君がこの会社の社長だ。";
    // The score font carries only the characters of the city's notes and the scores.
    const std::string scores = "累計採用数\n100人必要 Clear! +1500";
    for (const char* font : {"app_fonts/mincho_font.fnt", "app_fonts/msg_font.fnt",
                             "app_fonts/score_font.fnt", "app_fonts/material_font.fnt"}) {
        const std::string& text =
            std::string(font) == "app_fonts/score_font.fnt" ? scores : sentence;
        // Sets the cap first, then builds the label under it. Box 0 is the label's own size placed
        // at the origin and the letters follow from index 1, so one comparison covers the total
        // size and each letter's place.
        auto measure = [&](int largest) {
            engine::PictureSet::setLargest(largest);
            auto label = engine::LabelBMFont::create(text, font);
            std::vector<engine::Rect> boxes{{{0, 0}, label->contentSize()}};
            for (std::size_t i = 0; i < label->letterCount(); ++i)
                boxes.push_back(label->letter(i)->boundingBox());
            return boxes;
        };
        std::vector<engine::Rect> base = measure(1);
        std::vector<engine::Rect> large = measure(2);
        // Two empty labels would also compare equal, so more than 20 boxes are required first.
        EXPECT_GT(base.size(), 20u) << font;
        EXPECT_EQ(base, large) << font;
    }
    engine::PictureSet::setLargest(2);
}

}  // namespace
