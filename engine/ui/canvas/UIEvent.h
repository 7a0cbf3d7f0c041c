// UIEvent: the listener list a widget raises (a button's click, a toggle's or slider's value change).
//
// A widget owns one UIEvent per kind of notification; screens add listeners to it. Listeners run in
// the order they were added. AddListener returns a token for RemoveListener; RemoveAllListeners drops
// them all. Invoke calls the listeners present when it starts: one added while an invoke runs waits
// for the next invoke, one removed while an invoke runs is skipped if its turn has not come yet. A
// running listener may add, remove or clear listeners and may raise the same event again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class UIEvent {
  public:
    using Callback = std::function<void(Args...)>;
    // Identifies one added listener; 0 is never handed out.
    using ListenerId = uint64_t;

    UIEvent() = default;
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    ListenerId AddListener(Callback callback) {
        if (!callback) return 0;
        auto entry = std::make_shared<Entry>();
        entry->id = nextId_++;
        entry->callback = std::move(callback);
        entries_.push_back(entry);
        return entry->id;
    }

    // Returns false when no listener has this id (already removed, or never added).
    bool RemoveListener(ListenerId id) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]->id == id) {
                entries_[i]->removed = true;
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    int listenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) const {
        InvokeWhile([] { return true; }, args...);
    }

    // As Invoke, but asks `keepGoing()` before each listener and stops at the first false. Widgets use
    // it so that a newer notification, raised by a listener, supersedes the one still in progress.
    template <class Pred>
    void InvokeWhile(Pred keepGoing, Args... args) const {
        if (entries_.empty()) return;
        // The snapshot keeps every callback alive while it runs, whatever the listeners change.
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            if (!keepGoing()) return;
            e->callback(args...);
        }
    }

  private:
    struct Entry {
        ListenerId id = 0;
        Callback callback;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace engine::ui
