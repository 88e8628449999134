#include "engine/platform/AudioEngine.h"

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
    loaded_[path] = chunk;
    return true;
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
