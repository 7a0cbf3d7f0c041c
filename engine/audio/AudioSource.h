// A component that plays sounds: one clip with loop, volume, mute and a position that can be read
// and set, plus fire-and-forget one-shots.
//
// The game's background music is one looping AudioSource; fades drive its volume through the tween
// helper (AudioTweens.h). Setting a clip stops the source and puts its position at 0; setting the
// position and then calling Play starts there (the way a track resumes where it was left). Muting
// keeps the position moving, silently. A position past the end wraps round on a looping source and
// ends a non-looping one. Deactivating the object pauses the clip (and drops one-shots); activating
// it again resumes. Spatial blend is kept for authored data but everything plays in 2D. Voices live
// in the engine's AudioSystem; the source owns them and removes them when it goes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;
struct AudioVoice;

class AudioSource final : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    // ---- Settings ----
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void set_clip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void set_loop(bool loop);
    // In [0, 1]; values outside are clamped.
    float volume() const { return volume_; }
    void set_volume(float volume);
    bool mute() const { return mute_; }
    void set_mute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool play) { playOnAwake_ = play; }
    float spatialBlend() const { return spatialBlend_; }
    void set_spatialBlend(float blend) { spatialBlend_ = blend < 0 ? 0 : blend > 1 ? 1 : blend; }

    // ---- Playback ----
    // Starts the clip: from the set position when stopped, from where it was when paused, and from
    // the start when already playing. Does nothing without a clip or on an inactive source.
    void Play();
    // Stops the clip (position back to 0) and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Position in seconds within the clip (0 without one).
    float time() const;
    void set_time(float seconds);
    // Plays `clip` once on top of whatever plays, at volume() × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ReleaseVoices();

    std::weak_ptr<AudioSystem> system_;
    std::shared_ptr<AudioVoice> voice_;
    std::vector<std::shared_ptr<AudioVoice>> oneShots_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float spatialBlend_ = 0;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool resumeOnEnable_ = false;
};

}  // namespace engine
