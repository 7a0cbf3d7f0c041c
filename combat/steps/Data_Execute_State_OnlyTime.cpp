/*
 * Evaluates the time formula once for a living target and hands the result to ApplyToKinds with
 * the target's timed-state manager.
 */
#include "combat/steps/Data_Execute_State_OnlyTime.h"

#include "actor/unit/Controller_Base.h"
#include "combat/states/StateManager_OnlyTime.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {

void Data_Execute_State_OnlyTime::Item::Read(engine::JsonReader& r) {
    r.Field("m_stateType", m_stateType);
}

void Data_Execute_State_OnlyTime::ItemRandom::Read(engine::JsonReader& r) {
    Item::Read(r);
    r.Field("m_priority", m_priority);
}

void Data_Execute_State_OnlyTime::Read(engine::JsonReader& r) {
    Data_Execute_State_Base::Read(r);
    r.Field("m_valueChangeType_time", m_valueChangeType_time);
    r.Field("m_container_formula_time", m_container_formula_time);
    r.Field("m_list_itemRandom", m_list_itemRandom);
    r.Field("m_list_item", m_list_item);
}

void Data_Execute_State_OnlyTime::Do(Controller_Base& source, Controller_Base* target,
                                     ExecuteInfo::Info& info) const {
    if (target == nullptr || !target->Alive()) return;
    float time = 0;
    // The formula runs for every operation, though a removal ends the kinds without using the
    // amount.
    Data::FormulaHelper::GetContainerResult(m_container_formula_time, &source, target, info, time);
    StateManager_OnlyTime* manager = StateManager_OnlyTime::Of(*target);
    if (manager == nullptr) return;
    // The pick does not take its kind out of the fixed list, so a kind present in both is applied
    // twice. With priorities 1 and 3, a draw of 0.5 picks the first item and a draw of 2 the
    // second.
    ApplyToKinds(*manager, source, info, m_valueChangeType_time, time, m_list_itemRandom, m_list_item);
}

}  // namespace Quor
