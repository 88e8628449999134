#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppRuntime.h"
#include "app/HeadlessDriver.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "src/ui/ExplainsNode.h"

namespace {

std::string tempPath(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("tenkoro_driver_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Runs a script against a fresh headless runtime; returns the exit code and what it printed.
struct ScriptResult {
    int code;
    std::string out;
    std::string err;
};

ScriptResult runScript(const std::string& script, const std::string& save = tempPath("save.sqlite"),
                       const std::function<void()>& prepare = {}, bool standIns = false) {
    Options o;
    o.headless = true;
    o.standIns = standIns;
    o.size = {320, 568};
    o.savePath = save;
    o.time = 1700000000;
    AppRuntime runtime(o);
    EXPECT_TRUE(runtime.start());
    runtime.launch();
    if (prepare)
        prepare();
    HeadlessDriver driver(runtime);
    std::istringstream in(script);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int code = driver.run(in);
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    return {code, out, err};
}

TEST(HeadlessDriver, BadLinesStopWithTheirLineNumberAndCode2) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"frames 1\n# fine\nfly 3\n",
         "error: line 3: unknown command fly; commands: frames wait down move up tap drag key "
         "wheel background foreground restart native host log store dump screenshot draw quit\n"},
        {"tap 10\n", "error: line 1: usage: tap X Y\n"},
        {"frames -4\n",
         "error: line 1: frames wants a count from 0 to 10000000; usage: frames N\n"},
        {"drag 0 0 10 10 0\n",
         "error: line 1: drag wants 1 to 10000 steps; usage: drag X1 Y1 X2 Y2 [STEPS]\n"},
        {"store set K int seven\n",
         "error: line 1: store set KEY int wants a whole number; usage: store set KEY int|str "
         "VALUE, store get KEY or store dump [changed]\n"},
        {"store\n",
         "error: line 1: usage: store set KEY int|str VALUE, store get KEY or store dump "
         "[changed]\n"},
        {"screenshot\n", "error: line 1: usage: screenshot FILE\n"},
        {"frames nan\n", "error: line 1: not a number: nan; usage: frames N\n"},
        {"wait inf\n", "error: line 1: not a number: inf; usage: wait SECONDS\n"},
        {"frames 1.5\n", "error: line 1: frames wants a whole number; usage: frames N\n"},
        {"tap nan 3\n", "error: line 1: not a number: nan; usage: tap X Y\n"},
        {"drag 0 0 10 10 nan\n",
         "error: line 1: not a number: nan; usage: drag X1 Y1 X2 Y2 [STEPS]\n"},
        {"drag 0 0 10 10 2.5\n",
         "error: line 1: drag wants 1 to 10000 steps; usage: drag X1 Y1 X2 Y2 [STEPS]\n"},
        {"native e d x\n",
         "error: line 1: not a whole number: x; usage: native EVENT DATA VALUE (- for empty "
         "data)\n"},
        {"host purchase maybe\n",
         "error: line 1: unknown host setting purchase maybe; usage: host purchase "
         "success|fail|timeout|cancel, host info success|timeout|invalid|fail, host share "
         "done|cancel or host stand-ins on|off\n"},
        {"restart now\n", "error: line 1: usage: restart\n"},
        {"dump a b\n",
         "error: line 1: dump takes one file; usage: dump [FILE] or dump shown [NAME]\n"},
        {"dump shown a b\n", "error: line 1: usage: dump [FILE] or dump shown [NAME]\n"},
        // Decimal numbers only, and coordinates that fit a float with room to spare.
        {"frames 0x10\n", "error: line 1: not a number: 0x10; usage: frames N\n"},
        {"wait 1e3\n", "error: line 1: not a number: 1e3; usage: wait SECONDS\n"},
        {"tap 1e39 3\n", "error: line 1: not a number: 1e39; usage: tap X Y\n"},
        {"tap 100001 3\n",
         "error: line 1: out of reach (more than 100000 from 0): 100001; usage: tap X Y\n"},
        {"drag 0 0 -100000.5 0\n",
         "error: line 1: out of reach (more than 100000 from 0): -100000.5; usage: drag X1 Y1 X2 "
         "Y2 [STEPS]\n"},
        {"native e d 4294967296\n",
         "error: line 1: not a whole number: 4294967296; usage: native EVENT DATA VALUE (- for "
         "empty data)\n"},
    };
    for (const Case& c : cases) {
        ScriptResult r = runScript(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        // The log writes to stderr too, from the HTTP thread as well: find the error line.
        std::size_t at = r.err.find("error: line ");
        std::string line = at == std::string::npos ? r.err : r.err.substr(at);
        EXPECT_EQ(line.substr(0, line.find('\n') + 1), c.message) << c.script;
    }
}

TEST(HeadlessDriver, StoreCommandsPrintWhatTheStoreHolds) {
    ScriptResult r = runScript(
        "store set COINS int 7\nstore set NAME str 言霊 です\nstore get COINS\nstore get NAME\n"
        "store get NOTHING\nquit\nstore get COINS\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "COINS=7\nNAME=\"言霊 です\"\nCOINS=7\nNAME=\"言霊 です\"\nNOTHING=absent\n");
}

// Every store command prints text the same way, in the dump's JSON quoting, and get reads the
// one key it names.
TEST(HeadlessDriver, StoreGetAndDumpQuoteTextAsSetDoes) {
    ScriptResult r = runScript(R"(store set Q str say "hi" \ back
store get Q
store dump
)");
    EXPECT_EQ(r.code, 0);
    const std::string line = R"(Q="say \"hi\" \\ back")"
                             "\n";
    EXPECT_EQ(r.out.substr(0, 2 * line.size()), line + line);
    EXPECT_NE(r.out.find("\n" + line, 2 * line.size() - 1), std::string::npos) << r.out;
}

// A dump of what changed lists what was written since the last dump with a new value, and the
// first one of a run lists everything.
TEST(HeadlessDriver, StoreDumpChangedListsOnlyWhatReadsOtherwise) {
    // "store get M" ends each part of what is printed.
    ScriptResult r = runScript(
        "store set A int 1\nstore set B str x\nstore get M\nstore dump changed\nstore get M\n"
        "store set B str x\nstore set C int 3\nstore set A int 2\nstore get M\n"
        "store dump changed\nstore get M\nstore dump changed\nstore get M\n"
        "store set C int 4\nstore get M\nstore dump\nstore get M\nstore dump changed\n",
        tempPath("changed.sqlite"));
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::string> parts;
    for (std::size_t at = 0, end = 0; end != std::string::npos; at = end + 9) {
        end = r.out.find("M=absent\n", at);
        parts.push_back(r.out.substr(at, end == std::string::npos ? end : end - at));
    }
    ASSERT_EQ(parts.size(), 8u) << r.out;
    auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    EXPECT_EQ(parts[1].substr(0, 10), "A=1\nB=\"x\"\n") << "the first lists every key";
    EXPECT_GT(lines(parts[1]), 2);
    EXPECT_EQ(parts[3], "A=2\nC=3\n") << "B, written with the value it had, is no change";
    EXPECT_EQ(parts[4], "");
    EXPECT_EQ(lines(parts[6]), lines(parts[1]) + 1);
    EXPECT_EQ(parts[7], "") << "the full dump counts as the last one";
}

// Only a line that starts with "#" is a comment: the host's replies carry "#" inside their data.
TEST(HeadlessDriver, HashInsideALineIsData) {
    ScriptResult r = runScript(
        "  # a comment\nnative InAppPurchase_GetInfoSuccess magic_card_10#名刺#¥120 0\n"
        "store set MARK str a#b\nstore get MARK\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("MARK=\"a#b\"\nMARK=\"a#b\"\n"), std::string::npos) << r.out;
}

// A write that does not reach the file is no acknowledgement: the run stops with an error line.
TEST(HeadlessDriver, StoreSetThatCannotBeWrittenIsAnError) {
    ScriptResult r = runScript("store set K int 1\nstore set K int 2\n", tempPath("full.sqlite"),
                               [] { engine::SettingsStore::shared().close(); });
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("error: line 1: the write of K did not reach the saved game"),
              std::string::npos)
        << r.err;
}

// --config names a file of one's own that overrides single keys of the shipped configuration;
// one that cannot be read stops the start with a line saying so.
TEST(HeadlessDriver, ConfigOptionOverridesSingleKeys) {
    std::string path = tempPath("mine.conf");
    std::ofstream(path) << "web.host = https://example.invalid\n";
    const char* argv[] = {"tenkoro", "--headless", "--config", path.c_str(), "--save", nullptr};
    std::string save = tempPath("config.sqlite");
    argv[5] = save.c_str();
    std::string error;
    std::optional<Options> o = Options::parse(6, const_cast<char**>(argv), error);
    ASSERT_TRUE(o) << error;
    {
        AppRuntime runtime(*o);
        ASSERT_TRUE(runtime.start());
        EXPECT_EQ(engine::AppConfig::shared().get("web.host"), "https://example.invalid");
        EXPECT_EQ(engine::AppConfig::shared().get("ads.media_id"), "20001");
    }
    o->configPath = tempPath("nowhere.conf");
    AppRuntime runtime(*o);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(runtime.start());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read the configuration file"),
              std::string::npos);
    engine::AppConfig::shared().clear();
}

TEST(HeadlessDriver, WaitMovesTheVirtualClockAndDumpDescribesTheTree) {
    ScriptResult r = runScript("wait 2.5\ndump\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(engine::Clock::now(), 1700000002u);
    nlohmann::json tree = nlohmann::json::parse(r.out);
    EXPECT_EQ(tree["rect"], nlohmann::json({0.0, 0.0, 320.0, 568.0}));
    for (const char* key :
         {"type", "tag", "visible", "shown", "opacity", "color", "z", "children"}) {
        EXPECT_TRUE(tree.contains(key)) << key;
    }
}

// The box a dump names, searched among the scene's last child (what the host draws on top).
bool overlayShows(const nlohmann::json& tree, const std::string& name) {
    if (tree["children"].empty())
        return false;
    const nlohmann::json& top = tree["children"].back();
    if (top["type"] != "HostOverlay")
        return false;
    for (const auto& box : top["children"]) {
        if (box.value("name", "") == name)
            return true;
    }
    return false;
}

// The first full-screen spot registered is asked to show.
void showAFullScreenAd() {
    engine::AdNetwork& ads = engine::AdNetwork::shared();
    for (const auto& spot : ads.spots()) {
        if (spot.kind == engine::AdNetwork::SpotKind::FullScreen) {
            ads.showFullScreen(spot.spotId);
            break;
        }
    }
}

TEST(HeadlessDriver, DumpShowsTheHostsFullScreenAdOnTopWhileItCoversTheGame) {
    ScriptResult r = runScript("frames 1\ndump\nwait 2.5\ndump\n", tempPath("ad.sqlite"),
                               showAFullScreenAd, true);
    EXPECT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string covered, uncovered;
    std::getline(lines, covered);
    std::getline(lines, uncovered);
    EXPECT_TRUE(overlayShows(nlohmann::json::parse(covered), "fullScreenAd"));
    EXPECT_TRUE(overlayShows(nlohmann::json::parse(covered), "adBanner"));
    EXPECT_FALSE(overlayShows(nlohmann::json::parse(uncovered), "fullScreenAd"));
}

// Without the stand-ins a player sees no advertisement; the driver's line turns them on and off.
TEST(HeadlessDriver, StandInsShowOnlyWhenTurnedOn) {
    ScriptResult r = runScript(
        "frames 1\ndump\nhost stand-ins on\nbackground\nforeground\n"
        "frames 1\ndump\nhost stand-ins off\nframes 1\ndump\n",
        tempPath("standins.sqlite"), showAFullScreenAd);
    EXPECT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::string off, on, offAgain;
    std::getline(lines, off);
    std::getline(lines, on);
    std::getline(lines, offAgain);
    EXPECT_FALSE(overlayShows(nlohmann::json::parse(off), "fullScreenAd"));
    EXPECT_FALSE(overlayShows(nlohmann::json::parse(off), "adBanner"));
    EXPECT_TRUE(overlayShows(nlohmann::json::parse(on), "adBanner"));
    EXPECT_FALSE(overlayShows(nlohmann::json::parse(offAgain), "adBanner"));
}

TEST(HeadlessDriver, TextThatIsNotUtf8StillDumpsAndPrints) {
    ScriptResult r = runScript("store set NAME str ab\xff\ndump\n", tempPath("utf8.sqlite"), [] {
        auto label = engine::Label::create("名前\xe5\x90", "plain", 20);
        label->setName("broken");
        engine::Director::shared().runningScene()->addChild(label);
    });
    EXPECT_EQ(r.code, 0) << r.err;
    std::size_t firstLine = r.out.find('\n');
    ASSERT_NE(firstLine, std::string::npos);
    EXPECT_EQ(r.out.substr(0, firstLine), "NAME=\"ab\xef\xbf\xbd\"");
    nlohmann::json tree = nlohmann::json::parse(r.out.substr(firstLine + 1));
    bool found = false;
    for (const auto& child : tree["children"]) {
        if (child.value("name", "") == "broken") {
            found = true;
            EXPECT_EQ(child["type"], "Label");
            EXPECT_EQ(child["text"], "名前\xef\xbf\xbd");
        }
    }
    EXPECT_TRUE(found);
}

// The nodes of a whole dump a player can see, depth first: shown, and not a bitmap label's
// letter.
void seenNodes(const nlohmann::json& node, std::vector<std::string>& out) {
    if (!node["shown"].get<bool>())
        return;
    out.push_back(node["type"].get<std::string>() + " " + node.value("name", "") + " " +
                  node["rect"].dump());
    if (node["type"] == "LabelBMFont")
        return;
    for (const auto& child : node["children"])
        seenNodes(child, out);
}

// The shown dump is the whole dump with what no one sees left out, node for node; by name it
// is the subtree of the first shown node of that name.
TEST(HeadlessDriver, TheShownDumpKeepsWhatIsSeenAndNothingElse) {
    ScriptResult r = runScript(
        "wait 2.5\ndump\ndump shown\ndump shown seen\ndump shown under\ndump shown nosuch\n",
        tempPath("shown.sqlite"), [] {
            engine::Scene* scene = engine::Director::shared().runningScene();
            auto hidden = engine::Node::create();
            hidden->setName("hidden");
            hidden->setVisible(false);
            auto under = engine::Label::create("under", "plain", 20);
            under->setName("under");
            hidden->addChild(under);
            scene->addChild(hidden);
            auto seen = engine::Node::create();
            seen->setName("seen");
            seen->addChild(engine::LabelBMFont::create("12", "app_fonts/score_font.fnt"));
            scene->addChild(seen);
        });
    ASSERT_EQ(r.code, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<nlohmann::json> dumps;
    for (std::string line; std::getline(lines, line);)
        dumps.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(dumps.size(), 5u);
    std::vector<std::string> whole, shown;
    seenNodes(dumps[0], whole);
    seenNodes(dumps[1], shown);
    EXPECT_GT(whole.size(), 20u);
    EXPECT_EQ(shown, whole);
    EXPECT_NE(dumps[1].dump().find("LabelBMFont"), std::string::npos);
    EXPECT_EQ(dumps[1].dump().find("\"under\""), std::string::npos);
    EXPECT_EQ(dumps[2]["name"], "seen");
    ASSERT_EQ(dumps[2]["children"].size(), 1u);
    EXPECT_EQ(dumps[2]["children"][0]["type"], "LabelBMFont");
    EXPECT_TRUE(dumps[2]["children"][0]["children"].empty());
    EXPECT_TRUE(dumps[3].is_null());
    EXPECT_TRUE(dumps[4].is_null());
}

struct Guide : engine::Node, ExplainsNode {
    std::string explainedNodeName() const override { return "menuAbout"; }
};

const nlohmann::json* childNamed(const nlohmann::json& tree, const std::string& name) {
    for (const auto& child : tree["children"]) {
        if (child.value("name", "") == name)
            return &child;
    }
    return nullptr;
}

// The layout check reads who is asked first for a touch and what a tutorial step is about.
TEST(HeadlessDriver, DumpTellsWhoTakesTouchesAndWhatAGuideExplains) {
    ScriptResult r = runScript("frames 1\ndump\n", tempPath("touch.sqlite"), [] {
        engine::Scene* scene = engine::Director::shared().runningScene();
        auto menu = engine::Menu::create();
        menu->setName("menuAbout");
        menu->setTouchPriority(-5000);
        scene->addChild(menu);
        auto guide = engine::make<Guide>();
        guide->setName("guide");
        scene->addChild(guide);
    });
    EXPECT_EQ(r.code, 0) << r.err;
    nlohmann::json tree = nlohmann::json::parse(r.out);
    const nlohmann::json* menu = childNamed(tree, "menuAbout");
    const nlohmann::json* guide = childNamed(tree, "guide");
    ASSERT_TRUE(menu && guide);
    EXPECT_EQ((*menu)["touch"],
              nlohmann::json({{"rank", 0}, {"priority", -5000}, {"swallows", true}}));
    EXPECT_FALSE(guide->contains("touch"));
    EXPECT_EQ((*guide)["about"], "menuAbout");
}

// Time goes on while the game is in the background, and a restart keeps the store and the clock.
TEST(HeadlessDriver, BackgroundTimePassesAndRestartKeepsStoreAndClock) {
    ScriptResult r = runScript(
        "store set KEPT int 3\nbackground\nwait 600\nforeground\nrestart\nwait 1\n"
        "store get KEPT\n",
        tempPath("restart.sqlite"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "KEPT=3\nKEPT=3\n");
    EXPECT_EQ(engine::Clock::now(), 1700000601u);
}

// --log FILE gets every log line, one a line, the same lines the log command prints.
TEST(HeadlessDriver, LogFileHoldsWhatTheLogCommandPrints) {
    std::string file = tempPath("run.log");
    std::filesystem::remove(file);
    std::string out;
    {
        Options o;
        o.headless = true;
        o.size = {320, 568};
        o.savePath = tempPath("logged.sqlite");
        o.logPath = file;
        o.time = 1700000000;
        engine::Log::takeRecent();
        AppRuntime runtime(o);
        ASSERT_TRUE(runtime.start());
        runtime.launch();
        engine::Log::write("probe: two\nlines");
        HeadlessDriver driver(runtime);
        std::istringstream in("frames 2\nlog\n");
        testing::internal::CaptureStdout();
        EXPECT_EQ(driver.run(in), 0);
        out = testing::internal::GetCapturedStdout();
    }
    engine::Log::toFile("");
    std::ifstream logged(file);
    std::stringstream text;
    text << logged.rdbuf();
    EXPECT_NE(out.find("probe: two\\nlines\n"), std::string::npos) << out;
    EXPECT_EQ(text.str().substr(0, out.size()), out);
}

TEST(HeadlessDriver, ScreenshotWritesAPictureOfTheWindow) {
    std::string shot = tempPath("shot.png");
    std::filesystem::remove(shot);
    ScriptResult r = runScript("frames 2\nscreenshot " + shot + "\n");
    EXPECT_EQ(r.code, 0);
    std::ifstream png(shot, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// draw paints the frame a window would show, with no file written: the launch's first frame.
TEST(HeadlessDriver, DrawPaintsTheFrameWithoutAFile) {
    Options o;
    o.headless = true;
    o.size = {320, 568};
    o.savePath = tempPath("draw.sqlite");
    o.time = 1700000000;
    AppRuntime runtime(o);
    ASSERT_TRUE(runtime.start());
    runtime.launch();
    engine::Color4B before = runtime.renderer().pixelAt(160, 300);
    HeadlessDriver driver(runtime);
    std::istringstream in("frames 1\ndraw\n");
    EXPECT_EQ(driver.run(in), 0);
    engine::Color4B after = runtime.renderer().pixelAt(160, 300);
    EXPECT_EQ(before.a, 0);  // nothing drawn yet
    EXPECT_EQ(after.a, 255);
    EXPECT_GT(after.r + after.g + after.b, 0);  // the city, not the black it is cleared to
}

// A silent run never loads the sound mixer (nor the many libraries it brings): the program is
// not linked to it, and only an opened sound device loads it.
TEST(HeadlessDriver, ASilentRunLoadsNoSoundMixer) {
    ScriptResult r = runScript("frames 5\ndraw\n");
    EXPECT_EQ(r.code, 0);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    bool mixer = false;
    while (std::getline(maps, line))
        mixer = mixer || line.find("libSDL2_mixer") != std::string::npos;
    EXPECT_FALSE(mixer);
}

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Ten thousand frames of the running game must not pile anything up. Under the sanitizers the
// allocator keeps freed memory back on purpose, so there the leak checker at exit does the work.
TEST(HeadlessDriver, TenThousandFramesGrowNothing) {
    Options o;
    o.headless = true;
    o.size = {320, 568};
    o.savePath = tempPath("soak.sqlite");
    o.time = 1700000000;
    AppRuntime runtime(o);
    ASSERT_TRUE(runtime.start());
    runtime.launch();
    for (int i = 0; i < 1000; ++i)
        runtime.frame(1.0 / 60);
    long before = residentKiB();
    for (int i = 0; i < 9000; ++i)
        runtime.frame(1.0 / 60);
    long growth = residentKiB() - before;
    if (!kSanitized) {
        EXPECT_LT(growth, 512) << "resident memory grew by " << growth << " KiB";
    }
}

}  // namespace
