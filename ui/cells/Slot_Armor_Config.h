// One of the ten cells of the armour build (SlotHelper's armour build cells).
//
// The character page, the inventory screen and the armour build editor borrow these cells by
// re-parenting. A cell shows the piece of its build slot, or the empty frame. "Panel_Ban" covers the
// cells of slots the player's level has not unlocked (the battle layer shows it whenever the main
// loadout's level is set); its button toasts the level that unlocks the cell's place. A long press on a
// filled cell opens the owned-armour popup; screens set the click. Pieces are owned by the inventory store
// and held weakly. The cell's object owns the component and its pointer handler.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "ui/cells/Slot_Base.h"
#include "ui/input/PointerHandler.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}

class Slot_Armor_Config final : public Slot_Base {
  public:
    static constexpr float LONG_PRESS_TIME = 0.6f;
    // The player level that unlocks each of the ten places.
    static constexpr std::array<int, 10> UNLOCK_LEVELS{1, 1, 10, 20, 30, 40, 50, 60, 70, 80};

    // A piece: its quality frame, icon and name. None: the frame "方形_待添加", icon and name hidden.
    void SetData(std::shared_ptr<Data::Slot_Handler_Armor> piece);
    // The piece shown; null when none or the store has dropped it.
    std::shared_ptr<Data::Slot_Handler_Armor> m_slot_handler_armor() const {
        return m_slot_handler_armor_.lock();
    }

    // The unlock level of place `place` (0 to 9); another place is a Data::NotImplementedError.
    static int UnlockLevel(int place);
    // The ban button: the toast "未解锁，解锁等级：{0}级" with the unlock level of the cell's place (its
    // sibling index).
    void OnClick_Ban();
    // The long press: with a piece shown, when the armour build editor is open this cell becomes its
    // selected cell and the owned-armour popup opens without a source slot; otherwise the popup opens with
    // this cell as source slot. No confirm action either way.
    void OnLongPress();

    // Finds the parts, wires the ban button and makes the pointer handler.
    void Awake() override;

    engine::RectTransform* m_recT = nullptr;
    engine::ui::Image* m_image_slot = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::GameObject* m_go_panel_ban = nullptr;
    engine::ui::Button* m_button_ban = nullptr;
    engine::ui::Text* m_text_name = nullptr;
    engine::Transform* m_trans_panel_removeButton = nullptr;
    std::unique_ptr<PointerHandler> m_pointerHandler;

  protected:
    std::string_view CellName() const override { return "Slot_Armor_Config"; }

  private:
    std::weak_ptr<Data::Slot_Handler_Armor> m_slot_handler_armor_;
};

}  // namespace Quor
