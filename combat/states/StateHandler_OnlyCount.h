// A stack state: a kind of Enum_State::OnlyCountType with a whole number of stacks and no upper limit.
//
// A gain (Add, called by StateManager_OnlyCount once the gates have passed) raises the gain's four
// value-change events on the owner and the source, which may change the number added, activates the state,
// adds the number rounded up, lets the kind react (OnEventAdd), then raises the four execute events (none
// when the gain comes from an event-triggered state's run) and writes the two statistics. Removal lowers the
// stacks; the state ends when none is left, or at once with RemoveAll (the end event 336 for the positive
// kinds, 337 for poison and bleed). The seven kinds are in StateHandler_OnlyCount_Kinds.h. A handler is
// joined to its owner (Attach) each time its manager takes it into its table and left (Detach) when the
// manager empties it; the timed kinds tick on the owner's state tick in between. Main thread only.
#pragma once

#include <memory>

#include "actor/components/Enum_State.h"
#include "actor/events/ExecuteInfo.h"
#include "combat/states/StateHandler_Base.h"

namespace engine {
class Sprite;
}

namespace Quor {

class StateHandler_OnlyCount : public StateHandler_Base {
  public:
    StateHandler_OnlyCount(Controller_Base* owner, Enum_State::OnlyCountType stateType,
                           StateProperty stateProperty)
        : StateHandler_Base(owner, stateProperty), m_stateType(stateType) {}

    // The gain of `addCount` stacks given by `source` (may be null) in the run of `info`.
    void Add(Controller_Base* source, const ExecuteInfo::Info& info, float addCount);
    // Takes `removeCount` rounded up (at least 0) stacks; ends the state when that takes them all. Nothing
    // while inactive.
    void Remove(float removeCount);
    void RemoveAll() override;

    // The current stacks; 0 while inactive.
    int Count() const { return m_count; }
    // The kind's picture in the battle UI atlas, named after the kind.
    std::shared_ptr<engine::Sprite> StateSprite() const;

    // Joins the owner's ticks (the timed kinds); called when the manager takes the handler into its table,
    // and again harmlessly before each gain.
    virtual void Attach() {}
    // Leaves them; called when the manager empties its table.
    virtual void Detach() {}

    const Enum_State::OnlyCountType m_stateType;

  protected:
    void OnEvent_Active() override {}
    void OnEvent_Deactive() override {}
    // The kind's reaction to a gain.
    virtual void OnEventAdd(Controller_Base* source, const ExecuteInfo::Info& info) = 0;
    // The kind's work on each state tick of its owner.
    virtual void OnTick() = 0;

  private:
    void ShowCount();
    int m_count = 0;
};

}  // namespace Quor
