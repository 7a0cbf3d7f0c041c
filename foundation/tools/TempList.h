// Pooled scratch lists, one first-in first-out pool per element type.
//
// Code that runs many times a frame (every target search of every execute step) takes its scratch lists
// here instead of allocating them. Get hands out the list that has waited longest, empty, as an owning
// handle; Recycle takes the handle back. Because the caller gives up its handle, a list can never be queued
// twice and handed to two users; a list that is never recycled is simply freed. Pools live until the
// process ends and only grow. Main thread only.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Quor::Tools {

template <typename T>
class TempList final {
  public:
    using List = std::vector<T>;
    using Handle = std::unique_ptr<List>;

    TempList() = delete;

    // An empty list: the one that has waited longest in the pool, or a new one when the pool is empty.
    static Handle Get() {
        std::deque<Handle>& queue = Queue();
        if (queue.empty()) return std::make_unique<List>();
        Handle list = std::move(queue.front());
        queue.pop_front();
        return list;
    }

    // As Get(), with the list's capacity raised to `capacity` when it is smaller (never lowered).
    static Handle Get(int capacity) {
        Handle list = Get();
        if (capacity > 0) list->reserve(static_cast<std::size_t>(capacity));
        return list;
    }

    // Queues the list for reuse and empties it (its capacity stays). A null handle, i.e. one already
    // given back, is reported and ignored.
    static void Recycle(Handle list) {
        if (!list) {
            engine::Log::Warning("TempList.Recycle: the list was already recycled (null handle)");
            return;
        }
        list->clear();
        Queue().push_back(std::move(list));
    }

    // Number of idle lists waiting in this element type's pool.
    static int IdleCount() { return static_cast<int>(Queue().size()); }

  private:
    static std::deque<Handle>& Queue() {
        static std::deque<Handle> queue;
        return queue;
    }
};

}  // namespace Quor::Tools
