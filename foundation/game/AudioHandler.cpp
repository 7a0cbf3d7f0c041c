/*
 * Plays background music through one looping source and changes tracks with a tween sequence. Play
 * either starts a clip directly or queues a fade-out, clip change and fade-in; both ways reach
 * StartClip, which resumes at a stored position. m_currentBgm names the track asked for and
 * m_loadedBgm the one on the source, so they differ during a switch to another track until its
 * clip change.
 */
#include "foundation/game/AudioHandler.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/game/GameManager.h"
#include "foundation/seams/FoundationToData.h"

namespace Quor {

AudioHandler::AudioHandler() {
    GameManager* root = GameManager::Instance();
    engine::GameObject* go =
        engine::GameObject::Create("[AudioSource Bgm]", root != nullptr ? root->transform() : nullptr);
    go->transform()->set_localPosition({0, 0, 0});
    auto* source = go->AddComponent<engine::AudioSource>();
    source->set_playOnAwake(false);
    source->set_loop(true);
    source->set_spatialBlend(0);
    m_go_bgm = go;
    m_audioSouce_bgm = source;
}

AudioHandler::~AudioHandler() {
    // The switch's callback refers to this service; it must not outlive it.
    if (m_sequence_changeBGM) m_sequence_changeBGM->Kill();
}

// Volume and mute go first because a first Play starts at the volume the source already has.
void AudioHandler::Initial() {
    const Settings settings = CurrentSettings();
    set_BgmActive(settings.bgmActive);
    set_BgmValue(settings.bgmValue);
    Play(static_cast<Bgm>(0));  // 主界面
}

void AudioHandler::Play(Bgm bgm) {
    // Looked up before any state changes, so the throw for a missing clip leaves the current track
    // and a running switch alone.
    std::shared_ptr<engine::AudioClip> clip = ClipOf(bgm);
    engine::AudioSource* source = m_audioSouce_bgm.get();
    if (source == nullptr) return;

    if (!m_currentBgm) {
        m_currentBgm = bgm;
        StartClip(bgm, std::move(clip));
        return;
    }

    m_currentBgm = bgm;
    // If track 0 is audible and Play(1) is followed by Play(60) during the fade-out, the first
    // clip change never runs: m_loadedBgm is still 0, so the position is stored under 0 and track
    // 1 gets none.
    if (m_sequence_changeBGM) m_sequence_changeBGM->Kill();
    const float volume = CurrentSettings().bgmValue;

    engine::tween::SequencePtr sequence = engine::tween::NewSequence();
    sequence->Append(
        engine::tween::DOFade(source, 0, kFadeOutSeconds)->SetEase(engine::tween::Ease::InOutSine));
    sequence->AppendCallback([this, bgm, clip] {
        engine::AudioSource* playing = m_audioSouce_bgm.get();
        if (playing == nullptr) return;
        // Must precede StartClip, which replaces the clip. Playing the current track again stores,
        // say, 42 s and reads it straight back, so it carries on from there.
        if (m_loadedBgm) m_dict_bgmSaveTime[*m_loadedBgm] = playing->time();
        StartClip(bgm, clip);
    });
    sequence->Append(
        engine::tween::DOFade(source, volume, kFadeInSeconds)->SetEase(engine::tween::Ease::InOutSine));
    sequence->SetUpdate(true);
    sequence->SetTarget(source);
    m_sequence_changeBGM = std::move(sequence);
}

void AudioHandler::Stop_Bgm() {
    if (!m_currentBgm) return;
    if (m_sequence_changeBGM) {
        m_sequence_changeBGM->Kill();
        m_sequence_changeBGM.reset();
    }
    engine::AudioSource* source = m_audioSouce_bgm.get();
    // A switch cut short leaves the faded-out track where it was, like any other switch.
    if (source != nullptr && m_loadedBgm && *m_loadedBgm != *m_currentBgm) {
        m_dict_bgmSaveTime[*m_loadedBgm] = source->time();
    }
    if (source != nullptr) source->Stop();
    // A stopped track restarts from the beginning. m_loadedBgm keeps its value, but the next Play
    // goes directly to StartClip, which overwrites it.
    m_dict_bgmSaveTime[*m_currentBgm] = 0;
    m_currentBgm.reset();
}

bool AudioHandler::BgmActive() const {
    engine::AudioSource* source = m_audioSouce_bgm.get();
    return source != nullptr && !source->mute();
}

void AudioHandler::set_BgmActive(bool active) {
    if (engine::AudioSource* source = m_audioSouce_bgm.get()) source->set_mute(!active);
}

float AudioHandler::BgmValue() const {
    engine::AudioSource* source = m_audioSouce_bgm.get();
    return source != nullptr ? source->volume() : 0;
}

void AudioHandler::set_BgmValue(float value) {
    if (engine::AudioSource* source = m_audioSouce_bgm.get()) source->set_volume(value);
}

std::optional<float> AudioHandler::savedTime(Bgm bgm) const {
    auto found = m_dict_bgmSaveTime.find(bgm);
    if (found == m_dict_bgmSaveTime.end()) return std::nullopt;
    return found->second;
}

bool AudioHandler::switching() const {
    // The pointer is kept after a switch completes, so its presence alone does not mean one is
    // running.
    return m_sequence_changeBGM && m_sequence_changeBGM->IsPlaying();
}

std::shared_ptr<engine::AudioClip> AudioHandler::ClipOf(Bgm bgm) const {
    std::shared_ptr<engine::AudioClip> clip = FoundationToData::Get().BgmClip(bgm);
    if (!clip) {
        throw std::out_of_range("<AudioHandler.Play> error,reason:the bgm has no clip,the bgm is " +
                                std::to_string(bgm) + ".");
    }
    return clip;
}

AudioHandler::Settings AudioHandler::CurrentSettings() {
    return FoundationToData::Get().MusicSettings();
}

void AudioHandler::StartClip(Bgm bgm, std::shared_ptr<engine::AudioClip> clip) {
    engine::AudioSource* source = m_audioSouce_bgm.get();
    if (source == nullptr) return;
    source->set_clip(std::move(clip));
    m_loadedBgm = bgm;
    // Without a stored position the time is left untouched; a stored 0 rewinds explicitly.
    if (std::optional<float> left = savedTime(bgm)) source->set_time(*left);
    source->Play();
}

}  // namespace Quor
