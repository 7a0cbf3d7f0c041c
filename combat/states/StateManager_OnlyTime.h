// A unit's timed states: one handler per kind of Enum_State::OnlyTimeType, keyed by kind only, so gains from
// several sources add up in one handler. The table itself, its walks and its emptying are StateManager_Kinds,
// shared with the stack manager; this class adds the time gains and removals, the gates and the time query.
#pragma once

#include <cstdint>

#include "actor/components/Enum_State.h"
#include "actor/events/ExecuteInfo.h"
#include "combat/states/StateHandler_OnlyTime.h"
#include "combat/states/StateManager_Kinds.h"
#include "data/rules/ValueChanger.h"

namespace Quor {

class Controller_Base;

class StateManager_OnlyTime final
    : public StateManager_Kinds<StateHandler_OnlyTime, Enum_State::OnlyTimeType, 8> {
  public:
    explicit StateManager_OnlyTime(Controller_Base* owner) : StateManager_Kinds(owner) {}
    ~StateManager_OnlyTime() override;

    // The unit's timed manager, or null when its state component holds none of this class.
    static StateManager_OnlyTime* Of(const Controller_Base& owner);

    // Gains time up to the target of `changeType` (Set: time, Plus: current + time, Multiple: current ×
    // time) when it is above the remaining time and the gates let it through. A kind or change type outside
    // the listed values raises Data::NotImplementedError.
    void Add(Controller_Base* source, const ExecuteInfo::Info& info, Kind kind, ChangeType changeType,
             float time);
    // Shortens the remaining time to the target (same change types) when 0 < target < remaining; never
    // lengthens and never ends the state; TotalTime stays.
    void Remove(Kind kind, ChangeType changeType, float time);
    // Remaining seconds of the kind; 0 without a handler or while it is inactive.
    float GetTime(Kind kind) const;
    // Ends each active timed state whose kind is in `onlyTimeFilter` and whose polarity `stateType` selects.
    bool RemoveSelected(Enum_State::StateType stateType, std::uint8_t, std::uint8_t onlyTimeFilter) override {
        return RemoveSelectedBy(stateType, onlyTimeFilter);
    }
    int CountSelected(Enum_State::StateType stateType, std::uint8_t,
                      std::uint8_t onlyTimeFilter) const override {
        return CountSelectedBy(stateType, onlyTimeFilter);
    }
    bool RemoveSelectedAt(Enum_State::StateType stateType, std::uint8_t, std::uint8_t onlyTimeFilter,
                          int index) override {
        return RemoveSelectedAtBy(stateType, onlyTimeFilter, index);
    }

  private:
    // Takes the kind's handler into the table, made on first use.
    StateHandler_OnlyTime& Create(Kind kind);
    bool RefusedByGates(Controller_Base* source, const ExecuteInfo::Info& info, Kind kind);
};

}  // namespace Quor
