/*
 * Answers the foundation layer from the save stores and the audio record. Stores are looked up
 * through ConfigHelper::Get, which gives null for a missing store where the named accessors would
 * throw; readers then return a fallback and writers do nothing. No store pointer is kept between
 * calls, so answers change as soon as LoadAll or Reset changes the holder.
 */
#include "data/seams/FoundationToDataImpl.h"

#include "data/records/Data_Config_Audio.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "data/stores/Config_Quest.h"
#include "data/stores/Config_System.h"
#include "engine/assets/AudioClipAsset.h"
#include "engine/audio/AudioSystem.h"

namespace Quor {
namespace {

Config_LocalData* Status() {
    return ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
}

}  // namespace

void FoundationToDataImpl::LoadAllStores() {
    ConfigHelper::LoadAll();
}

bool FoundationToDataImpl::TutorialComplete() {
    const auto* quest = ConfigHelper::Get<Config_Quest>(ConfigHelper::Store::Quest);
    // False means either an unfinished tutorial or no quest store; the caller cannot tell which.
    return quest != nullptr && quest->TutorialComplete();
}

std::shared_ptr<engine::AudioClip> FoundationToDataImpl::BgmClip(AudioHandler::Bgm bgm) {
    using Data::Data_Config_Audio;
    const auto& clips = Data_Config_Audio::Instance().m_serializedDict_bgmClips;
    // The cast carries the number from one enum to the other, so both must number their tracks
    // alike.
    auto found = clips.find(static_cast<Data_Config_Audio::Bgm>(bgm));
    // Null comes back in three cases: no entry for the track, an entry with an empty reference, or
    // a reference that yields no asset below. The audio system is not asked in any of them.
    if (found == clips.end() || found->second.empty()) return nullptr;
    std::shared_ptr<engine::AudioClipAsset> asset = found->second.Get();
    return asset ? engine::AudioSystem::Instance()->LoadClip(asset) : nullptr;
}

AudioHandler::Settings FoundationToDataImpl::MusicSettings() {
    AudioHandler::Settings settings;
    // Without a system store the defaults of AudioHandler::Settings go out unchanged.
    if (const auto* system = ConfigHelper::Get<Config_System>(ConfigHelper::Store::System)) {
        settings.bgmActive = system->BgmActive();
        settings.bgmValue = system->BgmValue();
    }
    return settings;
}

std::int64_t FoundationToDataImpl::SavedDataTicks() {
    const Config_LocalData* status = Status();
    return status != nullptr ? status->s_dataTicks : -1;
}

float FoundationToDataImpl::SavedCasualPointTimer() {
    const Config_LocalData* status = Status();
    return status != nullptr ? status->s_casualPointTimer : -1;
}

std::int32_t FoundationToDataImpl::CasualPoint() {
    const Config_LocalData* status = Status();
    // The fallback equals a real balance of zero, unlike the -1 of the two saved-time readers
    // above.
    return status != nullptr ? status->CasualPoint() : 0;
}

void FoundationToDataImpl::SetCasualPoint(std::int32_t value) {
    if (Config_LocalData* status = Status()) status->SetCasualPoint(value);
}

void FoundationToDataImpl::ResetDailyCounts() {
    if (Config_LocalData* status = Status()) status->ResetDailyCounts();
}

void FoundationToDataImpl::RenewAllShops() {
    // Depends on the inventory store alone, so a missing status store does not stop the renewal.
    if (auto* inventory = ConfigHelper::Get<Config_Inventory>(ConfigHelper::Store::Inventory)) {
        inventory->Update_AllShopGoods();
    }
}

}  // namespace Quor
