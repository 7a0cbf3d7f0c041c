// The player status store "status.cfg": currencies, experience, highest stage, casual points and daily
// counters.
//
// One of the five save stores, made and loaded once by ConfigHelper (second, after the settings) and kept for
// the whole run. Every value the player sees sits in a private field behind a setter that clamps it, raises
// its change event on the game-wide event hub and marks the store changed; the file holds plain s_ copies
// made at each save, together with the save moment, the casual-point countdown and the player's level,
// which live in the clock services and the main loadout. The clock and the casual-point service read and
// change it through FoundationToData while ConfigHelper publishes it.
#pragma once

#include <cstdint>
#include <string>

#include "data/stores/Config_Base.h"

namespace Quor {

class EventHandler;

class Config_LocalData final : public Config_Base {
  public:
    static constexpr std::int64_t Max_Diamond = 999'999'999'999;
    static constexpr std::int64_t Max_Gold = 999'999'999'999;
    static constexpr std::int64_t Max_QuestScope = 999'999'999'999;
    static constexpr std::int32_t Max_CasualPoint = 10'000;
    static constexpr std::int32_t Max_AdCount = 10;
    static constexpr std::int32_t Max_ShopUpdateCount = 1;
    static inline const std::string FAILED_TOAST = "LocalData config load failed!";

    Config_LocalData() = default;
    Config_LocalData(const Config_LocalData&) = delete;
    Config_LocalData& operator=(const Config_LocalData&) = delete;

    // ---- Saved copies (public: these are what the file holds) ----
    // The save moment as a file time (100 ns since 1601-01-01 UTC); -1 when never saved.
    std::int64_t s_dataTicks = -1;
    // Seconds that were left to the next casual point at that save; -1 when never saved.
    float s_casualPointTimer = -1;
    // The main loadout's level at that save.
    std::int32_t s_playerLevel = 1;
    std::int32_t s_maxStageLevel = 1;
    std::int64_t s_exp = 0;
    std::int64_t s_gold = 0;
    std::int64_t s_diamond = 0;
    std::int64_t s_questScope = 0;
    std::int32_t s_casualPoint = 0;
    std::int32_t s_adCount = 0;
    std::int32_t s_goldShopUpdateCount = 0;
    std::int32_t s_diamondShopUpdateCount = 0;
    std::int32_t s_questShopUpdateCount = 0;

    // ---- Properties. Each setter stores the clamped value, raises its event (if any), then marks the
    // store; on every call, also when the value stays the same. ----
    // The area last chosen on the battle-preparation screen; the chosen character portrait.
    std::int32_t SelectedArea() const { return m_selectedArea; }
    void SetSelectedArea(std::int32_t value);
    std::int32_t CharacterPortrait() const { return m_characterPortrait; }
    void SetCharacterPortrait(std::int32_t value);
    // At least 1.
    std::int32_t MaxStageLevel() const { return m_maxStageLevel; }
    void SetMaxStageLevel(std::int32_t value);
    // At least 0, no upper limit.
    std::int64_t Exp() const { return m_exp; }
    void SetExp(std::int64_t value);
    // 0 to Max_Gold; an increase also raises the material event with (gold, the increase).
    std::int64_t Gold() const { return m_gold; }
    void SetGold(std::int64_t value);
    // Energy coins, 0 to Max_Diamond.
    std::int64_t Diamond() const { return m_diamond; }
    void SetDiamond(std::int64_t value);
    // Bounty points, 0 to Max_QuestScope.
    std::int64_t QuestScope() const { return m_questScope; }
    void SetQuestScope(std::int64_t value);
    // 0 to Max_CasualPoint.
    std::int32_t CasualPoint() const { return m_casualPoint; }
    void SetCasualPoint(std::int32_t value);
    // Advertisements left today, 0 to Max_AdCount; no event.
    std::int32_t AdCount() const { return m_adCount; }
    void SetAdCount(std::int32_t value);
    // Free refreshes of the three shops, 0 to Max_ShopUpdateCount; no events.
    std::int32_t GoldShopUpdateCount() const { return m_goldShopUpdateCount; }
    void SetGoldShopUpdateCount(std::int32_t value);
    std::int32_t DiamondShopUpdateCount() const { return m_diamondShopUpdateCount; }
    void SetDiamondShopUpdateCount(std::int32_t value);
    std::int32_t QuestShopUpdateCount() const { return m_questShopUpdateCount; }
    void SetQuestShopUpdateCount(std::int32_t value);

    // How many of a build page's ten armour slots the player may use at the main loadout's level:
    // 2 + level div 10, at most 10. A level of 0 or less raises Data::NotImplementedError.
    std::int32_t Get_UnlockedArmorSlotCount() const;
    static std::int32_t Get_UnlockedArmorSlotCount(std::int32_t playerLevel);

    // The player's level as the store sees it now: the main loadout's PlayerLevel (DataToBattle); while no
    // main loadout is set up, the level saved in the file stands in for it (at least 1, as the loadout
    // keeps it).
    std::int32_t PlayerLevel() const;

    // The day rollover's reset: advertisements to Max_AdCount, the three shop refreshes to
    // Max_ShopUpdateCount, through the setters.
    void ResetDailyCounts();

    // ---- The save store ----
    std::string FileName() const override { return "status.cfg"; }
    // Stamps the save moment, copies the countdown, the level and the ten live values, writes the file.
    void Save() override;
    // Reads the file (or sets the defaults); the saved values pass through the setters in a fixed order,
    // so they are clamped and announced.
    void Load() override;

    // The file's members, in the file's order: the thirteen s_ fields, then the two plain properties.
    template <class V>
    void Fields(V& v) {
        v.Field("s_dataTicks", s_dataTicks);
        v.Field("s_casualPointTimer", s_casualPointTimer);
        v.Field("s_playerLevel", s_playerLevel);
        v.Field("s_maxStageLevel", s_maxStageLevel);
        v.Field("s_exp", s_exp);
        v.Field("s_gold", s_gold);
        v.Field("s_diamond", s_diamond);
        v.Field("s_questScope", s_questScope);
        v.Field("s_casualPoint", s_casualPoint);
        v.Field("s_adCount", s_adCount);
        v.Field("s_goldShopUpdateCount", s_goldShopUpdateCount);
        v.Field("s_diamondShopUpdateCount", s_diamondShopUpdateCount);
        v.Field("s_questShopUpdateCount", s_questShopUpdateCount);
        v.Property(
            "SelectedArea", [this] { return SelectedArea(); },
            [this](std::int32_t value) { SetSelectedArea(value); });
        v.Property(
            "CharacterPortrait", [this] { return CharacterPortrait(); },
            [this](std::int32_t value) { SetCharacterPortrait(value); });
    }

  protected:
    void InitialDatas() override;
    void ClearDatas() override;

  private:
    // The game-wide event hub while a game root is awake; null otherwise (no one could listen then).
    static EventHandler* Events();

    std::int32_t m_selectedArea = 0;
    std::int32_t m_characterPortrait = 0;
    std::int32_t m_maxStageLevel = 1;
    std::int64_t m_exp = 0;
    std::int64_t m_gold = 0;
    std::int64_t m_diamond = 0;
    std::int64_t m_questScope = 0;
    std::int32_t m_casualPoint = 0;
    std::int32_t m_adCount = 0;
    std::int32_t m_goldShopUpdateCount = 0;
    std::int32_t m_diamondShopUpdateCount = 0;
    std::int32_t m_questShopUpdateCount = 0;
};

}  // namespace Quor
