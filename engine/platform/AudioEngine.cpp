#include "engine/platform/AudioEngine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Enough voices for a burst of the same effect in one frame; when all are busy the newest
// request is dropped, never an error.
constexpr int kChannels = 16;
constexpr std::size_t kKeptRequests = 4096;
// About -66 dB under full scale: the encoder's delay, never a sound.
constexpr int kSilenceLevel = 16;

}  // namespace

AudioEngine& AudioEngine::shared() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::~AudioEngine() {
    stopDevice();
}

bool AudioEngine::openDevice() {
    stopDevice();
    wantDevice_ = startDevice();
    return wantDevice_;
}

void AudioEngine::useSilent() {
    stopDevice();
    wantDevice_ = false;
}

bool AudioEngine::startDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::write(std::string("audio: no sound device (") + SDL_GetError() + "), playing silent");
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::write(std::string("audio: no sound device (") + Mix_GetError() + "), playing silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    deviceOpen_ = true;
    return true;
}

// Lets every effect go first: a chunk must not outlive the device it was decoded for.
void AudioEngine::stopDevice() {
    for (auto& [path, chunk] : loaded_)
        if (chunk)
            Mix_FreeChunk(chunk);
    loaded_.clear();
    if (!deviceOpen_)
        return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
}

bool AudioEngine::load(const std::string& path) {
    if (loaded_.count(path))
        return true;
    std::string full = FileUtils::fullPath(path);
    if (full.empty()) {
        Log::once("audio-missing " + path, "audio: no sound file " + path);
        return false;
    }
    if (wantDevice_ && !deviceOpen_ && !startDevice())
        wantDevice_ = false;
    Mix_Chunk* chunk = nullptr;
    if (deviceOpen_) {
        chunk = Mix_LoadWAV(full.c_str());
        if (!chunk) {
            Log::once("audio-unreadable " + path,
                      "audio: cannot read sound file " + path + " (" + Mix_GetError() + ")");
            return false;
        }
    }
    if (chunk)
        skipLeadIn(chunk);
    loaded_[path] = chunk;
    return true;
}

std::size_t AudioEngine::leadInFrames(const std::int16_t* samples, std::size_t frames,
                                      int channels) {
    std::size_t limit = std::min(frames, kMaxLeadInFrames);
    for (std::size_t frame = 0; frame < limit; ++frame) {
        for (int c = 0; c < channels; ++c) {
            if (std::abs(samples[frame * channels + c]) > kSilenceLevel)
                return frame;
        }
    }
    return limit;
}

// Chunks hold samples in the device's format; only 16-bit ones (what the device is asked for)
// are trimmed. The samples move down in place: the chunk keeps owning the buffer it was given.
void AudioEngine::skipLeadIn(Mix_Chunk* chunk) {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels < 1)
        return;
    std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(channels);
    std::size_t frames = chunk->alen / frameBytes;
    std::size_t skip =
        leadInFrames(reinterpret_cast<const std::int16_t*>(chunk->abuf), frames, channels);
    if (skip == 0 || skip == frames)
        return;
    std::size_t kept = (frames - skip) * frameBytes;
    std::memmove(chunk->abuf, chunk->abuf + skip * frameBytes, kept);
    chunk->alen = static_cast<Uint32>(kept);
}

void AudioEngine::preload(const std::string& path) {
    record("preload " + path);
    load(path);
}

void AudioEngine::play(const std::string& path) {
    record("play " + path);
    if (!load(path))
        return;
    if (Mix_Chunk* chunk = loaded_[path])
        Mix_PlayChannel(-1, chunk, 0);
}

void AudioEngine::unload(const std::string& path) {
    record("unload " + path);
    auto found = loaded_.find(path);
    if (found == loaded_.end())
        return;
    // Freeing a chunk also stops the channels that are playing it.
    if (found->second)
        Mix_FreeChunk(found->second);
    loaded_.erase(found);
}

void AudioEngine::shutdown() {
    record("shutdown");
    stopDevice();
}

void AudioEngine::record(const std::string& request) {
    if (requests_.size() >= kKeptRequests)
        requests_.erase(requests_.begin(), requests_.begin() + kKeptRequests / 2);
    requests_.push_back(request);
}

}  // namespace engine
