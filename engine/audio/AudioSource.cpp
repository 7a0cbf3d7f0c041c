/*
 * Drives playback by writing to voices that the audio system holds: one lasting voice for the
 * source's clip and an extra one for each one-shot. Setters store the value in the source first,
 * then copy it to the voices under the system's lock, so settings survive without a system and
 * Play can apply them again. The system is reached through a weak reference, and calls do nothing
 * to voices once it is gone. AddVoice and RemoveVoice are called throughout without that lock
 * held.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

using State = AudioVoice::State;

float Clamp01(float v) {
    // NaN needs its own test because std::clamp would pass it through.
    return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}

}  // namespace

AudioSource::AudioSource() {
    auto system = AudioSystem::Instance();
    system_ = system;
    voice_ = system->AddVoice();
}

AudioSource::~AudioSource() {
    ReleaseVoices();
}

// Runs from both OnDestroy and the destructor; the second run finds no voices left and does
// nothing.
void AudioSource::ReleaseVoices() {
    auto system = system_.lock();
    if (!system) return;
    if (voice_) system->RemoveVoice(voice_);
    for (auto& v : oneShots_) system->RemoveVoice(v);
    voice_.reset();
    oneShots_.clear();
}

void AudioSource::OnDestroy() {
    ReleaseVoices();
}

// Changing the clip stops and rewinds the main voice, even when the same clip is set again;
// one-shots play on.
void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    auto system = system_.lock();
    if (!system || !voice_) return;
    auto lock = system->Lock();
    voice_->clip = clip_;
    voice_->state = State::Stopped;
    voice_->cursor = 0;
}

void AudioSource::set_loop(bool loop) {
    loop_ = loop;
    auto system = system_.lock();
    if (!system || !voice_) return;
    auto lock = system->Lock();
    voice_->loop = loop;
}

void AudioSource::set_volume(float volume) {
    volume_ = Clamp01(volume);
    auto system = system_.lock();
    if (!system) return;
    auto lock = system->Lock();
    if (voice_) voice_->volume = volume_;
    for (auto& v : oneShots_) v->volume = volume_;
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    auto system = system_.lock();
    if (!system) return;
    auto lock = system->Lock();
    if (voice_) voice_->muted = mute;
    for (auto& v : oneShots_) v->muted = mute;
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    auto system = system_.lock();
    if (!system || !voice_) return;
    auto lock = system->Lock();
    AudioVoice& v = *voice_;
    // Only a playing voice restarts from the beginning. A paused one continues from its cursor,
    // and a stopped one starts wherever set_time left it.
    if (v.state == State::Playing) v.cursor = 0;
    v.clip = clip_;
    v.loop = loop_;
    v.volume = volume_;
    v.muted = mute_;
    v.state = State::Playing;
    resumeOnEnable_ = false;
}

void AudioSource::Stop() {
    // Cleared before the system check, so a source stopped while disabled does not resume when
    // enabled again.
    resumeOnEnable_ = false;
    auto system = system_.lock();
    if (!system) return;
    {
        auto lock = system->Lock();
        if (voice_) {
            voice_->state = State::Stopped;
            voice_->cursor = 0;
        }
    }
    for (auto& v : oneShots_) system->RemoveVoice(v);
    oneShots_.clear();
}

// Affects the main voice only; one-shots keep playing, and isPlaying does not count them either.
void AudioSource::Pause() {
    auto system = system_.lock();
    if (!system || !voice_) return;
    auto lock = system->Lock();
    if (voice_->state == State::Playing) voice_->state = State::Paused;
}

void AudioSource::UnPause() {
    auto system = system_.lock();
    if (!system || !voice_ || !isActiveAndEnabled()) return;
    auto lock = system->Lock();
    if (voice_->state == State::Paused) voice_->state = State::Playing;
}

bool AudioSource::isPlaying() const {
    auto system = system_.lock();
    if (!system || !voice_) return false;
    auto lock = system->Lock();
    return voice_->state == State::Playing;
}

float AudioSource::time() const {
    auto system = system_.lock();
    if (!system || !voice_ || !clip_ || clip_->frequency() <= 0) return 0;
    auto lock = system->Lock();
    return static_cast<float>(voice_->cursor / clip_->frequency());
}

void AudioSource::set_time(float seconds) {
    auto system = system_.lock();
    if (!system || !voice_ || !clip_ || clip_->frequency() <= 0) return;
    double frames =
        std::isnan(seconds) || seconds < 0 ? 0.0 : static_cast<double>(seconds) * clip_->frequency();
    const auto total = static_cast<double>(clip_->samples());
    // For a clip of 48000 frames at 48 kHz, 1.25 seconds is frame 60000: a looping source wraps to
    // 12000, any other stops at 48000. A total of 0 means the length is unknown, so the position
    // is not limited.
    if (total > 0 && frames >= total) frames = loop_ ? std::fmod(frames, total) : total;
    auto lock = system->Lock();
    voice_->cursor = frames;
    // A non-looping source set to its very end finishes at its next step.
    if (total > 0 && frames >= total && voice_->state == State::Playing)
        AudioSystem::AdvanceVoice(*voice_, 0);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    auto system = system_.lock();
    if (!system) return;
    {
        auto lock = system->Lock();
        // Dropping finished one-shots on each call keeps the list from growing with every sound
        // played.
        std::erase_if(oneShots_,
                      [](const std::shared_ptr<AudioVoice>& v) { return v->state == State::Stopped; });
    }
    auto voice = system->AddVoice();
    auto lock = system->Lock();
    voice->clip = std::move(clip);
    voice->oneShot = true;
    voice->volume = volume_;
    // Unlike the volume, the scale has no upper limit; NaN and negative values become 0.
    voice->scale = std::isnan(volumeScale) || volumeScale < 0 ? 0.f : volumeScale;
    voice->muted = mute_;
    // The voice was added before it had a clip, so it is filled in and started under one lock.
    voice->state = State::Playing;
    oneShots_.push_back(std::move(voice));
}

void AudioSource::OnEnable() {
    // Resuming takes precedence over playOnAwake_, so a source that was interrupted by being
    // disabled goes on from its cursor.
    if (resumeOnEnable_) {
        resumeOnEnable_ = false;
        UnPause();
    } else if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    auto system = system_.lock();
    if (!system) return;
    {
        auto lock = system->Lock();
        // Only a playing voice sets the flag; one already paused by Pause is not marked for
        // resuming.
        if (voice_ && voice_->state == State::Playing) {
            voice_->state = State::Paused;
            resumeOnEnable_ = true;
        }
    }
    // One-shots are removed rather than paused, so they do not come back on enable.
    for (auto& v : oneShots_) system->RemoveVoice(v);
    oneShots_.clear();
}

}  // namespace engine
