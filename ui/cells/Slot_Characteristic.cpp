/*
 * Fills a trait cell from its record and routes icon clicks to a replaceable callback. Awake must
 * run before SetData, which writes through the part pointers found there.
 */
#include "ui/cells/Slot_Characteristic.h"

#include <utility>

#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/seams/UiToActor.h"

namespace Quor {

void Slot_Characteristic::Awake() {
    m_button_icon = Part<engine::ui::Button>("Button_Icon");
    Part<engine::ui::Image>("Button_Icon");
    m_text_name = Part<engine::ui::Text>("Text_Name");
    // The listener reads _onClick at click time, so re-binding the cell changes the action without
    // adding a second listener.
    m_button_icon->onClick().AddListener([this] {
        if (_onClick) _onClick();
    });
}

void Slot_Characteristic::SetData(std::shared_ptr<const Data::SoDataBase> data_characteristic,
                                  std::function<void()> onClick) {
    m_data_characteristic_ = std::move(data_characteristic);
    _onClick = std::move(onClick);
    // Without a record the default facts are still written below, which clears what a reused cell
    // showed before.
    UiToActor::RecordFacts facts;
    if (m_data_characteristic_) facts = UiToActor::Get().CharacteristicFacts(*m_data_characteristic_);
    if (engine::ui::Image* icon = m_button_icon->gameObject()->GetComponent<engine::ui::Image>())
        ShowSprite(*icon, std::move(facts.icon));
    m_text_name->set_text(std::move(facts.name));
}

}  // namespace Quor
