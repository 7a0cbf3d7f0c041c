/*
 * Carries out one direct change to a unit, chosen by the operation type. The health and energy
 * cases evaluate the formula, write the new figure to the target and leave the amount in the
 * source's memory of the calling step. Killing and removing go through the target's event
 * component, traits go to the target's trait component or the group pool, and monsters are
 * requested from the battle side.
 */
#include "combat/steps/Data_SpecialOperation_Actor.h"

#include <algorithm>

#include "actor/components/ActorHandler_Characteristic.h"
#include "actor/components/CharacteristicHandler_Base.h"
#include "actor/components/Pool_Characteristic.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/steps/Data_Execute_SpecialOperation.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {
namespace {

// The trait a chain of handed-over traits started from, when the running execute comes from a trait.
const Data_Characteristic_Base* RootOf(const ExecuteInfo::Info& info) {
    // A run that no trait started has no root, and null is passed on in that case.
    return info.m_characteristicHandler != nullptr ? info.m_characteristicHandler->m_data_characteristic_root
                                                   : nullptr;
}

}  // namespace

void Data_SpecialOperation_Actor::Read(engine::JsonReader& r) {
    r.Field("m_operationType", m_operationType);
    r.Field("m_container_formula", m_container_formula);
    r.Field("m_data_check_target", m_data_check_target);
    r.Field("m_data_characteristic", m_data_characteristic);
}

void Data_SpecialOperation_Actor::Operation(Controller_Base& source, Controller_Base* target,
                                            const Data_Execute_SpecialOperation& data_execute,
                                            ExecuteInfo::Info& info) const {
    using O = OperationType;
    // Keyed by the calling step, not by this record. The trait, kill, removal and monster cases
    // leave the entry's value as it was.
    ExecuteInfo::ExecuteResult& result = source.m_actorHandler_event->Get_MemoryExecute(&data_execute);
    const bool live = target != nullptr && target->Alive();
    // Evaluated on demand, so operations without an amount never run the formula.
    auto amount = [&] {
        float value = 0;
        Data::FormulaHelper::GetContainerResult(m_container_formula, &source, target, info, value);
        return value;
    };
    switch (m_operationType) {
        case O::消耗目标生命值: {
            if (!live) {
                result.m_executeValue = 0;
                return;
            }
            // With 30 health and an amount of 50, min gives 29 and the target is left at 1. Below
            // 1 health the limit is negative, and the outer max turns it into 0, so the target is
            // not healed by accident.
            const float current = target->CurrentHealth();
            // At most down to 1 health; a negative amount takes nothing.
            const float value = std::max(0.0f, std::min(amount(), current - 1.0f));
            target->set_CurrentHealth(current - value);
            result.m_executeValue = value;
            return;
        }
        case O::恢复目标生命值:
        case O::消耗目标能量值:
        case O::恢复目标能量值: {
            if (!live) {
                result.m_executeValue = 0;
                return;
            }
            // These three operations move at least 1: an amount of 0.3 or -5 becomes 1.
            const float value = std::max(amount(), 1.0f);
            if (m_operationType == O::恢复目标生命值) {
                target->set_CurrentHealth(target->CurrentHealth() + value);
            } else if (m_operationType == O::消耗目标能量值) {
                target->set_CurrentEnergy(target->CurrentEnergy() - value);
            } else {
                target->set_CurrentEnergy(target->CurrentEnergy() + value);
            }
            result.m_executeValue = value;
            return;
        }
        // Killing and removing ask only for a non-null target, without the live test that the
        // health and energy cases make.
        case O::杀死目标:
            if (target != nullptr) target->m_actorHandler_event->ToDeath();
            return;
        case O::移除目标:
            if (target != nullptr) target->m_actorHandler_event->ToRecycle();
            return;
        case O::为目标添加特性:
            if (target == nullptr) return;
            target->m_actorHandler_characteristic->CreateHandler(&source, m_data_characteristic.Get().get(),
                                                                 RootOf(info), info.m_slot_handler_armor);
            return;
        case O::为群体添加特性:
            // The target check travels with the item, since the group is not resolved here.
            Pool_Characteristic::Register(
                Pool_Characteristic::Item(&source, m_data_characteristic.Get().get(), RootOf(info),
                                          m_data_check_target.Get().get(), info.m_slot_handler_armor));
            return;
        // An amount of zero or less spawns nothing.
        case O::生产怪物:
            // One monster per whole or started unit of the amount (2.5 spawns 3).
            for (float n = amount(); n > 0; n -= 1) CombatToBattle::Get().AddMonster_Characteristic();
            return;
    }
    // Each case returns, so this is reached only by a type value outside the enumeration.
    ThrowTypeCannotMatch(static_cast<int>(m_operationType));
}

}  // namespace Quor
