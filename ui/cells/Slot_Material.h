// The list cell of a material stack (or one transform stone): the quality frame of its material, its icon,
// name and count.
//
// The inventory screen and the transform-stone pick list show the stacks of the inventory store with it. The
// stack is owned by the inventory store (Config_Inventory); the cell keeps it weakly, so a cell still showing
// a stack the store has dropped reads as empty. Screens take the cells from a pool and re-bind them with
// SetData; the cell's object owns the component.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "ui/cells/Slot_Base.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Quor {

namespace Data {
class Slot_Handler_Material;
}

class Slot_Material final : public Slot_Base {
  public:
    // Shows the stack (frame Data_Material.SlotIcon (by quality), the icon, the name, the count as a plain
    // integer) and keeps `onClick`, which the cell's button runs (none: clicks do nothing). No stack: no
    // icon, no texts.
    void SetData(std::shared_ptr<Data::Slot_Handler_Material> stack, std::function<void()> onClick);
    // The stack shown; null when none was given or the store has dropped it.
    std::shared_ptr<Data::Slot_Handler_Material> m_slot_handler_material() const {
        return m_slot_handler_material_.lock();
    }

    // Finds "Button_Slot" (its image is the frame), "Image_Icon", "Text_Name" and
    // "Image_Number/Text_Number" and wires the button.
    void Awake() override;

    engine::ui::Button* m_button_slot = nullptr;
    engine::ui::Image* m_image_slot = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::ui::Text* m_text_name = nullptr;
    engine::ui::Text* m_text_number = nullptr;
    std::function<void()> _onClick;

  protected:
    std::string_view CellName() const override { return "Slot_Material"; }

  private:
    std::weak_ptr<Data::Slot_Handler_Material> m_slot_handler_material_;
};

}  // namespace Quor
