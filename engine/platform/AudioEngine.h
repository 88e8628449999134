#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The sound-effect player. Effects are asset paths ("Sounds/se_button.mp3") found through
// FileUtils. It plays through the sound device once openDevice() succeeds and is silent until
// then (and always when headless); the silent player still checks that each file exists, so a
// missing effect is logged the same way on both.
//
// A missing or unreadable file is one log line per path and the call is skipped. Playing an
// effect that was never preloaded loads it first. After shutdown() the player is empty, and the
// next preload or play starts it again on the same backend.
class AudioEngine {
public:
    static AudioEngine& shared();

    AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    ~AudioEngine();

    // Plays through the sound device from now on. False (and silent) when no device opens.
    bool openDevice();
    // Silent from now on; whatever was loaded is let go.
    void useSilent();
    bool isSilent() const { return !wantDevice_; }

    void preload(const std::string& path);
    void play(const std::string& path);
    void unload(const std::string& path);
    // While paused (the app in the background) what plays stops and nothing new is heard.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    // Stops every sound, lets every effect go and closes the device.
    void shutdown();
    bool isLoaded(const std::string& path) const { return loaded_.count(path) > 0; }

    // What the player was asked, oldest first: "preload Sounds/x.mp3", "play Sounds/x.mp3",
    // "unload Sounds/x.mp3", "pause", "resume", "shutdown". Only the most recent few thousand are
    // kept.
    const std::vector<std::string>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

    // Compressed effects start with the encoder's frame delay, a few ms of near-silence that
    // would make a button's click late; loading skips it. The number of leading frames of
    // interleaved samples that stay below the silence level, at most kMaxLeadInFrames.
    static constexpr std::size_t kMaxLeadInFrames = 44100 / 20;
    static std::size_t leadInFrames(const std::int16_t* samples, std::size_t frames, int channels);

private:
    bool startDevice();
    void stopDevice();
    bool load(const std::string& path);
    static void skipLeadIn(Mix_Chunk* chunk);
    void record(const std::string& request);

    bool wantDevice_ = false;
    bool deviceOpen_ = false;
    bool paused_ = false;
    // Every loaded effect; its chunk is null on the silent player.
    std::unordered_map<std::string, Mix_Chunk*> loaded_;
    std::vector<std::string> requests_;
};

}  // namespace engine
