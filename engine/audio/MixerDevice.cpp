#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "engine/platform/sdl/SdlInit.h"

namespace engine {
namespace {

std::atomic<bool> g_open{false};

struct Hook {
    MixerDevice::MixFunction mix = nullptr;
    void* context = nullptr;
};
Hook g_hook;

void SDLCALL HookMusic(void* udata, Uint8* stream, int len) {
    auto* hook = static_cast<Hook*>(udata);
    if (hook->mix) hook->mix(hook->context, stream, len);
}

// Runs `fn` with standard error going to a scratch file and returns what was written there. The sound
// libraries under SDL print their own complaints straight to standard error while a device is looked
// for (ALSA: eight lines when there is no sound card); they are kept for the debug log instead.
template <class Fn>
std::string Quietly(Fn&& fn) {
    std::fflush(stderr);
    std::FILE* scratch = std::tmpfile();
    const int saved = scratch ? ::dup(STDERR_FILENO) : -1;
    if (saved < 0 || ::dup2(::fileno(scratch), STDERR_FILENO) < 0) {
        if (saved >= 0) ::close(saved);
        if (scratch) std::fclose(scratch);
        fn();
        return {};
    }
    fn();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string text;
    std::rewind(scratch);
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, scratch)) > 0;) text.append(buffer, n);
    std::fclose(scratch);
    return text;
}

}  // namespace

MixerDevice::MixerDevice(MixFunction mix, void* context) {
    bool expected = false;
    if (!g_open.compare_exchange_strong(expected, true)) {
        error_ = "another audio device is already open";
        return;
    }
    bool opened = false;
    libraryOutput_ = Quietly([&] {
        sdl_ = std::make_unique<SdlInit>(SDL_INIT_AUDIO);
        if (!sdl_->ok()) {
            error_ = "SDL audio: " + sdl_->error();
            return;
        }
        Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS | MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            error_ = std::string("SDL_mixer: ") + Mix_GetError();
            Mix_Quit();
            return;
        }
        opened = true;
    });
    if (!opened) {
        sdl_.reset();
        g_open = false;
        return;
    }
    mixerOpened_ = true;
    int freq = 0, channels = 0;
    Uint16 fmt = 0;
    Mix_QuerySpec(&freq, &fmt, &channels);
    format_ = {freq, fmt, channels};
    // All mixing is ours: the music hook hands over each block, which SDL_mixer has filled with silence.
    g_hook = {mix, context};  // read only by the hook, which is not installed yet
    Mix_HookMusic(&HookMusic, &g_hook);
    ok_ = true;
}

MixerDevice::~MixerDevice() {
    if (mixerOpened_) {
        Mix_HookMusic(nullptr, nullptr);  // takes the audio lock: the audio thread is out of the hook
        g_hook = {};
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (sdl_) {
        sdl_.reset();
        g_open = false;
    }
}

std::shared_ptr<AudioClip> MixerDevice::Decode(const std::string& name, const std::vector<uint8_t>& bytes,
                                               std::string* error) const {
    if (!ok_) {
        if (error) *error = "no audio device";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        if (error) *error = Mix_GetError();
        return nullptr;
    }
    std::vector<uint8_t> samples(chunk->abuf, chunk->abuf + chunk->alen);
    Mix_FreeChunk(chunk);
    return AudioClip::FromSamples(name, format_, std::move(samples));
}

bool MixerDevice::open() {
    return g_open;
}

}  // namespace engine
