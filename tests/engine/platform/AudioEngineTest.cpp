#include "engine/platform/AudioEngine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using Requests = std::vector<std::string>;

// A search folder with a real effect, a damaged one, and the fixture effect built by sox.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.path() / "Sounds");
        // The name promises an mp3 but the content is plain text, so the file is found and then
        // fails in the decoder.
        std::ofstream(folder.file("Sounds/broken.mp3")) << "this is not a sound";
        std::filesystem::copy_file(PLATFORM_FIXTURES_DIR "/Sounds/beep.mp3",
                                   folder.file("Sounds/beep.mp3"));
        // Names such as "Sounds/beep.mp3" are relative and resolve only against this folder.
        engine::FileUtils::setSearchPaths({folder.path().string()});
        engine::Log::setQuiet(true);
        engine::Log::takeRecent();
    }
    // A test that opened the device must not leave it open for the next one, even when it stopped
    // at a failed assertion.
    void TearDown() override { audio.useSilent(); }

    // Members are destroyed in reverse order, so the engine goes before the folder its files came
    // from.
    TempFolder folder;
    engine::AudioEngine audio;
};

TEST_F(AudioEngineTest, SilentPlayerRecordsEveryRequest) {
    // A new engine is silent until openDevice succeeds; nothing has to ask for it.
    ASSERT_TRUE(audio.isSilent());
    audio.preload("Sounds/beep.mp3");
    audio.play("Sounds/beep.mp3");
    audio.unload("Sounds/beep.mp3");
    audio.shutdown();
    EXPECT_EQ(audio.requests(), (Requests{"preload Sounds/beep.mp3", "play Sounds/beep.mp3",
                                          "unload Sounds/beep.mp3", "shutdown"}));
    EXPECT_TRUE(engine::Log::takeRecent().empty());
    audio.clearRequests();
    EXPECT_TRUE(audio.requests().empty());
}

TEST_F(AudioEngineTest, MissingFileIsOneLogLineAndNothingLoads) {
    audio.preload("Sounds/nowhere.mp3");
    audio.play("Sounds/nowhere.mp3");
    audio.play("Sounds/nowhere.mp3");
    EXPECT_FALSE(audio.isLoaded("Sounds/nowhere.mp3"));
    std::vector<std::string> lines = engine::Log::takeRecent();
    // Three requests for the same missing file give a single line, so an effect played often
    // cannot flood the log.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Sounds/nowhere.mp3"), std::string::npos);
}

TEST_F(AudioEngineTest, PlayLoadsWhatWasNotPreloadedAndShutdownEmptiesThePlayer) {
    audio.play("Sounds/beep.mp3");
    EXPECT_TRUE(audio.isLoaded("Sounds/beep.mp3"));
    audio.shutdown();
    EXPECT_FALSE(audio.isLoaded("Sounds/beep.mp3"));
    audio.preload("Sounds/beep.mp3");
    EXPECT_TRUE(audio.isLoaded("Sounds/beep.mp3"));
}

// The dummy driver of SDL stands in for a sound card, so the real decoder runs.
TEST_F(AudioEngineTest, DevicePlayerDecodesEffectsAndSkipsBrokenOnes) {
    // Has to come before openDevice, since SDL reads the variable when its audio starts. The last
    // argument replaces a value set outside the test.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!audio.openDevice()) {
        // The mixer is loaded as the device opens; failing that is no missing driver.
        for (const std::string& line : engine::Log::takeRecent())
            EXPECT_EQ(line.find("cannot load"), std::string::npos) << line;
        GTEST_SKIP() << "no dummy sound driver";
    }
    EXPECT_FALSE(audio.isSilent());
    audio.preload("Sounds/beep.mp3");
    EXPECT_TRUE(audio.isLoaded("Sounds/beep.mp3"));
    // Forty plays follow each other without a pause. The log is not emptied afterwards, so the
    // count of one below also shows that none of them logged anything.
    for (int i = 0; i < 40; ++i)
        audio.play("Sounds/beep.mp3");

    audio.preload("Sounds/broken.mp3");
    audio.play("Sounds/broken.mp3");
    EXPECT_FALSE(audio.isLoaded("Sounds/broken.mp3"));
    std::vector<std::string> lines = engine::Log::takeRecent();
    // Preload and play both met the broken file, yet it is reported once.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Sounds/broken.mp3"), std::string::npos);

    audio.unload("Sounds/beep.mp3");
    EXPECT_FALSE(audio.isLoaded("Sounds/beep.mp3"));
    audio.shutdown();
    audio.play("Sounds/beep.mp3");
    EXPECT_TRUE(audio.isLoaded("Sounds/beep.mp3")) << "the player starts again after shutdown";
    EXPECT_FALSE(audio.isSilent());
}

// Where no sound server runs and the machine has no sound card (a container, a server), the
// game says so in one line and leaves the terminal free of the sound library's own errors.
TEST_F(AudioEngineTest, NoDeviceAtAllIsOneQuietLine) {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    if (std::getline(cards, first) && first.find("no soundcards") == std::string::npos)
        GTEST_SKIP() << "this machine has a sound card";
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("PULSE_SERVER");
    setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    std::string errors = folder.file("stderr.txt");
    std::fflush(stderr);
    int kept = dup(STDERR_FILENO);
    int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    bool opened = audio.openDevice();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(file);
    close(kept);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(audio.isSilent());
    EXPECT_EQ(engine::Log::takeRecent(),
              std::vector<std::string>{"audio: no sound device, playing silently"});
    std::ifstream written(errors);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "");
}

// The encoder's delay before an effect is cut at load; a sound that starts at once, or a file
// of nothing but silence, keeps every frame it has (the cut stops at the cap).
TEST(AudioEngineLeadIn, SkipsOnlyTheNearSilenceBeforeTheSound) {
    struct Case {
        const char* label;
        std::vector<std::int16_t> samples;
        int channels;
        // Counted in frames, one sample per channel, not in single samples.
        std::size_t expected;
    };
    // In the second case the frames are (3, -2), (16, -16), (0, 40) and (5, 5). A level of 16
    // still passes as silence while 40 does not, and one loud channel is enough, so the third
    // frame ends the lead-in and 2 are counted. Eight quiet samples in two channels give 4, the
    // whole length.
    const Case cases[] = {
        {"sound at once", {900, -900, 0, 0}, 2, 0},
        {"quiet noise then sound", {3, -2, 16, -16, 0, 40, 5, 5}, 2, 2},
        {"one channel", {0, 0, 0, -300}, 1, 3},
        {"all silence", std::vector<std::int16_t>(8, 1), 2, 4},
    };
    for (const Case& c : cases) {
        std::size_t frames = c.samples.size() / static_cast<std::size_t>(c.channels);
        EXPECT_EQ(engine::AudioEngine::leadInFrames(c.samples.data(), frames, c.channels),
                  c.expected)
            << c.label;
    }
    // With one channel samples equal frames, so this buffer is over twice the cap and the result
    // must be the cap, not the length.
    std::vector<std::int16_t> longSilence(engine::AudioEngine::kMaxLeadInFrames * 2 + 4, 0);
    EXPECT_EQ(engine::AudioEngine::leadInFrames(longSilence.data(), longSilence.size(), 1),
              engine::AudioEngine::kMaxLeadInFrames);
}

}  // namespace
