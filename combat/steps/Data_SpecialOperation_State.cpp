#include "combat/steps/Data_SpecialOperation_State.h"

#include <memory>
#include <vector>

#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/states/StateHandler_OnlyCount_Kinds.h"
#include "combat/states/StateManager_Event.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "combat/states/StateSelection.h"
#include "data/formulas/FormulaHelper.h"
#include "engine/core/Random.h"

namespace Quor {
namespace {

using StateType = Enum_State::StateType;

bool Has(StateType set, StateType flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// One selected state; an event state is held, since its entry may be dropped while the selection is walked.
struct Selection {
    StateHandler_Base* handler;
    std::shared_ptr<StateHandler_Event> held;
};

// The active states of the selection, in family order: stack kinds, then the value-change and execute
// event states.
std::vector<Selection> Selected(Controller_Base& owner, StateType stateType,
                                Enum_State::OnlyCountType onlyCount) {
    std::vector<Selection> selected;
    if (Has(stateType, StateType::关键词)) {
        if (const StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner)) {
            for (int index = 0; index < StateManager_OnlyCount::kKindCount; ++index) {
                StateHandler_OnlyCount* handler = stacks->EntryAt(index);
                if (handler == nullptr || !handler->Active()) continue;
                if ((static_cast<unsigned>(handler->m_stateType) & static_cast<unsigned>(onlyCount)) == 0)
                    continue;
                if (StateSelection::Check_StateHandler(stateType, *handler))
                    selected.push_back({handler, nullptr});
            }
        }
    }
    if (Has(stateType, StateType::非关键词)) {
        const StateManager_Event_Base* managers[] = {StateManager_Event_ValueChange::Of(owner),
                                                     StateManager_Event_Execute::Of(owner)};
        for (const StateManager_Event_Base* manager : managers) {
            if (manager == nullptr) continue;
            manager->Foreach([&](StateHandler_Event& handler) {
                if (StateSelection::Check_StateHandler(stateType, handler))
                    selected.push_back({&handler, handler.shared_from_this()});
            });
        }
    }
    return selected;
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

bool Data_SpecialOperation_State::Remove_All(Controller_Base& owner, StateType stateType,
                                             Enum_State::OnlyCountType onlyCount, Enum_State::OnlyTimeType) {
    // Ending a state raises events whose listeners may change the managers: the selection is a copy, and a
    // state already ended by such a listener is passed over. Stack handlers stay in their table while the
    // unit exists; event handlers are kept alive by their managers until those are cleared.
    bool ended = false;
    for (const Selection& selection : Selected(owner, stateType, onlyCount)) {
        if (!selection.handler->Active()) continue;
        selection.handler->RemoveAll();
        ended = true;
    }
    return ended;
}

bool Data_SpecialOperation_State::Remove_Random(Controller_Base& owner, StateType stateType,
                                                Enum_State::OnlyCountType onlyCount,
                                                Enum_State::OnlyTimeType) {
    const std::vector<Selection> selected = Selected(owner, stateType, onlyCount);
    if (selected.empty()) return false;
    selected[engine::Random::Range(0, static_cast<int>(selected.size()))].handler->RemoveAll();
    return true;
}

bool Data_SpecialOperation_State::Apply(Controller_Base& source, Controller_Base& target,
                                        ExecuteInfo::Info& info) const {
    using O = OperationType;
    switch (m_operationType) {
        case O::移除所有状态:
            return Remove_All(target, m_stateType, m_stateType_onlyCount, m_stateType_onlyTime);
        case O::移除随机状态:
            return Remove_Random(target, m_stateType, m_stateType_onlyCount, m_stateType_onlyTime);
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
            Data::FormulaHelper::GetContainerResult(m_container_formula, &source, &target, info, formula);
            if (info.m_state == nullptr) return false;
            const float gained = info.m_float.value_or(0.0f);
            float value = formula;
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
            const auto* stack = dynamic_cast<const StateHandler_OnlyCount*>(info.m_state);
            if (stack != nullptr && Has(m_stateType, StateType::关键词) &&
                Has(m_stateType, StateType::层数类)) {
                StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(target);
                if (stacks == nullptr) return false;
                stacks->Add(&source, info, stack->m_stateType, Data::ValueChanger::ChangeType::Plus, value);
                return true;
            }
            // Timed and property states are copied once their families are part of the game.
            return false;
        }
    }
    ThrowTypeCannotMatch(static_cast<int>(m_operationType));
}

void Data_SpecialOperation_State::Operation(Controller_Base& source, Controller_Base* target,
                                            const Data_Execute_SpecialOperation&,
                                            ExecuteInfo::Info& info) const {
    if (target == nullptr || !target->Alive()) return;
    if (!Apply(source, *target, info)) return;
    ExecuteInfo::Info copy(info);
    copy.m_container_execute = &m_container_execute;
    copy.m_memoryPosition = target->Position();
    ExecuteHelper::Auto(source, target, copy);
}

}  // namespace Quor
