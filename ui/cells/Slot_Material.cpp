#include "ui/cells/Slot_Material.h"

#include <utility>

#include "data/items/Slot_Handler_Material.h"
#include "engine/ui/canvas/Image.h"

namespace Quor {

void Slot_Material::SetData(std::shared_ptr<Data::Slot_Handler_Material> stack,
                            std::function<void()> onClick) {
    m_slot_handler_material_ = stack;
    _onClick = std::move(onClick);
    const Data::Data_Material* data = stack ? stack->m_data_material.get() : nullptr;
    if (data == nullptr) {
        ShowFrame(*m_image_slot, "方形_白色");
        ShowEmpty();
        return;
    }
    // The stack's own quality: a transform stone carries the quality of the piece it was drawn from, which
    // the player must see to pick a stone for a transform; other stacks hold their material's quality.
    const engine::SpriteRef frame = Data::Data_Material::SlotIconOf(stack->m_quality);
    ShowSprite(*m_image_slot, TrySprite(frame), frame.spriteName());
    ShowStack(data->m_icon, data->Name(), stack->Count());
}

}  // namespace Quor
