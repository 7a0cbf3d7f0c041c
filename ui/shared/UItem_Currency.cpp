/*
 * Drives one counter class for three currencies, with the kind choosing the template, the change
 * event and the stored amount. The constructor loads the template, finds the text and subscribes;
 * each event then makes Refresh read the amount again from the local data store. A new kind needs
 * a case in all three switches.
 */
#include "ui/shared/UItem_Currency.h"

#include <string>

#include "data/records/NotImplementedError.h"
#include "data/rules/MathHelper.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_LocalData.h"
#include "engine/text/TextGraphic.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"

namespace Quor {
namespace {

// Returns the hub's own event by reference, so the listener is added to the shared event. The
// throw is reached only by a value outside the enumerators, such as a cast integer.
EventHandler::Event& ChangeEventOf(UItem_Currency::Kind kind) {
    EventHandler& events = GameManager::EventHandler();
    switch (kind) {
        case UItem_Currency::Kind::Diamond:
            return events._onValueChanged_diamond;
        case UItem_Currency::Kind::Gold:
            return events._onValueChanged_gold;
        case UItem_Currency::Kind::QuestScope:
            return events._onValueChanged_questScope;
    }
    throw Data::NotImplementedError("<UItem_Currency> error,reason:the kind cannot match,the kind is " +
                                    std::to_string(static_cast<int>(kind)) + ".");
}

}  // namespace

// Static because the constructor calls it for the base class argument, before m_kind is set. An
// unknown kind therefore throws here, before any template is requested.
const char* UItem_Currency::LocationOf(Kind kind) {
    switch (kind) {
        case Kind::Diamond:
            return "UItem_Diamond";
        case Kind::Gold:
            return "UItem_Gold";
        case Kind::QuestScope:
            return "UItem_QuestScope";
    }
    throw Data::NotImplementedError("<UItem_Currency> error,reason:the kind cannot match,the kind is " +
                                    std::to_string(static_cast<int>(kind)) + ".");
}

UItem_Currency::UItem_Currency(Kind kind) : UItem_Widget(LocationOf(kind)), m_kind(kind) {
    m_text_ = FindPart<engine::ui::TextGraphic>("Text");
    // The listener runs during this call, so m_kind and m_text_ must be set by now. Later calls
    // may come after the widget is gone, hence the token check.
    ChangeEventOf(kind).AddListener_Persistent_ThenInvoke([this, alive = lifeToken()] {
        if (!alive.expired()) Refresh();
    });
}

void UItem_Currency::SetParent(engine::Transform* parent) {
    PlaceUnder(parent);
}

void UItem_Currency::Refresh() {
    engine::ui::TextGraphic* text = m_text_.get();
    const auto* store = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
    if (text == nullptr || store == nullptr) return;
    // The zero is never shown for an unknown kind, since the constructor has already refused one.
    std::int64_t amount = 0;
    switch (m_kind) {
        case Kind::Diamond:
            amount = store->Diamond();
            break;
        case Kind::Gold:
            amount = store->Gold();
            break;
        case Kind::QuestScope:
            amount = store->QuestScope();
            break;
    }
    std::string shown = Data::MathHelper::ToWordString(amount);
    // Texts change only when the value does: a new text rebuilds the label's mesh.
    if (text->text() != shown) text->set_text(std::move(shown));
}

}  // namespace Quor
