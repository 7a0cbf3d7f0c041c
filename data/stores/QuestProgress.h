// One accepted bounty quest: its level, whether it is done, and its target id or running count.
//
// Owned by Config_Quest (its m_dict_questProgress) from acceptance to hand-in. While open it listens, as a
// removable listener, to the one game-wide event its quest type watches and completes itself when its check
// passes; the store removes the listener when it drops the progress. A progress read from the file has no
// record and no owner: it only carries the saved values to AcceptQuest.
#pragma once

#include <cstdint>

namespace Quor {

namespace Data {
class Data_Quest;
}
class Config_Quest;
class Controller_Base;
class EventHandler;

class QuestProgress {
  public:
    // Level 1, no record; used when a file is read.
    QuestProgress() = default;
    // Level 1 for `data`, marking `owner` when a value changes.
    QuestProgress(const Data::Data_Quest& data, Config_Quest* owner);
    ~QuestProgress();
    QuestProgress(const QuestProgress&) = delete;
    QuestProgress& operator=(const QuestProgress&) = delete;

    // A completed quest only adds to the red dot; an open one draws a target (types 1 to 3) and subscribes
    // its check. An unknown type raises Data::NotImplementedError.
    void AddListener();
    // Unsubscribes an open quest's check (nothing when none is subscribed).
    void RemoveListener();
    // Draws a target for an open type 1 to 3 quest that has none.
    void Update_Value1();
    // Copies the three saved values into the fields, without marking.
    void Load(const QuestProgress& saved);

    const Data::Data_Quest* data() const { return m_data_quest; }
    bool Complete() const { return m_completed; }
    void SetComplete(bool value);
    std::int32_t UpgradeLevel() const { return m_upgradeLevel; }
    void SetUpgradeLevel(std::int32_t value);
    std::int64_t Value1() const { return m_value1; }
    void SetValue1(std::int64_t value);
    std::int64_t RewardScope() const;
    std::int64_t TargetValue1() const;
    std::int32_t TargetItemQuality() const;
    // True for types 1 to 3 while no target is drawn: the quest screen leaves them out.
    bool HideSlot() const;
    bool listening() const { return m_listening; }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "Complete", [this] { return Complete(); }, [this](bool value) { SetComplete(value); });
        v.Property(
            "UpgradeLevel", [this] { return UpgradeLevel(); },
            [this](std::int32_t value) { SetUpgradeLevel(value); });
        v.Property(
            "Value1", [this] { return Value1(); }, [this](std::int64_t value) { SetValue1(value); });
    }

  private:
    void OnClearStageLevel(int stageLevel);
    void OnArmorMake(std::int64_t armorId, std::int32_t quality);
    void OnArmorExtract(std::int64_t armorId, std::int32_t quality);
    void OnKillActor(Controller_Base* actor);
    void OnGetMaterial(std::int32_t materialType, std::int64_t amount);
    void AddMaterial(std::int64_t amount);
    // Completes the quest, lights the red dot and drops the listener.
    void Pass();
    void Subscribe(EventHandler& events, bool add);
    void Mark();

    const Data::Data_Quest* m_data_quest = nullptr;
    Config_Quest* m_owner = nullptr;
    EventHandler* m_events = nullptr;  // where the check is subscribed while m_listening
    bool m_listening = false;
    bool m_completed = false;
    std::int32_t m_upgradeLevel = 1;
    std::int64_t m_value1 = 0;
};

}  // namespace Quor
