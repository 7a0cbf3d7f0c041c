// A unit's note states: named counters, one per note id, which the note state step adds, lowers and removes
// and formulas read by id. A counter is made on its id's first gain and kept, inactive between gains, until
// the manager is cleared; any text is an id. Gains play no effect and pass no gate. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "actor/components/ActorHandler_State.h"
#include "actor/events/ExecuteInfo.h"
#include "combat/states/StateHandler_Note.h"

namespace Quor {

class Controller_Base;

class StateManager_Note final : public ActorHandler_State::Manager {
  public:
    explicit StateManager_Note(Controller_Base* owner) : m_owner(owner) {}

    // The unit's note manager, or null when its state component holds none of this class.
    static StateManager_Note* Of(const Controller_Base& owner);

    // Finds or makes the counter of the id and gains (max(time, 0.1), max(count, 1)).
    void Add(const std::string& noteID, const Data_Execute_State_Note& step, float time, float count,
             const ExecuteInfo::Info& info);
    // Lowers an active counter by max(count, 1).
    void RemoveCount(const std::string& noteID, float count);
    // Ends an active counter.
    void RemoveAll(const std::string& noteID);
    // The counter's count; 0 for an id without one or an ended counter.
    int GetCount(const std::string& noteID) const;
    // The id's counter (active or not), or null.
    StateHandler_Note* TryGetHandler(const std::string& noteID) const;
    // Ends every counter, then empties the table.
    void Clear() override;

    Controller_Base* const m_owner;

  private:
    std::map<std::string, std::shared_ptr<StateHandler_Note>> m_dictionary;
};

}  // namespace Quor
