// A unit's timed states: one handler per kind of Enum_State::OnlyTimeType, keyed by kind only, so gains from
// several sources add up in one handler.
//
// Built like the stack manager: a fixed slot per kind plus a mask of the kinds in the table. A handler is
// made on the kind's first accepted gain and kept for the unit's whole existence; emptying the table
// (Clear) ends each state and takes the handler out of the table (it leaves the owner's state tick), so a
// handler is never freed while one of its own operations runs and walks go by slot index, safe against end
// listeners that gain or end states of this manager meanwhile. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/components/Enum_State.h"
#include "actor/events/ExecuteInfo.h"
#include "combat/states/StateHandler_OnlyTime.h"
#include "data/rules/ValueChanger.h"

namespace Quor {

class Controller_Base;

class StateManager_OnlyTime final : public ActorHandler_State::Manager {
  public:
    using Kind = Enum_State::OnlyTimeType;
    using ChangeType = Data::ValueChanger::ChangeType;
    static constexpr int kKindCount = 8;

    explicit StateManager_OnlyTime(Controller_Base* owner) : m_owner(owner) {}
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
    // Ends the kind's state, if the kind has a handler.
    void RemoveAll(Kind kind);
    // Remaining seconds of the kind; 0 without a handler or while it is inactive.
    float GetTime(Kind kind) const;
    // The kind's handler in the table (null when the kind has none or it is not a T).
    template <class T>
    bool TryGetHandler(Kind kind, T*& handler) const {
        handler = nullptr;
        StateHandler_OnlyTime* entry = Entry(kind);
        if (entry == nullptr) return false;
        handler = dynamic_cast<T*>(entry);
        return true;
    }
    // Ends every timed state in kind order and empties the table.
    void Clear() override;
    bool RemoveSelected(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                        std::uint8_t onlyTimeFilter) override;
    int CountSelected(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                      std::uint8_t onlyTimeFilter) const override;
    bool RemoveSelectedAt(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                          std::uint8_t onlyTimeFilter, int index) override;

    // The handlers in the table, in kind order (null for a kind not held).
    StateHandler_OnlyTime* EntryAt(int index) const {
        return (m_present & (1u << index)) != 0 ? m_handlers[index].get() : nullptr;
    }

    Controller_Base* const m_owner;

  private:
    // The active states whose kind is in `filter` and whose polarity `stateType` selects, in kind order.
    std::vector<StateHandler_OnlyTime*> Selected(Enum_State::StateType stateType, std::uint8_t filter) const;
    StateHandler_OnlyTime* Entry(Kind kind) const;
    StateHandler_OnlyTime& Create(Kind kind);
    bool RefusedByGates(Controller_Base* source, const ExecuteInfo::Info& info, Kind kind);

    std::array<std::unique_ptr<StateHandler_OnlyTime>, kKindCount> m_handlers;
    std::uint8_t m_present = 0;
};

}  // namespace Quor
