/*
 * Forwards gains, removals and count queries to a shared counter object looked up by note id. Add
 * alone creates a counter; the other methods work on what the lookup finds and do nothing, or give
 * 0 or null, for an unknown id. Ending a counter leaves its entry in the map for the next gain,
 * until Clear empties it.
 */
#include "combat/states/StateManager_Note.h"

#include <algorithm>
#include <vector>

#include "actor/unit/Controller_Base.h"

namespace Quor {

StateManager_Note* StateManager_Note::Of(const Controller_Base& owner) {
    if (!owner.m_actorHandler_state) return nullptr;
    return dynamic_cast<StateManager_Note*>(
        owner.m_actorHandler_state->StateManager(ActorHandler_State::Family::Note));
}

void StateManager_Note::Add(const std::string& noteID, const Data_Execute_State_Note& step, float time,
                            float count, const ExecuteInfo::Info& info) {
    // Indexing inserts a null entry for a new id, which Create fills from this step; a later gain
    // with another step keeps the counter made first.
    std::shared_ptr<StateHandler_Note>& handler = m_dictionary[noteID];
    if (!handler) handler = StateHandler_Note::Create(step, m_owner);
    // Held here too: the gain could not drop it, but the table entry is not a lasting reference.
    std::shared_ptr<StateHandler_Note> held = handler;
    held->Add(std::max(time, 0.1f), std::max(count, 1.0f), info);
}

void StateManager_Note::RemoveCount(const std::string& noteID, float count) {
    StateHandler_Note* handler = TryGetHandler(noteID);
    if (handler != nullptr && handler->Active()) handler->Remove(std::max(count, 1.0f));
}

void StateManager_Note::RemoveAll(const std::string& noteID) {
    StateHandler_Note* handler = TryGetHandler(noteID);
    if (handler != nullptr && handler->Active()) handler->RemoveAll();
}

int StateManager_Note::GetCount(const std::string& noteID) const {
    const StateHandler_Note* handler = TryGetHandler(noteID);
    return handler != nullptr ? handler->Count() : 0;
}

StateHandler_Note* StateManager_Note::TryGetHandler(const std::string& noteID) const {
    auto found = m_dictionary.find(noteID);
    return found != m_dictionary.end() ? found->second.get() : nullptr;
}

void StateManager_Note::Clear() {
    // The handlers are copied out first, so an end listener that adds a counter cannot disturb the
    // walk, and each object outlives its own RemoveAll.
    std::vector<std::shared_ptr<StateHandler_Note>> handlers;
    for (const auto& [id, handler] : m_dictionary) handlers.push_back(handler);
    for (const std::shared_ptr<StateHandler_Note>& handler : handlers) handler->RemoveAll();
    m_dictionary.clear();
}

}  // namespace Quor
