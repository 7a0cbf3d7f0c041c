// An event-triggered state: it listens to its owner's value-change or execute events and reacts to the one
// its definition names, with a time and a whole number of stacks.
//
// A value-change state queues a change of the passing value once per stack (its stacks are not spent); an
// execute state runs an execute list, the owner acting on the event's target, and spends one stack per run
// (unless the step ignores counts). The reactions' runs are of type FromEvent, so the states they give raise
// no gain execute events and their damage none of the damage road's: execute states cannot trigger one
// another without end. A gain replaces the time and adds stacks up to the step's limit; the state ends when
// its time runs out, its last stack goes, or RemoveAll ends it (no end event is raised, but OnDeactive fires
// once). These states pass no gate.
//
// The handler is made by its manager (StateManager_Event_ValueChange or _Execute) and kept there per (source,
// definition), inactive between gains; it is held by shared pointer and its listeners on the owner hold it
// weakly, so a handler dropped while one of the owner's events is being raised is simply not called, and one
// whose own reaction ends its entry lives until the reaction returns. Main thread only.
#pragma once

#include <memory>

#include "actor/events/ExecuteInfo.h"
#include "combat/states/StateHandler_Base.h"
#include "foundation/tools/EventHelper.h"

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}

class Data_Execute_State_Event;
class Data_State_Event_Base;
class Data_State_Event_Execute;
class Data_State_Event_ValueChange;

class StateHandler_Event final : public StateHandler_Base,
                                 public std::enable_shared_from_this<StateHandler_Event> {
  public:
    // Made through Create only, so that its listeners can hold it weakly.
    static std::shared_ptr<StateHandler_Event> Create(Controller_Base* owner,
                                                      const Data_Execute_State_Event& step,
                                                      const Data_State_Event_Base& record,
                                                      const ExecuteInfo::Info& info);
    StateHandler_Event(Controller_Base* owner, const Data_Execute_State_Event& step,
                       const Data_State_Event_Base& record, const ExecuteInfo::Info& info);
    ~StateHandler_Event() override;

    // A gain: in force, the time replaced (1 when the step ignores time), the stacks raised by `count` up to
    // the limit (1 when the step ignores counts). The limit is the step's m_maxCount, or with
    // m_maxCount_useQualityValue the quality value of group m_maxCount_group of the gain's armour piece,
    // truncated; such a step without a piece in the gain's record raises std::invalid_argument.
    void Add(float time, float count, const ExecuteInfo::Info& info);
    // Takes `count` stacks (nothing while inactive or when the step ignores counts); none left ends it.
    void Remove(float count);
    void RemoveAll() override;
    // Counts the time down by the frame's scaled time (only when the step has time, while in force).
    void OnTick();

    // The end event, made on first read; fired once and dropped when the state ends.
    Tools::EventHelper::Event<>& OnDeactive();

    float DuringTimer() const { return m_duringTimer; }
    int Count() const { return m_count; }

    const Data_Execute_State_Event& m_data_execute_state_event;
    const Data_State_Event_Base& m_data_state_event;
    const Data::Slot_Handler_Armor* m_slot_handler_armor;

  protected:
    void OnEvent_Active() override {}
    void OnEvent_Deactive() override;

  private:
    void Subscribe();
    void OnValueChange(const ExecuteInfo::InvokeParams_ValueChange& invokeParams);
    void OnExecute(const ExecuteInfo::InvokeParams_Execute& invokeParams);
    int CountLimit(const ExecuteInfo::Info& info) const;

    std::unique_ptr<Tools::EventHelper::Event<>> m_onDeactive;
    float m_duringTimer = 0;
    int m_count = 0;
    bool m_ticking = false;
};

}  // namespace Quor
