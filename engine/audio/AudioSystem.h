// The engine's sound: every playing voice, the output that consumes them, and clip decoding.
//
// One AudioSystem per engine (Instance(), made on first use, registered as an engine system and
// owned by the engine). It mixes all voices itself: with a sound card open (MixerDevice) SDL_mixer's
// audio thread pulls blocks from Mix(), which moves each voice's position; with no device (headless
// and null backends, SDL_AUDIODRIVER=dummy, or a device that fails to open) the output is silent and
// PreUpdate moves the positions by the frame's unscaled time instead, so positions, loops and ends
// behave the same and tests are exact. AudioSource is the component game code uses; it holds voices.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioClipAsset;
class MixerDevice;

// One sound being played by a source. Its fields belong to the audio system's lock.
struct AudioVoice {
    enum class State { Stopped, Playing, Paused };
    std::shared_ptr<const AudioClip> clip;
    double cursor = 0;  // sample frames into the clip
    State state = State::Stopped;
    bool loop = false;
    float volume = 1;  // the source's volume
    float scale = 1;   // one-shots: the volume scale they were played with
    bool muted = false;
    bool oneShot = false;
};

class AudioSystem final : public EngineSystem {
  public:
    enum class Output { Silent, Device };

    // The current engine's system (a detached silent one, never stepped, when there is no engine).
    // The device is tried unless the backend is headless or SDL_AUDIODRIVER is "dummy".
    static std::shared_ptr<AudioSystem> Instance();
    // A system of its own; with an engine it registers there (and leaves on destruction). Asking for
    // the device falls back to silent output when it cannot be opened, with one line in the log ("no
    // sound device: playing silently"); the reasons, and whatever the sound libraries printed while the
    // device was looked for, go to the debug log.
    explicit AudioSystem(Engine* engine = nullptr, Output requested = Output::Silent);
    // A system without device or engine whose Mix() fills blocks of `mixFormat` (tools and tests of
    // the mixing itself).
    explicit AudioSystem(AudioClip::Format mixFormat);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    Output output() const { return device_ ? Output::Device : Output::Silent; }
    // The format Mix() fills: the device's; all zero for silent output.
    AudioClip::Format format() const { return format_; }

    // ---- Clips ----
    // Decodes an audio asset of the package once; later calls with the same asset share the clip.
    std::shared_ptr<AudioClip> LoadClip(const std::shared_ptr<const AudioClipAsset>& asset);
    // Decodes encoded bytes (WAV, Ogg); with silent output only the length is read. Null when a
    // device is open and cannot decode them.
    std::shared_ptr<AudioClip> LoadClip(const std::string& name, const std::vector<uint8_t>& bytes);

    // ---- Voices (used by AudioSource) ----
    std::shared_ptr<AudioVoice> AddVoice();
    void RemoveVoice(const std::shared_ptr<AudioVoice>& voice);
    // Hold the lock while reading or changing any voice.
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock<std::mutex>(mutex_); }
    size_t voiceCount() const;

    // ---- Output ----
    // Mixes one block of `length` bytes in format() into `stream` (the device's audio thread calls it).
    void Mix(uint8_t* stream, int length);
    // Moves every playing voice on by `seconds` (silent output, once per frame).
    void Advance(double seconds);
    // The engine's step: silent time, then one-shots that have ended are dropped.
    void PreUpdate() override;
    // Moves one voice on by `frames` of its clip: wraps a loop, stops at the end. Lock held.
    static void AdvanceVoice(AudioVoice& voice, double frames);

  private:
    AudioSystem(Engine* engine, Output requested, bool ownedByEngine);
    static void MixThunk(void* context, uint8_t* stream, int length);

    Engine* engine_ = nullptr;
    bool ownedByEngine_ = false;
    std::unique_ptr<MixerDevice> device_;
    AudioClip::Format format_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<AudioVoice>> voices_;
    std::map<const AudioClipAsset*,
             std::pair<std::weak_ptr<const AudioClipAsset>, std::shared_ptr<AudioClip>>>
        clips_;
};

}  // namespace engine
