// The list cell of a consumable stack: the orange frame, its icon, name and count.
//
// The inventory screen show the stacks of the inventory store with it. The stack is owned by the inventory
// store (Config_Inventory); the cell keeps it weakly, so a cell still showing a stack the store has dropped
// reads as empty. Screens take the cells from a pool and re-bind them with SetData; the cell's object
// owns the component.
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
class Slot_Handler_Consumable;
}

class Slot_Consumable final : public Slot_ItemStack {
  public:
    // Shows the stack (frame "方形_橙色", the icon, the name, the count as a plain integer) and keeps
    // `onClick`, which the cell's button runs (none: clicks do nothing). No stack: no icon, no texts.
    void SetData(std::shared_ptr<Data::Slot_Handler_Consumable> stack, std::function<void()> onClick);
    // The stack shown; null when none was given or the store has dropped it.
    std::shared_ptr<Data::Slot_Handler_Consumable> m_slot_handler_consumable() const {
        return m_slot_handler_consumable_.lock();
    }

  protected:
    std::string_view CellName() const override { return "Slot_Consumable"; }

  private:
    std::weak_ptr<Data::Slot_Handler_Consumable> m_slot_handler_consumable_;
};

}  // namespace Quor
