// A timed state: a kind of Enum_State::OnlyTimeType with a remaining time and the total time added since it
// began.
//
// A gain (Add, called by StateManager_OnlyTime once the gates have passed) first lets the kind react
// (OnEventAdd: the control text, the taunt or charm source, the invincibility effect; on every gain, also
// when the state is only lengthened), shortens a control gain by the owner's toughness, raises the four
// value-change events on the owner and the source, which may change the time added, activates the state and
// adds the time, then raises the four execute events (none when an event-triggered state's run gave it).
// Removal only shortens; the state ends when its time runs out on the owner's state tick, or at once with
// RemoveAll (end event 336 for invincibility and super armour, 338 for the control kinds). The eight kinds
// are in StateHandler_OnlyTime_Kinds.h. Like the stack kinds, a handler joins its owner's state tick
// (Attach) when its manager takes it into its table and before each gain, and leaves it (Detach) when the
// manager empties its table or the owner is disposed. Main thread only.
#pragma once

#include <memory>

#include "actor/components/Enum_State.h"
#include "actor/events/ExecuteInfo.h"
#include "combat/states/StateHandler_Base.h"

namespace engine {
class Sprite;
}

namespace Quor {

class StateHandler_OnlyTime : public StateHandler_Base {
  public:
    StateHandler_OnlyTime(Controller_Base* owner, StateProperty stateProperty, Enum_State::OnlyTimeType kind);
    ~StateHandler_OnlyTime() override;

    // The gain of `addTime` seconds given by `source` (may be null) in the run of `info`.
    void Add(Controller_Base* source, const ExecuteInfo::Info& info, float addTime);
    // Takes `removeTime` seconds off; ends the state at 0 or below. Nothing while inactive.
    void Remove(float removeTime);
    void RemoveAll() override;

    // Remaining seconds; 0 while inactive.
    float DuringTimer() const { return m_duringTimer; }
    void set_DuringTimer(float value);
    // All seconds added since the state began; 0 while inactive.
    float TotalTime() const { return m_totalTime; }
    // The kind's picture in the battle UI atlas, named after the kind.
    std::shared_ptr<engine::Sprite> StateSprite() const;

    // Joins the owner's state tick (and leaves it when the owner is disposed); harmless when joined.
    void Attach();
    void Detach();
    // Runs on the owner's state tick; nothing while inactive.
    void OnTick();

    const Enum_State::OnlyTimeType m_stateType;

  protected:
    void OnEvent_Active() override {}
    void OnEvent_Deactive() override {}
    // The kind's reaction to each gain, before any event.
    virtual void OnEventAdd(Controller_Base* source, const ExecuteInfo::Info& info) = 0;

  private:
    void OnDispose();
    void ShowTime();
    float m_duringTimer = 0;
    float m_totalTime = 0;
    bool m_attached = false;
};

}  // namespace Quor
