/*
 * Shows the stored casual points as a bare number and rewrites it on each change event. The event
 * carries no value, so Refresh reads the points from the local data store.
 */
#include "ui/shared/UItem_CasualPoint2.h"

#include <string>

#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_LocalData.h"
#include "engine/text/TextGraphic.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"

namespace Quor {

UItem_CasualPoint2::UItem_CasualPoint2() : UItem_Widget("UItem_CasualPoint2") {
    m_text_casualPoint_ = FindPart<engine::ui::TextGraphic>("Text_CasualPoint");
    // Subscribing comes after the text lookup because the listener runs at once; the token check
    // stops it from using a destroyed widget.
    GameManager::EventHandler()._onValueChanged_casualPoint.AddListener_Persistent_ThenInvoke(
        [this, alive = lifeToken()] {
            if (!alive.expired()) Refresh();
        });
}

void UItem_CasualPoint2::SetParent(engine::Transform* parent) {
    PlaceUnder(parent);
}

void UItem_CasualPoint2::Refresh() {
    engine::ui::TextGraphic* text = m_text_casualPoint_.get();
    const auto* store = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
    if (text == nullptr || store == nullptr) return;
    std::string shown = std::to_string(store->CasualPoint());
    if (text->text() != shown) text->set_text(std::move(shown));
}

}  // namespace Quor
