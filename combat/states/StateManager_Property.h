// A unit's property states, one handler per (giving unit, Data_State_Property): the same buff from two
// sources stacks as two states, and a source's disposal ends its own states only.
//
// The table holds its entries in order of first gain; each entry keeps its source as an ActorHandle (the
// life it gave in) and listens to that unit's disposal, which removes every entry of the unit and ends
// their states. An entry taken out of the table stays allocated, marked, until the owner's next state tick
// frees it at the top of the manager's tick, where no operation of this manager and no disposal is under
// way; so the walks (by index) and the listeners of a disposal being raised never meet a freed entry,
// whatever the end listeners gain, end or dispose meanwhile. One tick listener of the manager counts down
// the handlers that have time. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"
#include "combat/states/StateHandler_Property.h"

namespace Quor {

class Controller_Base;
class Data_State_Property;

class StateManager_Property final : public ActorHandler_State::Manager {
  public:
    explicit StateManager_Property(Controller_Base* owner) : m_owner(owner) {}
    ~StateManager_Property() override;

    // The unit's property manager, or null when its state component holds none of this class.
    static StateManager_Property* Of(const Controller_Base& owner);

    // The gain from `source` of `count` stacks of `propValue` each for `time` seconds, by the rules of the
    // giving step, when both are above 0 and the gates let it through; the stacks add to the pair's own and
    // are limited to the step's m_maxCount. A polarity outside the three raises Data::NotImplementedError
    // after the gain.
    void Add(Controller_Base* source, const StateHandler_Property::StepRules& step,
             const Data_State_Property& data, const ExecuteInfo::Info& info, float time, int count,
             float propValue);
    // Takes `removeCount` stacks off the pair's active state (nothing for 0 or less).
    void Remove(Controller_Base* source, const Data_State_Property& data, int removeCount);
    // Ends the pair's state, if it is active.
    void RemoveAll(Controller_Base* source, const Data_State_Property& data);
    // The pair's handler in the table, or null.
    StateHandler_Property* Find(Controller_Base* source, const Data_State_Property& data) const;
    // Ends every state, then empties the table.
    void Clear() override;
    bool RemoveSelected(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                        std::uint8_t onlyTimeFilter) override;
    int CountSelected(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                      std::uint8_t onlyTimeFilter) const override;
    bool RemoveSelectedAt(Enum_State::StateType stateType, std::uint8_t onlyCountFilter,
                          std::uint8_t onlyTimeFilter, int index) override;

    // The handlers in the table, in order of first gain (entries taken out are skipped).
    std::vector<StateHandler_Property*> Handlers() const;

    Controller_Base* const m_owner;

  private:
    struct Entry {
        StateManager_Property* manager;
        ActorHandle source;
        const Data_State_Property* data;
        std::unique_ptr<StateHandler_Property> handler;
        bool listening = false;
        bool removed = false;
        void OnSourceDispose() { manager->OnSourceDispose(source); }
    };

    Entry* FindEntry(const ActorHandle& source, const Data_State_Property& data) const;
    // Takes every entry of the unit out of the table and ends their states.
    void OnSourceDispose(const ActorHandle& source);
    // Takes one entry out of the table (it stops listening; freed at the next tick).
    void TakeOut(Entry& entry);
    void Listen(Entry& entry, bool on);
    void Attach();
    void Detach();
    void OnTick();

    std::vector<std::unique_ptr<Entry>> m_entries;
    bool m_hasTakenOut = false;
};

}  // namespace Quor
