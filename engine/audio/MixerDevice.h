// The sound card, opened through SDL_mixer, whose output the audio system fills.
//
// The audio system owns at most one MixerDevice (SDL_mixer has one device per process). Opening
// starts SDL's audio subsystem and SDL_mixer at 44.1 kHz stereo; from then on SDL_mixer's audio thread
// calls the given mixing function for every block of output. The device also decodes encoded sounds
// (WAV, Ogg, ...) into its own sample format. A device that fails to open reports why in error().
// Looking for the device is quiet: what the sound libraries print meanwhile is kept in libraryOutput().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SdlInit;

class MixerDevice {
  public:
    // Called on the audio thread with a block of silence to mix into.
    using MixFunction = void (*)(void* context, uint8_t* stream, int length);

    MixerDevice(MixFunction mix, void* context);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    // What the sound libraries printed while the device was looked for (empty when nothing).
    const std::string& libraryOutput() const { return libraryOutput_; }
    const AudioClip::Format& format() const { return format_; }
    // Decodes a whole sound into the device's format; null (with the reason) when it cannot.
    std::shared_ptr<AudioClip> Decode(const std::string& name, const std::vector<uint8_t>& bytes,
                                      std::string* error = nullptr) const;
    // True while some device is open in this process.
    static bool open();

  private:
    std::unique_ptr<SdlInit> sdl_;
    AudioClip::Format format_;
    std::string error_;
    std::string libraryOutput_;
    bool ok_ = false;
    bool mixerOpened_ = false;
};

}  // namespace engine
