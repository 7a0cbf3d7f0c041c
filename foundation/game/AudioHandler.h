// The background-music service: one looping music source under the game root, with fades and resume points.
//
// One instance, owned by `GameManager` and made on first access; its constructor makes the object
// "[AudioSource Bgm]" under the game root's object. Play switches tracks with a fade-out, the new clip
// resumed where that track was last left, and a fade-in, on unscaled time. Tracks are the values of the
// audio record's `Data_Config_Audio.Bgm` (the data layer, built on top of this library); the record's clips
// and the player's music settings come from that layer through FoundationToData. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Quor {

class AudioHandler {
  public:
    // A track: the value of a `Data_Config_Audio.Bgm` member (主界面 0, 商店 1, 战斗开始 60, 领主出现 61).
    using Bgm = std::uint8_t;

    // The player's music settings as the settings store holds them.
    struct Settings {
        bool bgmActive = true;
        float bgmValue = 0.75f;
    };
    // Length of the fade-out, and of the fade-in that follows it, of a track switch (seconds).
    static constexpr float kFadeOutSeconds = 0.75f;
    static constexpr float kFadeInSeconds = 2.5f;

    // Makes "[AudioSource Bgm]" under the game root's object (at the root without one): looping, not
    // playing on wake, fully 2D.
    AudioHandler();
    virtual ~AudioHandler();
    AudioHandler(const AudioHandler&) = delete;
    AudioHandler& operator=(const AudioHandler&) = delete;

    // Set-up when the scene "Game" wakes (after the save stores are loaded): the settings' mute flag and
    // volume, then the menu track 主界面 0.
    virtual void Initial();

    // Plays `bgm`. With nothing playing yet it starts at once at the current volume (where the track was
    // last left). Otherwise a switch runs: 0.75 s fade to silence, then the position of the track that was
    // audible is stored under that track, the new clip is set and resumed at its stored position, and the
    // volume fades back to the settings' value over 2.5 s. A switch that is still running is replaced at
    // once. A track for which the audio record has no clip throws std::out_of_range.
    void Play(Bgm bgm);
    // The same for a `Data_Config_Audio.Bgm` member.
    template <class E>
    requires std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, Bgm>
    void Play(E bgm) { Play(static_cast<Bgm>(bgm)); }
    // Stops the music: the current track's stored position goes back to 0 and no track is current.
    void Stop_Bgm();

    // Audible: the source's mute flag inverted. Muting keeps the music (and a switch) running silently.
    bool BgmActive() const;
    void set_BgmActive(bool active);
    // The source's volume in [0, 1].
    float BgmValue() const;
    void set_BgmValue(float value);

    // ---- State (for the settings popup and tests) ----
    // The track playing or fading in; none before the first Play and after Stop_Bgm.
    std::optional<Bgm> currentBgm() const { return m_currentBgm; }
    // The position at which `bgm` was last left, if it has one.
    std::optional<float> savedTime(Bgm bgm) const;
    // True while a track switch runs.
    bool switching() const;
    engine::AudioSource* source() const { return m_audioSouce_bgm.get(); }

  private:
    std::shared_ptr<engine::AudioClip> ClipOf(Bgm bgm) const;
    static Settings CurrentSettings();
    // Sets the clip of `bgm` on the source, moves to the track's stored position and plays.
    void StartClip(Bgm bgm, std::shared_ptr<engine::AudioClip> clip);

    std::map<Bgm, float> m_dict_bgmSaveTime;
    engine::Ref<engine::AudioSource> m_audioSouce_bgm;
    engine::Ref<engine::GameObject> m_go_bgm;
    engine::tween::SequencePtr m_sequence_changeBGM;
    std::optional<Bgm> m_currentBgm;
    // The track whose clip is on the source. It differs from m_currentBgm while a switch fades the old
    // track out; positions are always stored under this one, so a second switch before the first one's
    // clip change cannot file the audible track's position under a track that never played.
    std::optional<Bgm> m_loadedBgm;
};

}  // namespace Quor
