// The game's event primitive: persistent listeners that stay for good, removable ones that come and go.
//
// `EventHelper::Event<>`, `Event<T>` and `Event<T1, T2>` are the no-, one- and two-payload events that carry
// every notification of the game (ticks, value changes, actor events). Objects that live as long as the event
// subscribe persistently; objects that come and go subscribe removably and unsubscribe one at a time, or are
// all dropped at once by RemoveAllListener (how a battle's end clears every battle-tick listener). The owner
// of an event holds it as a plain member; the event does not own its listeners' owners.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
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

// Each event keeps its listeners in one shared store. The persistent set is a list that only grows; the
// removable set is a list in order of adding whose removed entries stay behind as gaps until no pass is
// running, plus an index from each listener to the places it holds, so adding and removing cost the same
// however many listeners the event has (gaps are closed once they outnumber the live entries, or when the
// pass that saw a removal ends).
//
// A pass keeps the sequence it started with: it walks only the entries that existed when it began, and
// skips only the entries removed before it began (every removal is stamped), so listeners added meanwhile
// first run at the next raise and listeners removed meanwhile still run to the end of this pass. Raising
// copies one shared pointer and allocates nothing; the shared store also outlives an event that is
// destroyed or moved by one of its own listeners.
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
    void AddListener_Persistent(const ListenerType& action) { Get().m_persistent.push_back(action); }

    // Subscribes a lambda or other callable persistently (it needs no identity, as it is never removed).
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ListenerType>) &&
        detail::ListenerTarget<std::decay_t<F>&, Args...> void AddListener_Persistent(F&& action) {
        AddListener_Persistent(ListenerType::Callable(std::forward<F>(action)));
    }

    // Appends to the removable set.
    void AddListener_NonPersistent(const ListenerType& action) { Get().Add(action); }

    // Removes the last equal listener from the removable set. Listeners that are not subscribed (or only
    // persistently) are ignored.
    void RemoveListener_NonPersistent(const ListenerType& action) {
        if (m_store) m_store->RemoveLast(action);
    }

    // Drops every removable listener; persistent ones stay. A pass under way still finishes over its
    // sequence.
    void RemoveAllListener() {
        if (m_store) m_store->RemoveAll();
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
    //
    // The lists may grow while a listener runs; that is safe because a Listener reads all it needs from
    // itself before its target starts (see Listener::operator()), and no entry is destroyed during a pass.
    void Invoke(Args... args) const {
        if (!m_store) return;
        const std::shared_ptr<Store> store = m_store;
        const Pass pass(*store);
        const std::size_t persistentCount = store->m_persistent.size();
        for (std::size_t i = 0; i < persistentCount; ++i) store->m_persistent[i](args...);
        const std::uint64_t start = store->m_stamp;
        const std::size_t removableCount = store->m_removable.size();
        for (std::size_t i = 0; i < removableCount; ++i) {
            const Entry& entry = store->m_removable[i];
            if (entry.m_removedAt > start) (*entry.m_listener)(args...);
        }
    }

    // Number of removable subscriptions, duplicates counted.
    int NonPersistentActionCount() const { return m_store ? static_cast<int>(m_store->m_live) : 0; }

  private:
    static constexpr std::uint64_t kAlive = std::numeric_limits<std::uint64_t>::max();

    struct Entry {
        std::optional<ListenerType> m_listener;  // emptied once removed and no pass can reach it
        std::uint64_t m_removedAt = kAlive;      // the stamp of its removal
    };

    // The places of one listener's live entries: the last one, and the earlier ones in ascending order
    // (duplicates are rare, so the common case needs no list).
    struct Places {
        std::uint32_t m_last = 0;
        std::vector<std::uint32_t> m_earlier;
    };

    struct Hash {
        std::size_t operator()(const ListenerType& listener) const noexcept { return listener.Hash(); }
    };

    struct Store {
        std::vector<ListenerType> m_persistent;
        std::vector<Entry> m_removable;
        std::unordered_map<ListenerType, Places, Hash> m_places;
        std::size_t m_live = 0;
        std::uint64_t m_stamp = 0;
        int m_running = 0;
        bool m_removedDuringPass = false;

        void Add(const ListenerType& action) {
            const auto slot = static_cast<std::uint32_t>(m_removable.size());
            m_removable.push_back(Entry{action, kAlive});
            auto [found, inserted] = m_places.try_emplace(action);
            if (!inserted) found->second.m_earlier.push_back(found->second.m_last);
            found->second.m_last = slot;
            ++m_live;
        }

        void RemoveLast(const ListenerType& action) {
            auto found = m_places.find(action);
            if (found == m_places.end()) return;
            Places& places = found->second;
            const std::uint32_t slot = places.m_last;
            if (places.m_earlier.empty()) {
                m_places.erase(found);
            } else {
                places.m_last = places.m_earlier.back();
                places.m_earlier.pop_back();
            }
            Entry& entry = m_removable[slot];
            entry.m_removedAt = ++m_stamp;
            --m_live;
            if (m_running > 0) {
                m_removedDuringPass = true;
                return;
            }
            entry.m_listener.reset();
            const std::size_t gaps = m_removable.size() - m_live;
            if (m_live == 0) {
                m_removable.clear();
            } else if (gaps > 16 && gaps > m_live) {
                Compact();
            }
        }

        void RemoveAll() {
            m_places.clear();
            m_live = 0;
            if (m_running == 0) {
                m_removable.clear();
                return;
            }
            const std::uint64_t at = ++m_stamp;
            for (Entry& entry : m_removable) {
                if (entry.m_removedAt == kAlive) entry.m_removedAt = at;
            }
            m_removedDuringPass = true;
        }

        // Closes the gaps, keeping the order of the live entries, and moves their places along. Only when
        // no pass is running.
        void Compact() noexcept {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < m_removable.size(); ++i) {
                Entry& entry = m_removable[i];
                if (entry.m_removedAt != kAlive) continue;
                if (i != kept) {
                    Places& places = m_places.find(*entry.m_listener)->second;
                    const auto from = static_cast<std::uint32_t>(i);
                    const auto to = static_cast<std::uint32_t>(kept);
                    if (places.m_last == from) {
                        places.m_last = to;
                    } else {
                        *std::find(places.m_earlier.begin(), places.m_earlier.end(), from) = to;
                    }
                    m_removable[kept] = std::move(entry);
                }
                ++kept;
            }
            m_removable.erase(m_removable.begin() + static_cast<std::ptrdiff_t>(kept), m_removable.end());
        }
    };

    // Marks a pass as running; the outermost pass to end drops what was removed while it ran.
    class Pass {
      public:
        explicit Pass(Store& store) : m_store(store) { ++m_store.m_running; }
        ~Pass() {
            if (--m_store.m_running > 0 || !m_store.m_removedDuringPass) return;
            m_store.m_removedDuringPass = false;
            if (m_store.m_live == 0) {
                m_store.m_removable.clear();
            } else {
                m_store.Compact();
            }
        }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

      private:
        Store& m_store;
    };

    Store& Get() {
        if (!m_store) m_store = std::make_shared<Store>();
        return *m_store;
    }

    std::shared_ptr<Store> m_store;
};

}  // namespace Quor::Tools
