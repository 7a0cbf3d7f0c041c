// The game's event primitive: persistent listeners that stay for good, removable ones that come and go.
//
// `EventHelper::Event<>`, `Event<T>` and `Event<T1, T2>` are the no-, one- and two-payload events that carry
// every notification of the game (ticks, value changes, actor events). Objects that live as long as the event
// subscribe persistently; objects that come and go subscribe removably and unsubscribe one at a time, or are
// all dropped at once by RemoveAllListener (how a battle's end clears every battle-tick listener). The owner
// of an event holds it as a plain member; the event does not own its listeners' owners.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/tools/Listener.h"

namespace Quor::Tools {

class EventHelper final {
  public:
    EventHelper() = delete;

    template <typename... Args>
    class Event;
};

// Listener sets are immutable values: every change builds a new sequence and swaps it in, so an invocation
// under way keeps walking the sequence it started with, whatever its listeners add or remove meanwhile.
// Raising copies one shared pointer per set and allocates nothing.
template <typename... Args>
class EventHelper::Event {
  public:
    using ListenerType = Listener<Args...>;

    Event() = default;
    // Listeners point at their owners; copying an event would silently share subscriptions.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Appends to the persistent set. Persistent listeners are never removed.
    void AddListener_Persistent(const ListenerType& action) {
        Event_Persistent = Appended(Event_Persistent, action);
    }

    // Subscribes a lambda or other callable persistently (it needs no identity, as it is never removed).
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ListenerType>) &&
        detail::ListenerTarget<std::decay_t<F>&, Args...> void AddListener_Persistent(F&& action) {
        AddListener_Persistent(ListenerType::Callable(std::forward<F>(action)));
    }

    // Appends to the removable set and to the list that mirrors it.
    void AddListener_NonPersistent(const ListenerType& action) {
        Event_NonPersistent = Appended(Event_NonPersistent, action);
        m_list_nonPersistantAction.push_back(action);
    }

    // Removes the last equal listener from the removable set and the first equal entry from the mirror
    // list. Listeners that are not subscribed (or only persistently) are ignored.
    void RemoveListener_NonPersistent(const ListenerType& action) {
        Event_NonPersistent = WithoutLast(Event_NonPersistent, action);
        auto found = std::find(m_list_nonPersistantAction.begin(), m_list_nonPersistantAction.end(), action);
        if (found != m_list_nonPersistantAction.end()) m_list_nonPersistantAction.erase(found);
    }

    // Drops every removable listener; persistent ones stay. Removing each mirrored entry's last occurrence
    // from the removable set empties it, because the mirror list holds exactly the set's listeners, so the
    // set is dropped as a whole. A pass under way still finishes over its sequence. The mirror list keeps
    // its capacity for reuse.
    void RemoveAllListener() {
        Event_NonPersistent.reset();
        m_list_nonPersistantAction.clear();
    }

    // Subscribes, then raises the whole event (every listener runs, not only the new one).
    void AddListener_Persistent_ThenInvoke(const ListenerType& action, Args... args) {
        AddListener_Persistent(action);
        Invoke(std::move(args)...);
    }
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ListenerType>) &&
        detail::ListenerTarget<std::decay_t<F>&, Args...> void AddListener_Persistent_ThenInvoke(
            F&& action, Args... args) {
        AddListener_Persistent_ThenInvoke(ListenerType::Callable(std::forward<F>(action)),
                                          std::move(args)...);
    }
    void AddListener_NonPersistent_ThenInvoke(const ListenerType& action, Args... args) {
        AddListener_NonPersistent(action);
        Invoke(std::move(args)...);
    }

    // Calls the persistent listeners in order of adding, then the removable set as it stands after the
    // last persistent listener has returned. Each listener gets its own payload copy. An exception thrown
    // by a listener ends the invocation and reaches the caller; the sets are left as they are.
    void Invoke(Args... args) const {
        if (const SetPtr persistent = Event_Persistent) {
            for (const ListenerType& listener : *persistent) listener(args...);
        }
        if (const SetPtr nonPersistent = Event_NonPersistent) {
            for (const ListenerType& listener : *nonPersistent) listener(args...);
        }
    }

    // Number of removable subscriptions, duplicates counted.
    int NonPersistentActionCount() const { return static_cast<int>(m_list_nonPersistantAction.size()); }

  private:
    // A listener set; null stands for the empty set.
    using SetPtr = std::shared_ptr<const std::vector<ListenerType>>;

    static SetPtr Appended(const SetPtr& set, const ListenerType& action) {
        auto next = std::make_shared<std::vector<ListenerType>>();
        next->reserve((set ? set->size() : 0) + 1);
        if (set) next->insert(next->end(), set->begin(), set->end());
        next->push_back(action);
        return next;
    }

    static SetPtr WithoutLast(const SetPtr& set, const ListenerType& action) {
        if (!set) return set;
        auto last = std::find(set->rbegin(), set->rend(), action);
        if (last == set->rend()) return set;
        if (set->size() == 1) return nullptr;
        auto next = std::make_shared<std::vector<ListenerType>>();
        next->reserve(set->size() - 1);
        auto removed = std::prev(last.base());
        next->insert(next->end(), set->begin(), removed);
        next->insert(next->end(), std::next(removed), set->end());
        return next;
    }

    std::vector<ListenerType> m_list_nonPersistantAction;
    SetPtr Event_Persistent;
    SetPtr Event_NonPersistent;
};

}  // namespace Quor::Tools
