#include "ui/cells/Slot_Consumable.h"

#include <string>
#include <utility>

#include "data/items/Slot_Handler_Consumable.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"

namespace Quor {

void Slot_Consumable::Awake() {
    m_button_slot = Part<engine::ui::Button>("Button_Slot");
    m_image_slot = Part<engine::ui::Image>("Button_Slot");
    m_image_icon = Part<engine::ui::Image>("Image_Icon");
    m_text_name = Part<engine::ui::Text>("Text_Name");
    m_text_number = Part<engine::ui::Text>("Image_Number/Text_Number");
    m_button_slot->onClick().AddListener([this] {
        if (_onClick) _onClick();
    });
}

void Slot_Consumable::SetData(std::shared_ptr<Data::Slot_Handler_Consumable> stack,
                              std::function<void()> onClick) {
    m_slot_handler_consumable_ = stack;
    _onClick = std::move(onClick);
    const Data::Data_Consumable* data = stack ? stack->m_data_consumable.get() : nullptr;
    m_image_icon->gameObject()->SetActive(data != nullptr);
    // Every consumable wears the orange frame, whatever its quality.
    ShowFrame(*m_image_slot, "方形_橙色");
    if (data == nullptr) {
        m_text_name->set_text("");
        m_text_number->set_text("");
        return;
    }
    ShowSprite(*m_image_icon, TrySprite(data->m_icon));
    m_text_name->set_text(data->Name());
    m_text_number->set_text(std::to_string(stack->Count()));
}

}  // namespace Quor
