/*
 * Keeps a unit's armour effects: special operations grouped by type for lookup, and timers that
 * advance on the owner's armour tick. The hub's listeners point at the timers directly, so a timer
 * has to be unsubscribed before it is freed; the destructor does this one by one, ClearData by
 * emptying the event.
 */
#include "actor/components/ActorHandler_Armor.h"

#include <stdexcept>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "foundation/tools/Listener.h"

namespace Quor {

ActorHandler_Armor::~ActorHandler_Armor() {
    // The hub may already be gone when the unit is destroyed; then so is its tick.
    if (m_owner != nullptr && m_owner->m_actorHandler_event) {
        for (const std::shared_ptr<ArmorTimer_Base>& timer : m_list_armorTimer) {
            m_owner->m_actorHandler_event->_onTick_armor.RemoveListener_NonPersistent(
                Tools::Listener<>(timer.get(), &ArmorTimer_Base::OnTick));
        }
    }
}

void ActorHandler_Armor::Add_SpecialOperation(const Data::Slot_Handler_Armor& slot_handler_armor,
                                              const Data::Data_ArmorEffect_SpecialOperation& data) {
    // The entry is built from the addresses of both arguments, not from copies.
    m_dict_specialOperation[data.m_operationType].emplace_back(&slot_handler_armor, &data);
}

const std::vector<ActorHandler_Armor::SpecialOperation>& ActorHandler_Armor::Get_SpecialOperations(
    OperationType operationType) const {
    // One shared empty list lets a type without entries return a valid reference. A reference to a
    // real list does not survive ClearData.
    static const std::vector<SpecialOperation> kNone;
    auto found = m_dict_specialOperation.find(operationType);
    return found != m_dict_specialOperation.end() ? found->second : kNone;
}

void ActorHandler_Armor::AddTimer(const std::shared_ptr<ArmorTimer_Base>& timer) {
    if (!timer) throw std::invalid_argument("ActorHandler_Armor.Add: the timer is null");
    // Set before subscribing, so the wearer is known at the first tick.
    timer->m_wearer = m_owner;
    m_list_armorTimer.push_back(timer);
    // A timer with a zero or negative cdTime is kept in the list but never subscribed here.
    if (timer->m_cdTime > 0) {
        m_owner->m_actorHandler_event->_onTick_armor.AddListener_NonPersistent(
            Tools::Listener<>(timer.get(), &ArmorTimer_Base::OnTick));
    }
}

void ActorHandler_Armor::ClearData() {
    m_dict_specialOperation.clear();
    // Drops every listener of this event, whoever added it.
    m_owner->m_actorHandler_event->_onTick_armor.RemoveAllListener();
    for (const std::shared_ptr<ArmorTimer_Base>& timer : m_list_armorTimer) timer->m_wearer = nullptr;
    // The retired list keeps these timers alive until the next ClearData replaces it, so a timer
    // whose OnTick is still running is not freed under it.
    m_list_retired = std::move(m_list_armorTimer);
    m_list_armorTimer.clear();
}

}  // namespace Quor
