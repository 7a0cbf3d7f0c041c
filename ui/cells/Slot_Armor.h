// The grid cell of an armour piece or of an armour type.
//
// The inventory, the armour build editor, crafting, the armour catalogue and the win page list pieces and
// types with it. A piece shows its quality frame, its type's icon and name and its lock mark; a type shows
// the frame of its best unlocked quality. The cover "Panel_Override" marks a cell that cannot be picked (a
// piece shown with banClick, or a type never unlocked); a tap on the cover toasts why. The cell makes a
// PointerHandler (long press 0.6 s) on the event trigger of "Image_Slot", whose callbacks the screens set.
// Pieces are owned by the inventory store and held weakly; armour types are registry records that live
// for the run. The cell's object owns the component and its pointer handler.
#pragma once

#include <memory>
#include <string_view>

#include "ui/cells/Slot_Base.h"
#include "ui/input/PointerHandler.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace Quor {

namespace Data {
class Data_Armor;
class Slot_Handler_Armor;
}  // namespace Data

class Slot_Armor final : public Slot_Base {
  public:
    static constexpr float LONG_PRESS_TIME = 0.6f;

    // Shows a piece (and forgets any type). None: the whole cell hidden and untouchable, lock mark and
    // cover hidden. A piece: frame by quality, its type's icon and name, the lock mark exactly when it is
    // locked, and the cover with "Armor_Ban" when `banClick`.
    void SetData(std::shared_ptr<Data::Slot_Handler_Armor> piece, bool banClick);
    // Shows an armour type (and forgets any piece). None: the whole cell hidden. A type: the frame of its
    // best unlocked quality (white when none), its icon and name, no lock mark, and the cover with
    // "ArmorLock_0" while no quality is unlocked.
    void SetData(const Data::Data_Armor* data_armor);

    // The piece shown (null when none, a type is shown, or the store has dropped it) and the type shown.
    std::shared_ptr<Data::Slot_Handler_Armor> m_slot_handler_armor() const {
        return m_slot_handler_armor_.lock();
    }
    const Data::Data_Armor* m_data_armor() const { return m_data_armor_; }

    // The cover's tap: "不可选中：" and the type's name for a piece, "未解锁：" and the name for a type.
    void OnClick_Override();

    // Finds the parts (the canvas group on the root), wires the cover's button and makes the pointer
    // handler.
    void Awake() override;

    engine::ui::CanvasGroup* m_group_all = nullptr;
    engine::ui::Image* m_image_slot = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::GameObject* m_go_panel_override = nullptr;
    engine::ui::Button* m_button_override = nullptr;
    engine::ui::Image* m_image_locked = nullptr;
    engine::ui::Text* m_text_name = nullptr;
    std::unique_ptr<PointerHandler> m_pointerHandler;

  protected:
    std::string_view CellName() const override { return "Slot_Armor"; }

  private:
    void ShowCell(bool shown);
    void ShowCover(std::string_view sprite);

    std::weak_ptr<Data::Slot_Handler_Armor> m_slot_handler_armor_;
    const Data::Data_Armor* m_data_armor_ = nullptr;
};

}  // namespace Quor
