/*
 * Runs the life of the bounty quests: it indexes the quest records by id, turns accepted ids into
 * listening QuestProgress objects, and replaces a handed-in quest with its next level or its
 * follow-ups. The file, the defaults and a hand-in all go through AcceptQuest, so the duplicate
 * check and the listener setup exist once. AcceptQuest looks ids up in the record index, which is
 * why Load builds that index before anything else. The static readers at the top turn a missing
 * store or page into a neutral value, so they can be called without checking first. The store
 * registers one listener pair of its own, which makes the accepted quests draw their targets.
 */
#include "data/stores/Config_Quest.h"

#include <algorithm>
#include <stdexcept>

#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_Quest.h"
#include "data/records/NotImplementedError.h"
#include "data/seams/DataToBattle.h"
#include "data/seams/DataToCombat.h"
#include "data/seams/DataToScreens.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Construct.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"

namespace Quor {

EventHandler* Config_Quest::Events() {
    return GameManager::Instance() != nullptr ? &GameManager::EventHandler() : nullptr;
}

std::int32_t Config_Quest::MaxStageLevel() {
    if (auto* status = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData)) {
        return status->MaxStageLevel();
    }
    return 1;
}

std::vector<std::int64_t> Config_Quest::ArmorTypeIds() {
    return Config_Inventory::ArmorKeys();
}

std::optional<std::string> Config_Quest::ArmorTypeName(std::int64_t armorId) {
    const std::shared_ptr<const Data::Data_Armor> armor = Config_Inventory::ArmorType(armorId);
    if (armor == nullptr) return std::nullopt;
    return armor->m_name;
}

// A missing inventory store and an armour type that is not unlocked both give an empty result, so
// a caller cannot tell the two apart.
std::optional<std::int32_t> Config_Quest::BestUnlockedQuality(std::int64_t armorId) {
    const auto* inventory = ConfigHelper::Get<Config_Inventory>(ConfigHelper::Store::Inventory);
    if (inventory == nullptr) return std::nullopt;
    const std::optional<Config_Inventory::Quality> best = inventory->UnlockQuality(armorId);
    if (!best) return std::nullopt;
    return static_cast<std::int32_t>(*best);
}

namespace {

// The build page in use, or null without a build-page store (or with no page at its index).
const ConstructPage* CurrentPage() {
    auto* pages = ConfigHelper::Get<Config_Construct>(ConfigHelper::Store::Construct);
    if (pages == nullptr) return nullptr;
    // The index is checked before CurrentPage() is called: with 3 pages, 0 to 2 pass, while -1 and
    // 3 give null. The pointer refers to the store's own page, so the callers copy what they need
    // from it at once.
    const std::int32_t index = pages->CurrentPageIndex();
    if (index < 0 || index >= pages->PageCount()) return nullptr;
    return &pages->CurrentPage();
}

}  // namespace

std::vector<std::int64_t> Config_Quest::CurrentPageSkillIds() {
    const ConstructPage* page = CurrentPage();
    return page != nullptr ? page->m_array_skillId : std::vector<std::int64_t>{};
}

std::vector<std::int64_t> Config_Quest::CurrentPageArmorSlotIds() {
    const ConstructPage* page = CurrentPage();
    return page != nullptr ? page->ShownArmorSlotIds() : std::vector<std::int64_t>{};
}

std::int32_t Config_Quest::PlayerLevel() {
    return DataToBattle::Get().MainPlayerLevel().value_or(1);
}

// ---------------------------------------------------------------------------------------------------------
// ProgressMap

void Config_Quest::ProgressMap::insert_or_assign(key_type key, mapped_type value) {
    // An existing key is overwritten in place and keeps its position; only a new key goes to the
    // end. With keys 5, 2 a second assignment to 5 still leaves the order 5, 2.
    for (Entry& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(key, std::move(value));
}

// The map keeps ownership; the pointer is good only while the entry, or another shared_ptr to the
// progress, exists. An entry that holds null looks the same as a missing key.
QuestProgress* Config_Quest::ProgressMap::Find(key_type key) const {
    for (const Entry& entry : m_entries) {
        if (entry.first == key) return entry.second.get();
    }
    return nullptr;
}

bool Config_Quest::ProgressMap::Remove(key_type key) {
    auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& e) { return e.first == key; });
    if (found == m_entries.end()) return false;
    // Erasing closes the gap and keeps the order of the rest, but it invalidates iterators, so
    // Remove must not be called while the map is being walked.
    m_entries.erase(found);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Quests

Config_Quest::~Config_Quest() {
    // The listener holds a pointer to this store and has to go first. Clearing the map in the body
    // lets the progresses, which were given this store, end while its other members still exist.
    UnsubscribeTargetDrawing();
    // The progresses unsubscribe themselves as they go.
    m_dict_questProgress.clear();
}

QuestProgress& Config_Quest::AcceptQuest(std::int32_t questId, const QuestProgress* saved) {
    auto record = m_dict_data_quest.find(questId);
    if (record == m_dict_data_quest.end()) {
        throw Data::NotImplementedError("accept quest error:quest Id cannot be find, " +
                                        std::to_string(questId) + ".");
    }
    // Both checks come before anything is created, so a refused id leaves the store as it was.
    if (m_dict_questProgress.Find(questId) != nullptr) {
        throw Data::NotImplementedError("accept quest error:the quest has already exist, " +
                                        std::to_string(questId) + ".");
    }
    auto progress = std::make_shared<QuestProgress>(*record->second, this);
    // Saved values are put in before the listeners are added, so no event can reach a progress
    // that still has its starting values.
    if (saved != nullptr) progress->Load(*saved);
    progress->AddListener();
    // The reference is taken before the pointer is moved into the map. It stays valid when the map
    // grows, because only the shared_ptr moves, not the progress it points to.
    QuestProgress& accepted = *progress;
    m_dict_questProgress.insert_or_assign(questId, std::move(progress));
    MarkChanged();
    return accepted;
}

void Config_Quest::CompleteQuest(std::int32_t questId) {
    QuestProgress* progress = m_dict_questProgress.Find(questId);
    if (progress == nullptr) {
        throw Data::NotImplementedError("complete quest error:quest Id cannot be find, " +
                                        std::to_string(questId) + ".");
    }
    if (!progress->Complete()) {
        throw Data::NotImplementedError("complete quest error:the quest isnot completed, " +
                                        std::to_string(questId) + ".");
    }
    const Data::Data_Quest& data = *progress->data();
    // Level and reward are copied out here because Remove below may destroy the progress.
    const std::int32_t handedInLevel = progress->UpgradeLevel();
    const std::int64_t reward = progress->RewardScope();
    if (auto* status = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData)) {
        status->SetQuestScope(status->QuestScope() + reward);
    }
    ShowToast("悬赏完成！获得悬赏积分" + std::to_string(reward));
    // The entry must be gone before the quest is accepted again, or AcceptQuest would raise its
    // duplicate error for the same id.
    m_dict_questProgress.Remove(questId);
    UpdateQuestRedDot(false);
    if (data.m_allowUpgrade) {
        // With a maximum level of 5, a quest handed in at 4 returns at 5, and one handed in at 5
        // does not return. An upgradable quest never reads its follow-up list.
        if (handedInLevel < data.m_upgradeMaxLevel) {
            QuestProgress& next = AcceptQuest(questId, nullptr);
            next.SetUpgradeLevel(handedInLevel + 1);
        }
    } else {
        // Each follow-up needs a record and must not be accepted already, otherwise AcceptQuest
        // raises.
        for (std::int32_t id : data.m_list_autoAcceptQuestId) AcceptQuest(id, nullptr);
    }
    // When nothing new was accepted, this is the call that marks the removal for saving.
    MarkChanged();
}

void Config_Quest::UpdateAllValue1() {
    // A progress's draw never adds or removes entries, so the walk is safe.
    for (const auto& [id, progress] : m_dict_questProgress) progress->Update_Value1();
}

void Config_Quest::SetTutorialComplete(bool value) {
    m_tutorialComplete = value;
    MarkChanged();
}

void Config_Quest::UpdateQuestRedDot(bool add) {
    // The count mirrors the calls passed on to the screens, so ClearDatas knows how many are still
    // open.
    m_redDotCount += add ? 1 : -1;
    DataToScreens::Get().UpdateQuestRedDot(add);
}

// ---------------------------------------------------------------------------------------------------------
// Saving and loading

void Config_Quest::Save() {
    SerializeObject(*this);
}

// Clearing first lets Load run again without reporting its own earlier entries as repeated. The
// index stores addresses of the elements in the configuration's list, so that list must not be
// resized or replaced while the store uses it.
void Config_Quest::BuildDataQuests() {
    m_dict_data_quest.clear();
    for (const Data::Data_Quest& data : Data::Data_Config_Quest::Instance().m_list_allDataQuest) {
        if (!m_dict_data_quest.emplace(data.m_questId, &data).second) {
            throw Data::NotImplementedError("quest config error:the quest Id is repeated, " +
                                            std::to_string(data.m_questId) + ".");
        }
    }
}

void Config_Quest::Load() {
    // The target-drawing listener is subscribed however Load ends, also when an error leaves it.
    struct SubscribeOnExit {
        Config_Quest* store;
        ~SubscribeOnExit() { store->SubscribeTargetDrawing(); }
    } subscribeOnExit{this};

    BuildDataQuests();
    LoadFromFile<Config_Quest>(FAILED_TOAST, [this](Config_Quest& file) {
        m_tutorialComplete = file.m_tutorialComplete;
        // The pools are appended to, not replaced, so they have to be empty when this runs.
        m_list_skillId_quest2.insert(m_list_skillId_quest2.end(), file.m_list_skillId_quest2.begin(),
                                     file.m_list_skillId_quest2.end());
        m_list_armorId_quest3.insert(m_list_armorId_quest3.end(), file.m_list_armorId_quest3.begin(),
                                     file.m_list_armorId_quest3.end());
        m_list_armorId_quest4.insert(m_list_armorId_quest4.end(), file.m_list_armorId_quest4.begin(),
                                     file.m_list_armorId_quest4.end());
        // Each saved progress only supplies values: AcceptQuest builds a new one that is bound to
        // this store, in the file's order.
        for (const auto& [id, saved] : file.m_dict_questProgress) {
            if (saved == nullptr) throw std::runtime_error("quest.cfg holds an empty progress");
            AcceptQuest(id, saved.get());
        }
    });
}

// The pools are filled before the first quests are accepted, so a progress that draws a target
// finds them ready. The two armour pools start with the same ids but are separate lists, so a
// change to one leaves the other alone.
void Config_Quest::InitialDatas() {
    m_tutorialComplete = false;
    for (std::int64_t id : DataToCombat::Get().PlayerSkillIds()) m_list_skillId_quest2.push_back(id);
    for (std::int64_t id : ArmorTypeIds()) {
        m_list_armorId_quest3.push_back(id);
        m_list_armorId_quest4.push_back(id);
    }
    for (std::int32_t id : Data::Data_Config_Quest::Instance().m_list_initialQuestId)
        AcceptQuest(id, nullptr);
}

void Config_Quest::ClearDatas() {
    // Undo what a partly applied file did outside the store: listeners and red-dot calls.
    for (const auto& [id, progress] : m_dict_questProgress) progress->RemoveListener();
    // After the progresses are gone, the loop takes back each open red-dot call: a count of 2
    // gives two calls and ends at 0. The record index is kept, because accepting the default
    // quests needs it.
    m_dict_questProgress.clear();
    while (m_redDotCount > 0) UpdateQuestRedDot(false);
    m_list_skillId_quest2.clear();
    m_list_armorId_quest3.clear();
    m_list_armorId_quest4.clear();
    m_tutorialComplete = false;
}

void Config_Quest::SubscribeTargetDrawing() {
    // Dropping an earlier subscription first keeps a second Load from registering the listeners
    // twice.
    UnsubscribeTargetDrawing();
    EventHandler* events = Events();
    if (events == nullptr) return;
    // Removable (not persistent) so that a store that goes away leaves no listener pointing at it.
    events->_onEvent_armorUnlock.AddListener_NonPersistent(
        Tools::Listener<>(this, &Config_Quest::UpdateAllValue1));
    events->_onValueChanged_playerLevel.AddListener_NonPersistent(
        Tools::Listener<>(this, &Config_Quest::UpdateAllValue1));
    m_drawingEvents = events;
}

void Config_Quest::UnsubscribeTargetDrawing() {
    if (m_drawingEvents == nullptr) return;
    // Only the addresses are compared, so a hub that no longer exists is not touched.
    if (Events() != m_drawingEvents) {
        // The hub went with its game root; nothing is left to remove.
        m_drawingEvents = nullptr;
        return;
    }
    m_drawingEvents->_onEvent_armorUnlock.RemoveListener_NonPersistent(
        Tools::Listener<>(this, &Config_Quest::UpdateAllValue1));
    m_drawingEvents->_onValueChanged_playerLevel.RemoveListener_NonPersistent(
        Tools::Listener<>(this, &Config_Quest::UpdateAllValue1));
    m_drawingEvents = nullptr;
}

}  // namespace Quor
