/*
 * Changes the states of a live target and, if that worked, runs a follow-up list on it. Operation
 * guards the target and calls Apply, whose bool is the only link between the two halves: false
 * means nothing was done and the list is skipped. Apply hands removals to the target's state
 * component, ticks to its damage-over-time handler and a passed-on state to the manager that
 * matches the state's class. The run record supplies both that state and the amount it gained.
 */
#include "combat/steps/Data_SpecialOperation_State.h"

#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/states/StateHandler_OnlyCount_Kinds.h"
#include "combat/states/StateHandler_OnlyTime.h"
#include "combat/states/StateHandler_Property.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "combat/states/StateManager_OnlyTime.h"
#include "combat/states/StateManager_Property.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {
namespace {

using StateType = Enum_State::StateType;

// True when the two share at least one bit, so a flag of value 0 never matches.
bool Has(StateType set, StateType flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

}  // namespace

void Data_SpecialOperation_State::Read(engine::JsonReader& r) {
    r.Field("m_operationType", m_operationType);
    r.Field("m_stateType", m_stateType);
    r.Field("m_stateType_onlyCount", m_stateType_onlyCount);
    r.Field("m_stateType_onlyTime", m_stateType_onlyTime);
    r.Field("m_valueChangeType", m_valueChangeType);
    r.Field("m_container_formula", m_container_formula);
    r.Field("m_container_execute", m_container_execute);
}

// Returns whether the operation took effect. It works on the caller's own record, while the
// follow-up list later gets a copy.
bool Data_SpecialOperation_State::Apply(Controller_Base& source, Controller_Base& target,
                                        ExecuteInfo::Info& info) const {
    using O = OperationType;
    switch (m_operationType) {
        case O::移除所有状态:
            return target.m_actorHandler_state != nullptr &&
                   target.m_actorHandler_state->Remove_All(m_stateType, m_stateType_onlyCount,
                                                           m_stateType_onlyTime);
        case O::移除随机状态:
            return target.m_actorHandler_state != nullptr &&
                   target.m_actorHandler_state->Remove_Random(m_stateType, m_stateType_onlyCount,
                                                              m_stateType_onlyTime);
        // Both ticks share one path and differ only in the stack kind looked up. A target without
        // a stack manager, without that handler or with an inactive one returns false and deals
        // nothing.
        case O::触发一次中毒伤害:
        case O::触发一次出血伤害: {
            StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(target);
            const auto kind = m_operationType == O::触发一次中毒伤害 ? Enum_State::OnlyCountType::中毒
                                                                     : Enum_State::OnlyCountType::出血;
            StateHandler_OnlyCount_Dot* dot = nullptr;
            if (stacks == nullptr || !stacks->TryGetHandler(kind, dot) || dot == nullptr || !dot->Active())
                return false;
            dot->TakeDamage();
            return true;
        }
        case O::将新增的状态施加给目标: {
            float formula = 0;
            // The formula is evaluated before the state is tested, so it runs even when the record
            // carries no state.
            Data::FormulaHelper::GetContainerResult(m_container_formula, &source, &target, info, formula);
            if (info.m_state == nullptr) return false;
            // An empty amount counts as 0: Plus then gives the formula alone and Multiple gives 0.
            const float gained = info.m_float.value_or(0.0f);
            float value = formula;
            // With 3 gained and a formula of 2, Set gives 2, Plus 5 and Multiple 6.
            switch (m_valueChangeType) {
                case Data::ValueChanger::ChangeType::Set:
                    break;
                case Data::ValueChanger::ChangeType::Plus:
                    value = gained + formula;
                    break;
                case Data::ValueChanger::ChangeType::Multiple:
                    value = gained * formula;
                    break;
            }
            // The state's class and the selected flags must both agree. A stack state without 层数类
            // selected fails this test, and if no later branch accepts it the result is false.
            const auto* stack = dynamic_cast<const StateHandler_OnlyCount*>(info.m_state);
            if (stack != nullptr && Has(m_stateType, StateType::关键词) &&
                Has(m_stateType, StateType::层数类)) {
                StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(target);
                if (stacks == nullptr) return false;
                // Always Plus here: m_valueChangeType has already shaped the value, which is then
                // added to whatever the target holds. The kind comes from the state itself, not
                // from the m_stateType_onlyCount mask.
                stacks->Add(&source, info, stack->m_stateType, Data::ValueChanger::ChangeType::Plus, value);
                return true;
            }
            const auto* timed = dynamic_cast<const StateHandler_OnlyTime*>(info.m_state);
            if (timed != nullptr && Has(m_stateType, StateType::关键词) &&
                Has(m_stateType, StateType::持续时间类)) {
                StateManager_OnlyTime* times = StateManager_OnlyTime::Of(target);
                if (times == nullptr) return false;
                times->Add(&source, info, timed->m_stateType, Data::ValueChanger::ChangeType::Plus, value);
                return true;
            }
            const auto* property = dynamic_cast<const StateHandler_Property*>(info.m_state);
            if (property != nullptr && Has(m_stateType, StateType::非关键词) &&
                Has(m_stateType, StateType::持续时间类)) {
                StateManager_Property* properties = StateManager_Property::Of(target);
                if (properties == nullptr) return false;
                // The computed value is passed on its own, while the count and the value per stack
                // are taken unchanged from the original state.
                properties->Add(&source, property->m_step, property->m_data_state_property, info, value,
                                property->Count(), property->PropValue());
                return true;
            }
            return false;
        }
    }
    // Reached only by an operation type outside the enum, since every case above returns.
    ThrowTypeCannotMatch(static_cast<int>(m_operationType));
}

void Data_SpecialOperation_State::Operation(Controller_Base& source, Controller_Base* target,
                                            const Data_Execute_SpecialOperation&,
                                            ExecuteInfo::Info& info) const {
    if (target == nullptr || !target->Alive()) return;
    if (!Apply(source, *target, info)) return;
    ExecuteInfo::Info copy(info);
    copy.m_container_execute = &m_container_execute;
    // Read after Apply, so the aim point is where the target stands once the operation is done.
    copy.m_memoryPosition = target->Position();
    ExecuteHelper::Auto(source, target, copy);
}

}  // namespace Quor
