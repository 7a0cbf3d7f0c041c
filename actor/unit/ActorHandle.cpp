/*
 * Ties a unit to the life generation it had when the handle was made; Get tests object, life and
 * generation afresh on each call.
 */
#include "actor/unit/ActorHandle.h"

#include "actor/unit/Controller_Base.h"

namespace Quor {

ActorHandle::ActorHandle(Controller_Base* unit)
    : m_unit(unit), m_generation(unit != nullptr ? unit->LifeGeneration() : 0) {}

Controller_Base* ActorHandle::Get() const {
    Controller_Base* unit = m_unit.get();
    if (unit == nullptr || !unit->Alive() || unit->LifeGeneration() != m_generation) return nullptr;
    return unit;
}

}  // namespace Quor
