// A unit's stack states: one handler per kind of Enum_State::OnlyCountType, keyed by kind only, so gains
// from several sources add up in one handler.
//
// The table is a fixed slot per kind plus a mask of the kinds it holds. A handler object is made on the
// kind's first accepted gain and then kept by the manager for the unit's whole existence: emptying the
// table (Clear) ends each state and takes the handler out of the table (it leaves the owner's ticks), but
// the object stays, so a handler is never freed while one of its own operations is still running (a poison
// tick that kills its owner clears this very manager) and a later gain takes the same object back in. Walks
// go by slot index, so listeners of the end events may gain or end states of this manager while it is being
// walked. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/components/Enum_State.h"
#include "actor/events/ExecuteInfo.h"
#include "combat/states/StateHandler_OnlyCount.h"
#include "data/rules/ValueChanger.h"

namespace Quor {

class Controller_Base;

class StateManager_OnlyCount final : public ActorHandler_State::Manager {
  public:
    using Kind = Enum_State::OnlyCountType;
    using ChangeType = Data::ValueChanger::ChangeType;
    static constexpr int kKindCount = 7;

    explicit StateManager_OnlyCount(Controller_Base* owner) : m_owner(owner) {}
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
    // Ends the kind's state, if the kind has a handler.
    void RemoveAll(Kind kind);
    // Spends one stack of 屏障, 净化 or 抵御: true when there was one. Another kind raises
    // Data::NotImplementedError "State type cannot match,the type is <member>.".
    bool UseState(Kind kind);
    // The stacks of an active kind, else 0 (also for a value that is not one kind).
    int GetCount(Kind kind) const;
    // 中毒 or 出血: the damage still to come, 0 while absent or inactive. Another kind raises as UseState.
    float GetRemainDamage(Kind kind);
    // The kind's handler in the table (null when the kind has none or it is not a T).
    template <class T>
    bool TryGetHandler(Kind kind, T*& handler) const {
        handler = nullptr;
        StateHandler_OnlyCount* entry = Entry(kind);
        if (entry == nullptr) return false;
        handler = dynamic_cast<T*>(entry);
        return true;
    }
    // Ends every stack state in kind order and empties the table.
    void Clear() override;
    // Ends each active stack state whose kind is in `onlyCountFilter` and whose polarity `stateType` selects.
    bool RemoveSelected(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                        std::uint8_t onlyTimeFilter) override;
    int CountSelected(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                      std::uint8_t onlyTimeFilter) const override;
    bool RemoveSelectedAt(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                          std::uint8_t onlyTimeFilter, int index) override;

    // The handlers in the table, in kind order (null for a kind not held).
    StateHandler_OnlyCount* EntryAt(int index) const {
        return (m_present & (1u << index)) != 0 ? m_handlers[index].get() : nullptr;
    }

    Controller_Base* const m_owner;

  private:
    // The active states whose kind is in `filter` and whose polarity `stateType` selects, in kind order.
    std::vector<StateHandler_OnlyCount*> Selected(Enum_State::StateType stateType, std::uint8_t filter) const;
    StateHandler_OnlyCount* Entry(Kind kind) const;
    // Takes the kind's handler into the table, made on first use.
    StateHandler_OnlyCount& Create(Kind kind);
    bool RefusedByGates(Controller_Base* source, const ExecuteInfo::Info& info, Kind kind);

    std::array<std::unique_ptr<StateHandler_OnlyCount>, kKindCount> m_handlers;
    std::uint8_t m_present = 0;
};

}  // namespace Quor
