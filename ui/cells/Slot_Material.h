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

class Slot_Material final : public Slot_ItemStack {
  public:
    // Shows the stack (the quality frame of the stack's own quality, which is its material's except for a
    // transform stone, the material's icon, the name, the count as a plain integer) and keeps `onClick`,
    // which the cell's button runs (none: clicks do nothing). No stack: no icon, no texts.
    void SetData(std::shared_ptr<Data::Slot_Handler_Material> stack, std::function<void()> onClick);
    // The stack shown; null when none was given or the store has dropped it.
    std::shared_ptr<Data::Slot_Handler_Material> m_slot_handler_material() const {
        return m_slot_handler_material_.lock();
    }

  protected:
    std::string_view CellName() const override { return "Slot_Material"; }

  private:
    std::weak_ptr<Data::Slot_Handler_Material> m_slot_handler_material_;
};

}  // namespace Quor
