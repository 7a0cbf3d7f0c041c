#include "engine/ui/canvas/EventTrigger.h"

namespace engine::ui {

void EventTrigger::TriggerEvent::Invoke(BaseEventData& data) const {
    // A listener may add or clear listeners of this entry; run the ones present when the call began.
    auto listeners = listeners_;
    for (auto& l : listeners)
        if (l) l(data);
}

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType id, Callback callback) {
    Entry e;
    e.eventID = id;
    if (callback) e.callback.AddListener(std::move(callback));
    triggers.push_back(std::move(e));
    return triggers.back();
}

void EventTrigger::Dispatch(EventTriggerType id, BaseEventData& data) {
    // Copy the matching entries first: a listener may append entries (which would move the list).
    std::vector<TriggerEvent> matching;
    for (auto& e : triggers)
        if (e.eventID == id) matching.push_back(e.callback);
    for (auto& m : matching) m.Invoke(data);
}

}  // namespace engine::ui
