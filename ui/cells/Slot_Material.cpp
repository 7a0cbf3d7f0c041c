#include "ui/cells/Slot_Material.h"

#include <string>
#include <utility>

#include "data/items/Slot_Handler_Material.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"

namespace Quor {

void Slot_Material::Awake() {
    m_button_slot = Part<engine::ui::Button>("Button_Slot");
    m_image_slot = Part<engine::ui::Image>("Button_Slot");
    m_image_icon = Part<engine::ui::Image>("Image_Icon");
    m_text_name = Part<engine::ui::Text>("Text_Name");
    m_text_number = Part<engine::ui::Text>("Image_Number/Text_Number");
    m_button_slot->onClick().AddListener([this] {
        if (_onClick) _onClick();
    });
}

void Slot_Material::SetData(std::shared_ptr<Data::Slot_Handler_Material> stack,
                            std::function<void()> onClick) {
    m_slot_handler_material_ = stack;
    _onClick = std::move(onClick);
    const Data::Data_Material* data = stack ? stack->m_data_material.get() : nullptr;
    m_image_icon->gameObject()->SetActive(data != nullptr);
    if (data == nullptr) {
        ShowFrame(*m_image_slot, "方形_白色");
        m_text_name->set_text("");
        m_text_number->set_text("");
        return;
    }
    const engine::SpriteRef frame = data->SlotIcon();
    ShowSprite(*m_image_slot, TrySprite(frame), frame.spriteName());
    ShowSprite(*m_image_icon, TrySprite(data->m_icon));
    m_text_name->set_text(data->Name());
    m_text_number->set_text(std::to_string(stack->Count()));
}

}  // namespace Quor
