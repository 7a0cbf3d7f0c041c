// The bounty quest store "quest.cfg": the accepted quests, the pools targets are drawn from, the tutorial
// flag.
//
// One of the five save stores, made and loaded once by ConfigHelper (fourth, after the inventory) and kept
// for the whole run. It accepts quests (at the first start, as follow-ups, one level higher after a hand-in),
// owns their QuestProgress objects and pays the bounty points when one is handed in. What it needs outside
// the data layer (registries, the inventory's armour, the loadout's level, the red dot, the event hub) it
// reaches through the hooks below, which later layers install; unset hooks fall back to the stores of
// ConfigHelper where one serves. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/stores/Config_Base.h"
#include "data/records/Data_Quest.h"
#include "data/stores/QuestProgress.h"

namespace Quor {

class Controller_Base;
class EventHandler;

class Config_Quest final : public Config_Base {
  public:
    static inline const std::string FAILED_TOAST = "Quest config load failed!";

    // A piece of the inventory: its armour type and quality value.
    struct ArmorPiece {
        std::int64_t armorId = 0;
        std::int32_t quality = 0;
    };
    // How a killed actor counts: its kind (LocalPlayer 0, Monster 1, Boss 2, Summoned 3) and elite flag.
    struct KillInfo {
        std::int32_t actorType = 0;
        bool elite = false;
    };
    struct Hooks {
        // The game-wide event hub; unset: the game root's, while one is awake.
        std::function<EventHandler*()> events;
        // The player-skill registry in its order; a skill's unlock level and name (none when missing).
        std::function<std::vector<std::int64_t>()> playerSkillIds;
        std::function<std::optional<std::int32_t>(std::int64_t)> skillUnlockLevel;
        std::function<std::optional<std::string>(std::int64_t)> skillName;
        // The armour registry in its order; an armour type's name (none when missing). Unset: the data
        // registry of armour types (AssetsHelper, tag 玩家装备) when it is registered.
        std::function<std::vector<std::int64_t>()> armorTypeIds;
        std::function<std::optional<std::string>(std::int64_t)> armorTypeName;
        // The inventory: an armour type's best unlocked quality; a piece by slot id.
        std::function<std::optional<std::int32_t>(std::int64_t)> bestUnlockedQuality;
        std::function<std::optional<ArmorPiece>(std::int64_t)> armorPiece;
        // The main loadout's level.
        std::function<std::int32_t()> playerLevel;
        std::function<KillInfo(Controller_Base*)> classifyKill;
        // The home page's quest red dot (+1 for true, -1 for false).
        std::function<void(bool)> updateQuestRedDot;
        // The toast of a hand-in; unset: Config_Base::ShowToast.
        std::function<void(const std::string&)> showToast;
        // The status store's highest stage and bounty points; unset: ConfigHelper's status store.
        std::function<std::int32_t()> maxStageLevel;
        std::function<void(std::int64_t)> addQuestScope;
        // The current build page's skill ids and armour slot ids; unset: ConfigHelper's build-page store.
        std::function<std::vector<std::int64_t>()> currentPageSkillIds;
        std::function<std::vector<std::int64_t>()> currentPageArmorSlotIds;
    };
    static Hooks& hooks();
    // The hooks' answers, with their fall-backs.
    static EventHandler* Events();
    static std::int32_t MaxStageLevel();
    static std::vector<std::int64_t> ArmorTypeIds();
    static std::optional<std::string> ArmorTypeName(std::int64_t armorId);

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
