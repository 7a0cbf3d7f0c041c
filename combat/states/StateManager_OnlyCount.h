// A unit's stack states: one handler per kind of Enum_State::OnlyCountType, keyed by kind only, so gains
// from several sources add up in one handler. The table itself, its walks and its emptying are
// StateManager_Kinds, shared with the timed manager; this class adds the stack gains and removals, the gates
// and the stack queries.
#pragma once

#include <cstdint>

#include "actor/components/Enum_State.h"
#include "actor/events/ExecuteInfo.h"
#include "combat/states/StateHandler_OnlyCount.h"
#include "combat/states/StateManager_Kinds.h"
#include "data/rules/ValueChanger.h"

namespace Quor {

class Controller_Base;

class StateManager_OnlyCount final
    : public StateManager_Kinds<StateHandler_OnlyCount, Enum_State::OnlyCountType, 7> {
  public:
    explicit StateManager_OnlyCount(Controller_Base* owner) : StateManager_Kinds(owner) {}
    ~StateManager_OnlyCount() override;

    // The unit's stack manager, or null when its state component holds none of this class.
    static StateManager_OnlyCount* Of(const Controller_Base& owner);

    // Gains stacks up to the target of `changeType` (Set: count, Plus: current + count, Multiple: current ×
    // count) when it is above the current stacks and the gates let it through. A kind or change type
    // outside the listed values raises Data::NotImplementedError.
    void Add(Controller_Base* source, const ExecuteInfo::Info& info, Kind kind, ChangeType changeType,
             float count);
    // Lowers the stacks to the target (same change types) when 0 < target < current; never ends the state.
    void Remove(Kind kind, ChangeType changeType, float count);
    // Spends one stack of 屏障, 净化 or 抵御: true when there was one. Another kind raises
    // Data::NotImplementedError "State type cannot match,the type is <member>.".
    bool UseState(Kind kind);
    // The stacks of an active kind, else 0 (also for a value that is not one kind).
    int GetCount(Kind kind) const;
    // 中毒 or 出血: the damage still to come, 0 while absent or inactive. Another kind raises as UseState.
    float GetRemainDamage(Kind kind);
    // Ends each active stack state whose kind is in `onlyCountFilter` and whose polarity `stateType` selects.
    bool RemoveSelected(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                        std::uint8_t) override {
        return RemoveSelectedBy(stateType, onlyCountFilter);
    }
    int CountSelected(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                      std::uint8_t) const override {
        return CountSelectedBy(stateType, onlyCountFilter);
    }
    bool RemoveSelectedAt(Enum_State::StateType stateType, std::uint8_t onlyCountFilter, std::uint8_t,
                          int index) override {
        return RemoveSelectedAtBy(stateType, onlyCountFilter, index);
    }

  private:
    // Takes the kind's handler into the table, made on first use.
    StateHandler_OnlyCount& Create(Kind kind);
    bool RefusedByGates(Controller_Base* source, const ExecuteInfo::Info& info, Kind kind);
};

}  // namespace Quor
