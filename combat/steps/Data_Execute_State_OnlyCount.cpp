/*
 * Evaluates the count formula once for a living target and lets ApplyToKinds use that amount on
 * the target's stack manager, for the random pick and then the fixed kinds.
 */
#include "combat/steps/Data_Execute_State_OnlyCount.h"

#include "actor/unit/Controller_Base.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {

void Data_Execute_State_OnlyCount::Item::Read(engine::JsonReader& r) {
    r.Field("m_stateType", m_stateType);
}

void Data_Execute_State_OnlyCount::ItemRandom::Read(engine::JsonReader& r) {
    // Read is not virtual, so the inherited kind has to be read by this explicit call.
    Item::Read(r);
    r.Field("m_priority", m_priority);
}

void Data_Execute_State_OnlyCount::Read(engine::JsonReader& r) {
    Data_Execute_State_Base::Read(r);
    r.Field("m_valueChangeType_count", m_valueChangeType_count);
    r.Field("m_container_formula_count", m_container_formula_count);
    r.Field("m_list_itemRandom", m_list_itemRandom);
    r.Field("m_list_item", m_list_item);
}

void Data_Execute_State_OnlyCount::Do(Controller_Base& source, Controller_Base* target,
                                      ExecuteInfo::Info& info) const {
    if (target == nullptr || !target->Alive()) return;
    float count = 0;
    // The result goes on unrounded: 2.5 reaches the manager as 2.5, whereas the event and note
    // steps round up first.
    Data::FormulaHelper::GetContainerResult(m_container_formula_count, &source, target, info, count);
    StateManager_OnlyCount* manager = StateManager_OnlyCount::Of(*target);
    if (manager == nullptr) return;
    ApplyToKinds(*manager, source, info, m_valueChangeType_count, count, m_list_itemRandom, m_list_item);
}

}  // namespace Quor
