// The bounty quest store "quest.cfg": the accepted quests, the pools targets are drawn from, the tutorial
// flag.
//
// One of the five save stores, made and loaded once by ConfigHelper (fourth, after the inventory) and kept
// for the whole run. It accepts quests (at the first start, as follow-ups, one level higher after a hand-in),
// owns their QuestProgress objects and pays the bounty points when one is handed in. It reads the other
// stores as ConfigHelper publishes them (the status store's highest stage and bounty points, the inventory's
// armour types, pieces and best qualities, the build page in use) and the game root's event hub; the
// player-skill registry, the main loadout's level, how a kill counts and the red dot belong to later layers
// (DataToCombat, DataToBattle, DataToActor, DataToScreens). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/records/Data_Quest.h"
#include "data/stores/Config_Base.h"
#include "data/stores/QuestProgress.h"

namespace Quor {

class EventHandler;

class Config_Quest final : public Config_Base {
  public:
    static inline const std::string FAILED_TOAST = "Quest config load failed!";

    // ---- What the quests read of the game ----
    // The game root's event hub while one is awake; null otherwise.
    static EventHandler* Events();
    // The status store's highest stage (1 without a status store).
    static std::int32_t MaxStageLevel();
    // The armour types' ids in the registry's order; an armour type's name (none when missing).
    static std::vector<std::int64_t> ArmorTypeIds();
    static std::optional<std::string> ArmorTypeName(std::int64_t armorId);
    // The inventory's best unlocked quality of an armour type, as its value; none when not unlocked.
    static std::optional<std::int32_t> BestUnlockedQuality(std::int64_t armorId);
    // The skill ids and armour slot ids of the build page in use (a piece the inventory lacks reads -1);
    // empty without a build-page store.
    static std::vector<std::int64_t> CurrentPageSkillIds();
    static std::vector<std::int64_t> CurrentPageArmorSlotIds();
    // The main loadout's level (1 while no main loadout is set up).
    static std::int32_t PlayerLevel();

    // The accepted quests in acceptance order, keyed by quest id; the file's object keeps that order.
    class ProgressMap {
      public:
        using key_type = std::int32_t;
        using mapped_type = std::shared_ptr<QuestProgress>;
        using Entry = std::pair<key_type, mapped_type>;

        void insert_or_assign(key_type key, mapped_type value);
        void clear() { m_entries.clear(); }
        QuestProgress* Find(key_type key) const;
        bool Remove(key_type key);
        std::size_t size() const { return m_entries.size(); }
        std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
        std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

      private:
        std::vector<Entry> m_entries;
    };

    Config_Quest() = default;
    ~Config_Quest() override;
    Config_Quest(const Config_Quest&) = delete;
    Config_Quest& operator=(const Config_Quest&) = delete;

    // Accepts `questId` (with the saved values when loading). An id without record or one already accepted
    // raises Data::NotImplementedError. Returns the new progress.
    QuestProgress& AcceptQuest(std::int32_t questId, const QuestProgress* saved = nullptr);
    // Hands a completed quest in: pays, toasts, drops it, then re-accepts it one level higher or accepts its
    // follow-ups. Unknown or unfinished quests raise Data::NotImplementedError.
    void CompleteQuest(std::int32_t questId);
    // Draws targets for every accepted quest that needs one.
    void UpdateAllValue1();

    bool TutorialComplete() const { return m_tutorialComplete; }
    void SetTutorialComplete(bool value);
    const std::unordered_map<std::int32_t, const Data::Data_Quest*>& dataQuests() const {
        return m_dict_data_quest;
    }
    // Red-dot calls made by this store's quests and not yet taken back.
    int redDotCount() const { return m_redDotCount; }
    void UpdateQuestRedDot(bool add);

    std::string FileName() const override { return "quest.cfg"; }
    void Save() override;
    // Files the records, reads the file (or sets the defaults), then subscribes the target-drawing listener.
    // A data error of the configuration (a repeated id) goes up; a file that cannot be read or applied gives
    // the toast and the defaults on a clean store.
    void Load() override;

    template <class V>
    void Fields(V& v) {
        v.Field("m_dict_questProgress", m_dict_questProgress);
        v.Field("m_list_skillId_quest2", m_list_skillId_quest2);
        v.Field("m_list_armorId_quest3", m_list_armorId_quest3);
        v.Field("m_list_armorId_quest4", m_list_armorId_quest4);
        v.Property(
            "TutorialComplete", [this] { return TutorialComplete(); },
            [this](bool value) { SetTutorialComplete(value); });
    }

    ProgressMap m_dict_questProgress;
    std::vector<std::int64_t> m_list_skillId_quest2;
    std::vector<std::int64_t> m_list_armorId_quest3;
    std::vector<std::int64_t> m_list_armorId_quest4;

  protected:
    void InitialDatas() override;
    void ClearDatas() override;

  private:
    void BuildDataQuests();
    void SubscribeTargetDrawing();
    void UnsubscribeTargetDrawing();

    bool m_tutorialComplete = false;
    std::unordered_map<std::int32_t, const Data::Data_Quest*> m_dict_data_quest;
    int m_redDotCount = 0;
    EventHandler* m_drawingEvents = nullptr;  // where the target-drawing listener is subscribed
};

}  // namespace Quor
