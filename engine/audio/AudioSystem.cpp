/*
 * Voices are shared records in one list, and a single mutex guards both the list and their fields
 * between the game and the audio thread. With a device, Mix moves the cursors while it blends;
 * without one, PreUpdate does so through Advance. Both rely on AdvanceVoice for loops and ends, so
 * the two outputs follow one rule. A null device_ is what marks silent output throughout.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "engine/assets/AudioClipAsset.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Systems made by Instance(), one per engine; an entry expires with its engine.
std::vector<std::pair<Engine*, std::weak_ptr<AudioSystem>>>& Registry() {
    static std::vector<std::pair<Engine*, std::weak_ptr<AudioSystem>>> registry;
    return registry;
}

bool DeviceWanted(Engine& engine) {
    if (engine.backend().headless()) return false;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return !(driver && std::strcmp(driver, "dummy") == 0);
}

}  // namespace

AudioSystem::AudioSystem(Engine* engine, Output requested) : AudioSystem(engine, requested, false) {}

AudioSystem::AudioSystem(Engine* engine, Output requested, bool ownedByEngine)
    : engine_(engine), ownedByEngine_(ownedByEngine) {
    if (requested == Output::Device) {
        auto device = std::make_unique<MixerDevice>(&AudioSystem::MixThunk, this);
        // The sound libraries' own lines are for developers; the player hears of a missing device once.
        std::istringstream printed(device->libraryOutput());
        for (std::string line; std::getline(printed, line);)
            if (!line.empty()) Log::Debug("sound library: " + line);
        // A device that failed is destroyed at the end of this block, so device_ stays null and
        // format_ keeps its default.
        if (device->ok()) {
            format_ = device->format();
            device_ = std::move(device);
        } else {
            Log::Debug("sound device: " + device->error());
            Log::Info("no sound device: playing silently");
        }
    }
    if (engine_) engine_->AddSystem(this);
}

AudioSystem::AudioSystem(AudioClip::Format mixFormat) : format_(mixFormat) {}

AudioSystem::~AudioSystem() {
    device_.reset();  // the audio thread stops calling Mix before the voices go
    // A system the engine owns goes away with the engine's services, so it does not call back into
    // its owner.
    if (engine_ && !ownedByEngine_) engine_->RemoveSystem(this);
}

std::shared_ptr<AudioSystem> AudioSystem::Instance() {
    Engine* engine = Engine::current();
    if (!engine) {
        static auto detached = std::make_shared<AudioSystem>();
        return detached;
    }
    auto& registry = Registry();
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    for (auto& [owner, system] : registry)
        if (owner == engine)
            if (auto s = system.lock()) return s;
    // A process has one device at most, so an engine made while another's device is open plays
    // silently.
    Output wanted = DeviceWanted(*engine) && !MixerDevice::open() ? Output::Device : Output::Silent;
    std::shared_ptr<AudioSystem> made(new AudioSystem(engine, wanted, true));
    engine->services.push_back(made);
    registry.emplace_back(engine, made);
    return made;
}

// ---- Clips ----

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::shared_ptr<const AudioClipAsset>& asset) {
    if (!asset) return nullptr;
    // Entries are keyed by address, and a new asset may be allocated where a freed one was.
    // Dropping expired entries first keeps it from receiving the old asset's clip.
    std::erase_if(clips_, [](const auto& entry) { return entry.second.first.expired(); });
    if (auto it = clips_.find(asset.get()); it != clips_.end()) return it->second.second;
    std::string name = asset->name().empty() ? asset->location() : asset->name();
    auto clip = LoadClip(name, asset->bytes());
    // A failed decode is not stored, so the next call with the same asset tries again.
    if (clip) clips_[asset.get()] = {asset, clip};
    return clip;
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& name, const std::vector<uint8_t>& bytes) {
    if (!device_) return AudioClip::DescribeEncoded(name, bytes);
    std::string error;
    auto clip = device_->Decode(name, bytes, &error);
    if (!clip) Log::Warning("The sound '" + name + "' could not be decoded: " + error);
    return clip;
}

// ---- Voices ----

std::shared_ptr<AudioVoice> AudioSystem::AddVoice() {
    auto voice = std::make_shared<AudioVoice>();
    auto lock = Lock();
    voices_.push_back(voice);
    return voice;
}

void AudioSystem::RemoveVoice(const std::shared_ptr<AudioVoice>& voice) {
    auto lock = Lock();
    // Mix walks the list under the same lock, so once this returns it no longer touches the voice.
    std::erase(voices_, voice);
}

size_t AudioSystem::voiceCount() const {
    auto lock = Lock();
    return voices_.size();
}

// ---- Output ----

void AudioSystem::AdvanceVoice(AudioVoice& v, double frames) {
    if (v.state != AudioVoice::State::Playing || !v.clip) return;
    const double total = static_cast<double>(v.clip->samples());
    v.cursor += frames;
    if (total <= 0 || v.cursor < total) return;  // unknown length never ends
    if (v.loop) {
        // With 1000 frames in the clip, a cursor pushed to 1050 wraps to 50. The remainder also
        // covers steps longer than the clip: 2300 becomes 300.
        v.cursor = std::fmod(v.cursor, total);
    } else {
        v.state = AudioVoice::State::Stopped;
        v.cursor = 0;
    }
}

void AudioSystem::Advance(double seconds) {
    if (seconds <= 0) return;
    auto lock = Lock();
    for (auto& v : voices_)
        if (v->clip) AdvanceVoice(*v, seconds * v->clip->frequency());
}

void AudioSystem::MixThunk(void* context, uint8_t* stream, int length) {
    static_cast<AudioSystem*>(context)->Mix(stream, length);
}

void AudioSystem::Mix(uint8_t* stream, int length) {
    // Silent output has an all-zero format, so the check below returns before the division.
    const int fb = format_.bytesPerFrame();
    if (fb <= 0 || length <= 0) return;
    const int frames = length / fb;
    auto lock = Lock();
    for (auto& vp : voices_) {
        AudioVoice& v = *vp;
        if (v.state != AudioVoice::State::Playing || !v.clip) continue;
        const AudioClip& clip = *v.clip;
        // A clip in another format is timed by its own rate: a block of 1000 frames at 44100 Hz
        // moves a 22050 Hz clip on by 500.
        if (!clip.hasSamples() || !(clip.format() == format_)) {
            // Nothing to hear; keep its time as a silent voice would.
            AdvanceVoice(v, static_cast<double>(frames) * clip.frequency() / format_.frequency);
            continue;
        }
        // The product is clamped, so a one-shot scale above 1 cannot exceed full volume. SDL
        // counts volume from 0 to 128, so a gain of 0.5 becomes 64.
        const float gain = v.muted ? 0.f : std::clamp(v.volume * v.scale, 0.f, 1.f);
        const int volume = static_cast<int>(std::lround(gain * SDL_MIX_MAXVOLUME));
        const int64_t total = clip.samples();
        int done = 0;
        while (done < frames && v.state == AudioVoice::State::Playing) {
            auto pos = std::clamp<int64_t>(static_cast<int64_t>(v.cursor), 0, total);
            if (pos >= total) {
                AdvanceVoice(v, 0);  // past the end (a position set there): wrap or stop
                // AdvanceVoice leaves a zero-length clip where it is, so without the second test
                // the loop would never finish.
                if (v.state != AudioVoice::State::Playing || static_cast<int64_t>(v.cursor) >= total) break;
                continue;
            }
            // Each pass stops at the clip's end. For a looping clip of 1000 frames at 900 and a
            // block of 256, the first pass mixes 100 and wraps to 0, and the second mixes the
            // other 156.
            const int n = static_cast<int>(std::min<int64_t>(frames - done, total - pos));
            // Mixing adds to what earlier voices left in the stream. A muted voice skips it but
            // still moves on below.
            if (volume > 0)
                SDL_MixAudioFormat(stream + static_cast<size_t>(done) * fb, clip.data().data() + pos * fb,
                                   format_.sampleFormat, static_cast<Uint32>(n * fb), volume);
            done += n;
            v.cursor = static_cast<double>(pos);
            AdvanceVoice(v, n);
        }
    }
}

void AudioSystem::PreUpdate() {
    // Advance takes the mutex itself, and the mutex is not recursive, so this has to run before
    // the lock below.
    if (!device_) Advance(Time::unscaledDeltaTime());
    auto lock = Lock();
    std::erase_if(voices_, [](const std::shared_ptr<AudioVoice>& v) {
        return v->oneShot && v->state == AudioVoice::State::Stopped;
    });
}

}  // namespace engine
