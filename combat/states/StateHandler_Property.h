// A property state: a buff or debuff that changes one of the ten extra properties of its owner by a value
// per stack, for a time (or for good), kept per giver: StateManager_Property holds one handler per (source
// unit, Data_State_Property).
//
// The handler writes its whole contribution into the owner's property terms (plus, plus-then-multiply or
// its own factor in the multiply list, by the definition's accumulation) and has the owner rebuild that
// total; every gain replaces the contribution, so a regain re-values every stack. The contribution taken
// out is always the one put in: the stored value × the stored Count (one stack when the step ignores
// counts), and the exact factor pushed to the multiply list. A state whose step ignores time never runs out.
// Effects bound to the state subscribe to OnDeactive, which fires once when it ends. Its gains, removals
// and ticks come through its manager only. Main thread only.
#pragma once

#include <memory>

#include "actor/events/ExecuteInfo.h"
#include "combat/states/StateHandler_Base.h"
#include "foundation/tools/EventHelper.h"

namespace Quor {

class Data_State_Property;

class StateHandler_Property : public StateHandler_Base {
  public:
    // What the property state step tells of the state it gives (its own fields of the same names): the
    // polarity, whether the state has no time or always one stack, and the stack limit.
    struct StepRules {
        StateProperty m_stateProperty = StateProperty::增益;
        bool m_ignoreTime = false;
        bool m_ignoreCount = false;
        int m_maxCount = 1;
    };

    StateHandler_Property(Controller_Base* owner, const StepRules& step, const Data_State_Property& data);
    ~StateHandler_Property() override;

    // The gain: `newCount` stacks (already limited) of `propValue` each, lasting `newTime` seconds.
    void Add(Controller_Base* source, const ExecuteInfo::Info& info, float newTime, int newCount,
             float propValue);
    // Takes `removeCount` stacks off; the state ends when none is left. Nothing while inactive.
    void Remove(int removeCount);
    void RemoveAll() override;
    // The owner's state tick (for a state with time); nothing while inactive.
    void OnTick();
    // Takes `removeValue` out of the owner's property and puts `addValue` in (each skipped when exactly 0),
    // then rebuilds the total. A property code outside the ten raises Data::NotImplementedError.
    void UpdatePropertyValue(float removeValue, float addValue);

    // Fired once when the state ends, then dropped; made on first read.
    Tools::EventHelper::Event<>& OnDeactive();

    float PropValue() const { return m_propValue; }
    float DuringTimer() const { return m_duringTimer; }
    int Count() const { return m_count; }
    bool HasTime() const { return !m_step.m_ignoreTime; }

    const Data_State_Property& m_data_state_property;
    const StepRules m_step;

  protected:
    void OnEvent_Active() override {}
    void OnEvent_Deactive() override;

  private:
    float GainTime(Controller_Base* source, const ExecuteInfo::Info& info, float time);
    void ShowIcon();

    std::unique_ptr<Tools::EventHelper::Event<>> _onDeactive;
    float m_propValue = 0;
    float m_duringTimer = 0;
    int m_count = 0;
    // The factor this state holds in the owner's multiply list, when it holds one.
    float m_factor = 1;
    bool m_hasFactor = false;
};

}  // namespace Quor
