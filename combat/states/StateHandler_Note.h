// A note state: a named counter on a unit, with an optional time, that formulas read (StateManager_Note's
// GetCount). It has no effect of its own and passes no gate; its polarity is always special.
//
// A gain sets the time (1 when the step ignores time) and adds to the count up to the step's m_maxCount; the
// counter ends when its time runs out, its count reaches 0 or RemoveAll ends it, and reads 0 from then on.
// Made and kept by StateManager_Note, one per note id, inactive between gains; its tick listener holds it
// weakly, so a counter dropped while the owner's state tick is being raised is not called. Main thread only.
#pragma once

#include <memory>

#include "actor/events/ExecuteInfo.h"
#include "combat/states/StateHandler_Base.h"

namespace Quor {

class Data_Execute_State_Note;

class StateHandler_Note final : public StateHandler_Base,
                                public std::enable_shared_from_this<StateHandler_Note> {
  public:
    static std::shared_ptr<StateHandler_Note> Create(const Data_Execute_State_Note& step,
                                                     Controller_Base* owner);
    StateHandler_Note(const Data_Execute_State_Note& step, Controller_Base* owner);
    ~StateHandler_Note() override;

    void Add(float time, float count, const ExecuteInfo::Info& info);
    // Takes `count` (only while in force); 0 left ends the counter.
    void Remove(float count);
    void RemoveAll() override;
    void OnTick();

    float DuringTimer() const { return m_duringTimer; }
    int Count() const { return m_count; }

    const Data_Execute_State_Note& m_data_execute_state_note;

  protected:
    void OnEvent_Active() override {}
    void OnEvent_Deactive() override {}

  private:
    float m_duringTimer = 0;
    int m_count = 0;
    bool m_ticking = false;
};

}  // namespace Quor
