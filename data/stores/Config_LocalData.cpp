/*
 * Keeps the player's progress, currencies and daily counts as live m_ values, with s_ copies
 * beside them that carry most of them through the save file. Changes during play go through the
 * setters, which limit most values to their range, mark the store changed and, for progress and
 * currencies, raise an event. Save copies the live values into the s_ fields and then serializes
 * the object; Load takes the s_ fields of the file's object back through the setters. The player
 * level has no live field here: PlayerLevel asks the battle side first and falls back on the saved
 * copy.
 */
#include "data/stores/Config_LocalData.h"

#include <algorithm>
#include <optional>

#include "data/records/Enum_MaterialType.h"
#include "data/records/NotImplementedError.h"
#include "data/seams/DataToBattle.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/TimeHandler.h"

namespace Quor {

// Null while no GameManager exists, so the setters still store and mark their values then, but
// announce nothing.
EventHandler* Config_LocalData::Events() {
    return GameManager::Instance() != nullptr ? &GameManager::EventHandler() : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Setters

void Config_LocalData::SetSelectedArea(std::int32_t value) {
    // Stored as given, with no range check; a caller using it as an index has to check it.
    m_selectedArea = value;
    MarkChanged();
}

void Config_LocalData::SetCharacterPortrait(std::int32_t value) {
    m_characterPortrait = value;
    MarkChanged();
}

// The floor is 1, so 0 or a negative level becomes 1; there is no upper limit here. The field is
// written before the event, so a listener that reads it back gets the new value. The event is
// raised even when the value did not change.
void Config_LocalData::SetMaxStageLevel(std::int32_t value) {
    m_maxStageLevel = std::max<std::int32_t>(value, 1);
    if (EventHandler* events = Events()) events->_onValueChanged_maxStageLevel.Invoke();
    MarkChanged();
}

void Config_LocalData::SetExp(std::int64_t value) {
    m_exp = std::max<std::int64_t>(value, 0);
    if (EventHandler* events = Events()) events->_onValueChanged_exp.Invoke();
    MarkChanged();
}

void Config_LocalData::SetGold(std::int64_t value) {
    const std::int64_t old = m_gold;
    m_gold = std::clamp<std::int64_t>(value, 0, Max_Gold);
    if (EventHandler* events = Events()) {
        events->_onValueChanged_gold.Invoke();
        // Only gains count as gathered gold; spending and clamping raise nothing here.
        const std::int64_t gained = m_gold - old;
        // The gain is measured after the clamp: with 30 of room below Max_Gold, adding 100 reports
        // 30. Going from 50 to -20 stores 0 and gives -50, which reports nothing.
        if (gained > 0) {
            events->_onEvent_quest_getMaterial.Invoke(
                Data::Enum_MaterialType::Id(Data::Enum_MaterialType::MaterialType::金币), gained);
        }
    }
    MarkChanged();
}

void Config_LocalData::SetDiamond(std::int64_t value) {
    m_diamond = std::clamp<std::int64_t>(value, 0, Max_Diamond);
    if (EventHandler* events = Events()) events->_onValueChanged_diamond.Invoke();
    MarkChanged();
}

void Config_LocalData::SetQuestScope(std::int64_t value) {
    m_questScope = std::clamp<std::int64_t>(value, 0, Max_QuestScope);
    if (EventHandler* events = Events()) events->_onValueChanged_questScope.Invoke();
    MarkChanged();
}

void Config_LocalData::SetCasualPoint(std::int32_t value) {
    m_casualPoint = std::clamp<std::int32_t>(value, 0, Max_CasualPoint);
    if (EventHandler* events = Events()) events->_onValueChanged_casualPoint.Invoke();
    MarkChanged();
}

// This setter and the three shop count setters below raise no event, so a display of these counts
// has to read them again itself.
void Config_LocalData::SetAdCount(std::int32_t value) {
    m_adCount = std::clamp<std::int32_t>(value, 0, Max_AdCount);
    MarkChanged();
}

void Config_LocalData::SetGoldShopUpdateCount(std::int32_t value) {
    m_goldShopUpdateCount = std::clamp<std::int32_t>(value, 0, Max_ShopUpdateCount);
    MarkChanged();
}

void Config_LocalData::SetDiamondShopUpdateCount(std::int32_t value) {
    m_diamondShopUpdateCount = std::clamp<std::int32_t>(value, 0, Max_ShopUpdateCount);
    MarkChanged();
}

void Config_LocalData::SetQuestShopUpdateCount(std::int32_t value) {
    m_questShopUpdateCount = std::clamp<std::int32_t>(value, 0, Max_ShopUpdateCount);
    MarkChanged();
}

// Refills the counts instead of adding to them: what was left over from before is lost, and
// calling it twice gives the same result as once.
void Config_LocalData::ResetDailyCounts() {
    SetAdCount(Max_AdCount);
    SetGoldShopUpdateCount(Max_ShopUpdateCount);
    SetDiamondShopUpdateCount(Max_ShopUpdateCount);
    SetQuestShopUpdateCount(Max_ShopUpdateCount);
}

// ---------------------------------------------------------------------------------------------------------
// Level and armour slots

std::int32_t Config_LocalData::Get_UnlockedArmorSlotCount(std::int32_t playerLevel) {
    if (playerLevel <= 0) {
        throw Data::NotImplementedError("<Get_UnlockedArmorSlotCount> error,reason:the player level is " +
                                        std::to_string(playerLevel) + ".");
    }
    // Integer division gives one more slot per ten full levels: level 9 has 2, level 10 has 3,
    // level 80 reaches 10, and level 95 would give 11 but is held at 10.
    return std::min<std::int32_t>(2 + playerLevel / 10, 10);
}

std::int32_t Config_LocalData::Get_UnlockedArmorSlotCount() const {
    return Get_UnlockedArmorSlotCount(PlayerLevel());
}

std::int32_t Config_LocalData::PlayerLevel() const {
    // The battle's level wins while there is a main player. Otherwise the last saved level is
    // used, raised to at least 1 so that the slot count above does not throw on it.
    if (const std::optional<std::int32_t> level = DataToBattle::Get().MainPlayerLevel()) return *level;
    return std::max<std::int32_t>(s_playerLevel, 1);
}

// ---------------------------------------------------------------------------------------------------------
// Saving and loading

void Config_LocalData::Save() {
    // The moment of this write on the wall clock. (Adding the engine's time since start-up to the game's
    // start moment would count the start-up scene twice and stamp the save ahead of its real moment.)
    s_dataTicks = TimeHandler::Now().ToFileTime();
    // Without a GameManager the timer keeps its earlier value, so such a save writes back what was
    // loaded or set before.
    if (GameManager::Instance() != nullptr) {
        s_casualPointTimer = GameManager::CasualPointHandler().CasualPointTimer();
    }
    // With no main player this writes the stored level back to itself, so saving outside a battle
    // does not lose it.
    s_playerLevel = PlayerLevel();
    s_maxStageLevel = m_maxStageLevel;
    s_exp = m_exp;
    s_gold = m_gold;
    s_diamond = m_diamond;
    s_questScope = m_questScope;
    s_casualPoint = m_casualPoint;
    s_adCount = m_adCount;
    s_goldShopUpdateCount = m_goldShopUpdateCount;
    s_diamondShopUpdateCount = m_diamondShopUpdateCount;
    s_questShopUpdateCount = m_questShopUpdateCount;
    // Must come last, since the file takes these values from the s_ fields filled above. A new
    // live value needs its copy line before this call and its counterpart in Load.
    SerializeObject(*this);
}

void Config_LocalData::Load() {
    LoadFromFile<Config_LocalData>(FAILED_TOAST, [this](const Config_LocalData& file) {
        s_dataTicks = file.s_dataTicks;
        s_casualPointTimer = file.s_casualPointTimer;
        s_playerLevel = file.s_playerLevel;
        // The area and the portrait have no s_ copy; they are read from the file's m_ fields
        // directly.
        m_selectedArea = file.m_selectedArea;
        m_characterPortrait = file.m_characterPortrait;
        MarkChanged();
        // From here on the setters apply the limits again, so a number in the file outside its
        // range is brought back into it. They fill the live fields; the matching s_ copies stay as
        // they were until the next Save.
        SetMaxStageLevel(file.s_maxStageLevel);
        SetExp(file.s_exp);
        SetGold(file.s_gold);
        SetDiamond(file.s_diamond);
        SetCasualPoint(file.s_casualPoint);
        SetQuestScope(file.s_questScope);
        SetAdCount(file.s_adCount);
        SetGoldShopUpdateCount(file.s_goldShopUpdateCount);
        SetDiamondShopUpdateCount(file.s_diamondShopUpdateCount);
        SetQuestShopUpdateCount(file.s_questShopUpdateCount);
    });
}

void Config_LocalData::InitialDatas() {
    s_dataTicks = -1;
    s_casualPointTimer = -1;
    s_playerLevel = 1;
    m_selectedArea = 0;
    m_characterPortrait = 0;
    MarkChanged();
    SetMaxStageLevel(1);
    SetExp(0);
    SetGold(0);
    SetDiamond(0);
    SetCasualPoint(0);
    // A new player starts with full daily counts, while ClearDatas leaves them at 0.
    SetAdCount(Max_AdCount);
    SetGoldShopUpdateCount(Max_ShopUpdateCount);
    SetDiamondShopUpdateCount(Max_ShopUpdateCount);
    SetQuestShopUpdateCount(Max_ShopUpdateCount);
    // The bounty points are not part of the defaults: a fresh store holds 0.
}

void Config_LocalData::ClearDatas() {
    // Back to the values of a freshly made store, without setters: nothing is announced or marked.
    s_dataTicks = -1;
    s_casualPointTimer = -1;
    s_playerLevel = 1;
    s_maxStageLevel = 1;
    s_exp = 0;
    s_gold = 0;
    s_diamond = 0;
    s_questScope = 0;
    s_casualPoint = 0;
    s_adCount = 0;
    s_goldShopUpdateCount = 0;
    s_diamondShopUpdateCount = 0;
    s_questShopUpdateCount = 0;
    m_selectedArea = 0;
    m_characterPortrait = 0;
    m_maxStageLevel = 1;
    m_exp = 0;
    m_gold = 0;
    m_diamond = 0;
    m_questScope = 0;
    m_casualPoint = 0;
    m_adCount = 0;
    m_goldShopUpdateCount = 0;
    m_diamondShopUpdateCount = 0;
    m_questShopUpdateCount = 0;
}

}  // namespace Quor
