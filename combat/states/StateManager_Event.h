// A unit's event-triggered states, one manager per kind of definition: StateManager_Event_ValueChange holds
// the value-change states, StateManager_Event_Execute the execute states.
//
// Both keep a handler per (source unit, definition), so each source has its own state of a definition. The
// first handler of a source subscribes to that source's disposal, which ends the source's states and takes
// its whole entry out; a later gain from the same source re-activates an ended handler while its entry is
// there. A gain passes no gate (its time is at least 0.1 s, its count at least 1) and plays the one-shot
// effect of the state's polarity on the owner. Clear ends every state and empties the table (and leaves the
// sources' disposal events). Main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"
#include "combat/states/StateHandler_Event.h"
#include "foundation/tools/TripleDictionary.h"

namespace Quor {

class Controller_Base;

class StateManager_Event_Base : public ActorHandler_State::Manager {
  public:
    explicit StateManager_Event_Base(Controller_Base* owner) : m_owner(owner) {}
    ~StateManager_Event_Base() override;

    // Finds or makes the state of (source, record) and gains (max(time, 0.1), max(count, 1)), then plays the
    // effect of its polarity; a polarity outside the three raises Data::NotImplementedError after the gain.
    // A null source gains nothing.
    void Add(Controller_Base* source, const Data_Execute_State_Event& step,
             const Data_State_Event_Base& record, const ExecuteInfo::Info& info, float time, float count);
    // Takes max(count, 1) stacks of an active state of the pair.
    void RemoveCount(Controller_Base* source, const Data_State_Event_Base& record, float count);
    // Ends the pair's state, if there is one.
    void RemoveAll(Controller_Base* source, const Data_State_Event_Base& record);
    // The pair's handler (active or not), or null.
    StateHandler_Event* TryGetHandler(Controller_Base* source, const Data_State_Event_Base& record) const;
    // Every handler in table order (sources in order of their first gain).
    template <typename F>
    void Foreach(F&& action) const {
        m_tripleDictionary.Foreach(
            [&](Controller_Base*, const Data_State_Event_Base*,
                const std::shared_ptr<StateHandler_Event>& handler) { action(*handler); });
    }
    void Clear() override;
    // Ends each active state whose polarity `stateType` selects (the kind filters do not apply here).
    bool RemoveSelected(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                        std::uint8_t onlyTimeFilter) override;
    int CountSelected(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                      std::uint8_t onlyTimeFilter) const override;
    bool RemoveSelectedAt(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                          std::uint8_t onlyTimeFilter, int index) override;

    Controller_Base* const m_owner;

  private:
    // The selected states in table order, held: ending one may drop entries of the table.
    std::vector<std::shared_ptr<StateHandler_Event>> Selected(Enum_State::StateType stateType) const;
    void OnSourceDispose(Controller_Base* source);
    void LeaveSource(Controller_Base* source);

    Tools::TripleDictionary<Controller_Base*, const Data_State_Event_Base*,
                            std::shared_ptr<StateHandler_Event>>
        m_tripleDictionary;
    // The sources subscribed to, each as it was when it first gave a state (its object, while it exists).
    std::map<Controller_Base*, ActorHandle> m_sources;
};

class StateManager_Event_ValueChange final : public StateManager_Event_Base {
  public:
    using StateManager_Event_Base::StateManager_Event_Base;
    // The unit's manager, or null when its state component holds none of this class.
    static StateManager_Event_ValueChange* Of(const Controller_Base& owner);
};

class StateManager_Event_Execute final : public StateManager_Event_Base {
  public:
    using StateManager_Event_Base::StateManager_Event_Base;
    static StateManager_Event_Execute* Of(const Controller_Base& owner);
};

}  // namespace Quor
