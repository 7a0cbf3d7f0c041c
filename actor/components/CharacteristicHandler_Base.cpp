/*
 * Gives the trait kinds their common tools: reading numbers, building an execute record, running
 * it on the creator and placing listeners that end with the handler. A kind builds its record with
 * MakeInfo and passes it to RunOnCreater, which fills in the position at the time of the run.
 * Listeners come from Guarded and are removed with Key, which must name the same handler and tag.
 * Once m_disposed is set, guarded callbacks and RunOnCreater do nothing.
 */
#include "actor/components/CharacteristicHandler_Base.h"

#include "actor/events/ActorHandler_Event.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "data/items/Slot_Handler_Armor.h"

namespace Quor {
namespace {

// Its address is the key of the tick listener; the value is not read.
constexpr char kTickTag = 0;

}  // namespace

void CharacteristicHandler_Base::Dispose() {
    UnsubscribeTick();
    m_disposed = true;
}

float CharacteristicHandler_Base::Number(const Tools::ValueHelper::CommonValue& value) const {
    return value.Get_Value(nullptr, m_slot_handler_armor);
}

ExecuteInfo::Info CharacteristicHandler_Base::MakeInfo() const {
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCharacteristic);
    info.m_container_execute = m_data_characteristic->m_container_execute.get();
    info.m_slot_handler_armor = m_slot_handler_armor;
    info.m_characteristicHandler = const_cast<CharacteristicHandler_Base*>(this);
    return info;
}

void CharacteristicHandler_Base::RunOnCreater(ExecuteInfo::Info& info) {
    if (m_disposed) return;
    Controller_Base* creater = Creater();
    if (creater == nullptr) return;
    // Written at each call, so a record that a kind keeps and uses again aims at where the creator
    // stands now.
    info.m_memoryPosition = creater->Position();
    ActorToCombat::Get().ExecuteAuto(*m_owner, creater, info);
}

Tools::Listener<> CharacteristicHandler_Base::Guarded(const void* tag,
                                                      void (CharacteristicHandler_Base::*action)()) {
    // This needs a handler already owned by a shared_ptr. Called from a constructor, it would
    // yield an empty reference and a listener that does nothing.
    std::weak_ptr<CharacteristicHandler_Base> weak = weak_from_this();
    return Tools::Listener<>::Keyed(this, tag, [weak, action] {
        // The handler stays alive while its callback runs, even if the run clears its owner.
        if (std::shared_ptr<CharacteristicHandler_Base> self = weak.lock()) {
            // Being alive is not enough: a handler may have been disposed while something still
            // holds it.
            if (!self->m_disposed) ((*self).*action)();
        }
    });
}

Tools::Listener<> CharacteristicHandler_Base::Key(const CharacteristicHandler_Base* self, const void* tag) {
    // The empty action is not meant to run; this listener serves just to be matched by its key.
    return Tools::Listener<>::Keyed(self, tag, [] {});
}

void CharacteristicHandler_Base::SubscribeTick() {
    // The flag makes a second call harmless, so one handler has at most one tick listener.
    if (m_ticking) return;
    m_ticking = true;
    m_owner->m_actorHandler_event->_onTick_characteristic.AddListener_NonPersistent(
        Guarded(&kTickTag, &CharacteristicHandler_Base::OnTick));
}

void CharacteristicHandler_Base::UnsubscribeTick() {
    if (!m_ticking) return;
    m_ticking = false;
    m_owner->m_actorHandler_event->_onTick_characteristic.RemoveListener_NonPersistent(Key(this, &kTickTag));
}

}  // namespace Quor
