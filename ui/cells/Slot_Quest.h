// The list cell of an accepted bounty quest: its description with keyword links, its state and its reward
// button.
//
// The quest screen binds one cell per shown quest of the quest store. The reward button hands a completed
// quest in and has the quest screen rebuild its list; for an open quest it shows the reward. The cell
// keeps the quest's id and finds its progress in the quest store again when the button is pressed, since
// handing a quest in replaces or drops its progress object. The cell's object owns the component.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/cells/Slot_Base.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Quor {

class EventText;
class QuestProgress;

class Slot_Quest final : public Slot_Base {
  public:
    // The description from the quest record (Data_Quest.Get_QuestDescribe); completed: the sprites
    // "Quest_Slot_Complete", "Quest_Status_Complete", "Quest_Reward_Complete" and "领取奖励", open: the
    // "_No" sprites and "查看奖励". A progress without a quest record is a std::invalid_argument.
    void SetData(const QuestProgress& progress);
    // The id of the quest shown; 0 before any.
    std::int32_t QuestId() const { return m_questId; }
    // The quest store's progress of the quest shown; null when the store has none (or no store exists).
    QuestProgress* m_questProgress() const;

    // The reward button. Completed: Config_Quest.CompleteQuest with the quest id, then the quest screen's
    // Refresh_QuestList. Open: the message popup "悬赏奖励" with "悬赏积分：{0}" (the quest's reward), no
    // buttons. A quest the store no longer holds does nothing (logged).
    void OnClick_Reward();

    // Finds the parts and wires the reward button.
    void Awake() override;

    engine::ui::Image* m_image_slot = nullptr;
    engine::ui::Image* m_image_status = nullptr;
    engine::ui::Button* m_button_reward = nullptr;
    engine::ui::Text* m_text_reward = nullptr;
    EventText* m_eventText_describe = nullptr;

  protected:
    std::string_view CellName() const override { return "Slot_Quest"; }

  private:
    std::int32_t m_questId = 0;
};

}  // namespace Quor
