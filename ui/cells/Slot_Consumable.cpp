/*
 * Binds a consumable stack and its click callback to the cell, then draws either the stack or the
 * empty state.
 */
#include "ui/cells/Slot_Consumable.h"

#include <utility>

#include "data/items/Slot_Handler_Consumable.h"
#include "engine/ui/canvas/Image.h"

namespace Quor {

void Slot_Consumable::SetData(std::shared_ptr<Data::Slot_Handler_Consumable> stack,
                              std::function<void()> onClick) {
    // Assigning to the weak member takes no ownership; the parameter keeps the stack alive until
    // this call ends.
    m_slot_handler_consumable_ = stack;
    _onClick = std::move(onClick);
    const Data::Data_Consumable* data = stack ? stack->m_data_consumable.get() : nullptr;
    // Every consumable wears the orange frame, whatever its quality.
    ShowFrame(*m_image_slot, "方形_橙色");
    if (data == nullptr) {
        ShowEmpty();
        return;
    }
    ShowStack(data->m_icon, data->Name(), stack->Count());
}

}  // namespace Quor
