#include "engine/platform/AudioEngine.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <SDL.h>
#include <SDL_loadso.h>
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

// The mixer and its decoders' libraries are a good part of the program's shared libraries; they
// are loaded when the sound device first opens, so a silent (headless) run never loads them. The
// name carries the mixer's ABI version. The page links the mixer into the program.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// The mixer calls the player makes, found once.
struct Mixer {
    decltype(&::Mix_Init) init = nullptr;
    decltype(&::Mix_Quit) quit = nullptr;
    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_QuerySpec) querySpec = nullptr;
    decltype(&::Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannel) playChannel = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
};

#ifdef __EMSCRIPTEN__
const Mixer* mixer() {
    static const Mixer linked{
        &Mix_Init,      &Mix_Quit,       &Mix_OpenAudio, &Mix_CloseAudio,  &Mix_AllocateChannels,
        &Mix_QuerySpec, &Mix_LoadWAV_RW, &Mix_FreeChunk, &Mix_PlayChannel, &Mix_HaltChannel};
    return &linked;
}
#else
template <typename Function>
bool find(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return out != nullptr;
}

// The loaded mixer, or null (logged once: the player stays silent) when it cannot be loaded.
const Mixer* mixer() {
    static Mixer loaded;
    static const bool found = [] {
        void* library = SDL_LoadObject(kMixerLibrary);
        bool all = library && find(library, "Mix_Init", loaded.init) &&
                   find(library, "Mix_Quit", loaded.quit) &&
                   find(library, "Mix_OpenAudio", loaded.openAudio) &&
                   find(library, "Mix_CloseAudio", loaded.closeAudio) &&
                   find(library, "Mix_AllocateChannels", loaded.allocateChannels) &&
                   find(library, "Mix_QuerySpec", loaded.querySpec) &&
                   find(library, "Mix_LoadWAV_RW", loaded.loadWav) &&
                   find(library, "Mix_FreeChunk", loaded.freeChunk) &&
                   find(library, "Mix_PlayChannel", loaded.playChannel) &&
                   find(library, "Mix_HaltChannel", loaded.haltChannel);
        if (!all)
            Log::write(std::string("audio: cannot load ") + kMixerLibrary + " (" + SDL_GetError() +
                       "), playing silent");
        return all;
    }();
    return found ? &loaded : nullptr;
}
#endif

#ifdef __EMSCRIPTEN__
bool mayHaveDevice() {
    return true;
}
#else
bool exists(const std::string& path) {
    struct stat found {};
    return stat(path.c_str(), &found) == 0;
}

// Whether a sound server or a sound card is there to open. Without either, SDL would end on the
// ALSA driver, which fills the terminal with errors that read like breakage before it fails; the
// player then hears nothing either way. A driver chosen with SDL_AUDIODRIVER is always tried.
bool mayHaveDevice() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER"))
        return true;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        runtime && (exists(std::string(runtime) + "/pulse/native") ||
                    exists(std::string(runtime) + "/pipewire-0")))
        return true;
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}
#endif

constexpr const char* kSilentLine = "audio: no sound device, playing silently";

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
    if (!mayHaveDevice()) {
        Log::write(kSilentLine);
        return false;
    }
    const Mixer* mix = mixer();
    if (!mix)
        return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::write(std::string(kSilentLine) + " (" + SDL_GetError() + ")");
        return false;
    }
    mix->init(MIX_INIT_MP3);
    if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::write(std::string(kSilentLine) + " (" + SDL_GetError() + ")");
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mix->allocateChannels(kChannels);
    deviceOpen_ = true;
    return true;
}

// Lets every effect go first: a chunk must not outlive the device it was decoded for.
void AudioEngine::stopDevice() {
    // Chunks exist only while the device is open, so the mixer is loaded when there are any.
    for (auto& [path, chunk] : loaded_)
        if (chunk)
            mixer()->freeChunk(chunk);
    loaded_.clear();
    if (!deviceOpen_)
        return;
    mixer()->haltChannel(-1);
    mixer()->closeAudio();
    mixer()->quit();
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
        chunk = mixer()->loadWav(SDL_RWFromFile(full.c_str(), "rb"), 1);
        if (!chunk) {
            Log::once("audio-unreadable " + path,
                      "audio: cannot read sound file " + path + " (" + SDL_GetError() + ")");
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
    if (!mixer()->querySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || channels < 1)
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
    if (paused_ || !load(path))
        return;
    if (Mix_Chunk* chunk = loaded_[path])
        mixer()->playChannel(-1, chunk, 0);
}

void AudioEngine::unload(const std::string& path) {
    record("unload " + path);
    auto found = loaded_.find(path);
    if (found == loaded_.end())
        return;
    // Freeing a chunk also stops the channels that are playing it.
    if (found->second)
        mixer()->freeChunk(found->second);
    loaded_.erase(found);
}

// Effects are short: one cut off in the background is not worth resuming.
void AudioEngine::setPaused(bool paused) {
    if (paused == paused_)
        return;
    record(paused ? "pause" : "resume");
    paused_ = paused;
    if (paused && deviceOpen_)
        mixer()->haltChannel(-1);
}

void AudioEngine::shutdown() {
    record("shutdown");
    paused_ = false;
    stopDevice();
}

void AudioEngine::record(const std::string& request) {
    if (requests_.size() >= kKeptRequests)
        requests_.erase(requests_.begin(), requests_.begin() + kKeptRequests / 2);
    requests_.push_back(request);
}

}  // namespace engine
