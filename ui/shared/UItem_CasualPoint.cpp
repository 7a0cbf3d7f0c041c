/*
 * Shows the casual points and the countdown to the next one, driven by two game-wide events. The
 * constructor finds both texts and then subscribes, and from then on the listeners rewrite the
 * texts. PauseTimer holds back the countdown only; the points keep updating.
 */
#include "ui/shared/UItem_CasualPoint.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_LocalData.h"
#include "engine/text/Format.h"
#include "engine/text/TextGraphic.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"

namespace Quor {
namespace {

// A missing text is skipped, and an equal string is not set again, which matters for a countdown
// whose event can repeat the same second.
void SetIfChanged(engine::ui::TextGraphic* text, std::string shown) {
    if (text != nullptr && text->text() != shown) text->set_text(std::move(shown));
}

}  // namespace

UItem_CasualPoint::UItem_CasualPoint() : UItem_Widget("UItem_CasualPoint") {
    m_text_casualPoint_ = FindPart<engine::ui::TextGraphic>("Text_CasualPoint");
    m_text_casualPointTimer_ = FindPart<engine::ui::TextGraphic>("Text_CasualPointTimer");

    EventHandler& events = GameManager::EventHandler();
    // The subscription is persistent and holds a raw this, so the listener tests the life token
    // before touching the widget. The texts must already be found, because the listener also runs
    // during this call.
    events._onValueChanged_casualPoint.AddListener_Persistent_ThenInvoke([this, alive = lifeToken()] {
        if (!alive.expired()) RefreshPoints();
    });
    events._onValueChanged_casualPointTimer.AddListener_Persistent_ThenInvoke(
        [this, alive = lifeToken()](float seconds) {
            if (!alive.expired()) RefreshTimer(seconds);
        },
        GameManager::CasualPointHandler().CasualPointTimer());
}

void UItem_CasualPoint::SetParent(engine::Transform* parent) {
    PlaceUnder(parent);
    // Clearing the flag redraws nothing: the old countdown stays until the next timer event
    // arrives.
    PauseTimer = false;
}

std::string UItem_CasualPoint::CountdownText(float seconds) {
    // The service never counts below zero; a broken value must not show as "-1:59".
    const double t = std::isnan(seconds) || seconds < 0 ? 0.0 : static_cast<double>(seconds);
    // Minutes are not split into hours: 125.7 gives 2 and 5, shown as 02:05, while 3725 gives
    // 62:05.
    const double minutes = std::floor(t / 60);
    const double rest = std::min(std::floor(std::fmod(t, 60.0)), 59.0);
    return engine::text::FormatComposite("{0:d2}:{1:d2}", static_cast<long long>(minutes),
                                         static_cast<long long>(rest));
}

void UItem_CasualPoint::RefreshPoints() {
    const auto* store = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
    if (store == nullptr) return;
    SetIfChanged(m_text_casualPoint_.get(), std::to_string(store->CasualPoint()) + "/" +
                                                std::to_string(Config_LocalData::Max_CasualPoint));
}

void UItem_CasualPoint::RefreshTimer(float seconds) {
    // A value arriving while paused is dropped, not stored for later.
    if (PauseTimer) return;
    SetIfChanged(m_text_casualPointTimer_.get(), CountdownText(seconds));
}

}  // namespace Quor
