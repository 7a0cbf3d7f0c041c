/*
 * Binds one actor record to a list cell: Awake finds the parts and adds a single click listener,
 * and every later SetData replaces the record, the action, the picture and the name.
 */
#include "ui/cells/Slot_Actor.h"

#include <utility>

#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/seams/UiToActor.h"

namespace Quor {

void Slot_Actor::Awake() {
    m_button_slot = Part<engine::ui::Button>("Button_Slot");
    m_image_icon = Part<engine::ui::Image>("Image_Icon");
    m_text_name = Part<engine::ui::Text>("Text_Name");
    // Reads _onClick at the moment of the click, so a re-bound cell runs its newest action without
    // another listener.
    m_button_slot->onClick().AddListener([this] {
        if (_onClick) _onClick();
    });
}

void Slot_Actor::SetData(std::shared_ptr<const Data::SoDataBase> data_actor, std::function<void()> onClick) {
    m_data_actor_ = std::move(data_actor);
    _onClick = std::move(onClick);
    UiToActor::RecordFacts facts;
    if (m_data_actor_) facts = UiToActor::Get().ActorFacts(*m_data_actor_);
    m_image_icon->gameObject()->SetActive(m_data_actor_ != nullptr);
    ShowSprite(*m_image_icon, std::move(facts.icon));
    m_text_name->set_text(std::move(facts.name));
}

}  // namespace Quor
