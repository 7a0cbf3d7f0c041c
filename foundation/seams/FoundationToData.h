// What the foundation layer needs of the data layer: the save stores, the tutorial flag, the music's clips
// and settings, and the saved player status the clock and the casual points work with.
//
// Implemented by the data layer (data/seams/FoundationToDataImpl) and installed at start-up. The game root
// loads the stores and reads the tutorial flag through it, the music service takes its clips and settings,
// the clock and the casual-point service read and change the status store and renew the shops. The status
// operations answer for "no status store" while none is loaded: never saved, no points, nothing to reset.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/game/AudioHandler.h"
#include "foundation/seams/Seam.h"

namespace engine {
class AudioClip;
}

namespace Quor {

class FoundationToData : public Seam<FoundationToData> {
  public:
    static constexpr std::string_view kName = "FoundationToData";
    virtual ~FoundationToData() = default;

    // ---- The game root ----
    // Makes and loads the save stores (the third step of the root's wake).
    virtual void LoadAllStores() = 0;
    // The quest store's tutorial flag (false while no quest store is loaded); read before the first frame.
    virtual bool TutorialComplete() = 0;

    // ---- Music ----
    // The clip of a track from the audio record; null when the record names none for it.
    virtual std::shared_ptr<engine::AudioClip> BgmClip(AudioHandler::Bgm bgm) = 0;
    // The player's music settings from the settings store (the defaults while none is loaded).
    virtual AudioHandler::Settings MusicSettings() = 0;

    // ---- The saved player status (clock and casual points) ----
    // The status store's save moment as a file time (100 ns since 1601 UTC); -1 when never saved.
    virtual std::int64_t SavedDataTicks() = 0;
    // Seconds that were left to the next casual point at that save; -1 when never saved.
    virtual float SavedCasualPointTimer() = 0;
    // The casual points; the setter clamps, raises the change event and marks the store.
    virtual std::int32_t CasualPoint() = 0;
    virtual void SetCasualPoint(std::int32_t value) = 0;
    // The day rollover's reset of the daily counters (advertisements, free shop refreshes).
    virtual void ResetDailyCounts() = 0;
    // Renews the goods of all three shops (day rollover and 05:00).
    virtual void RenewAllShops() = 0;

  protected:
    FoundationToData() = default;
};

}  // namespace Quor
