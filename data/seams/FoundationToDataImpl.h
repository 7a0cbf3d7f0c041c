// The data layer's side of FoundationToData: the save stores of ConfigHelper and the audio record.
//
// Stateless; every operation reads the stores as ConfigHelper publishes them at the moment of the call, so
// a store that is not loaded (yet, or in a test that loads only some) answers as "none". Installed at
// start-up by the application (tests derive from it to choose the music's clips).
#pragma once

#include "foundation/seams/FoundationToData.h"

namespace Quor {

class FoundationToDataImpl : public FoundationToData {
  public:
    // ConfigHelper::LoadAll.
    void LoadAllStores() override;
    bool TutorialComplete() override;

    // The clip named for the track in the audio record "CFG_音频", loaded through the audio system.
    std::shared_ptr<engine::AudioClip> BgmClip(AudioHandler::Bgm bgm) override;
    AudioHandler::Settings MusicSettings() override;

    // The status store's; without one: never saved (-1), no points, nothing to set or reset.
    std::int64_t SavedDataTicks() override;
    float SavedCasualPointTimer() override;
    std::int32_t CasualPoint() override;
    void SetCasualPoint(std::int32_t value) override;
    void ResetDailyCounts() override;
    // The inventory's Update_AllShopGoods; nothing without an inventory.
    void RenewAllShops() override;
};

}  // namespace Quor
