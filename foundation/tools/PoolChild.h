// One object pool: idle objects oldest first, the objects handed out when a maximum is set, and how to make
// more.
//
// `Pool` (keyed by template object) and `BundlePool` (keyed by asset location) hold one PoolChild per
// key and differ only in how a new object is made, which each passes in as a function. A pool with a
// maximum never has more than that many live objects; when all are handed out, Get takes back the one
// handed out most recently. Objects are referenced weakly: one destroyed behind the pool's back (by a
// scene load, say) is dropped from it and no longer counts toward the maximum. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Quor::Tools {

class PoolChild {
  public:
    using Maker = std::function<engine::GameObject*()>;
    using Callback = std::function<void(engine::GameObject*)>;

    // `maxCount`, when given, is raised to 1 if lower (with a warning): a pool that may make nothing
    // could hand nothing out.
    PoolChild(Maker maker, std::optional<int> maxCount, Callback onInstantiate, Callback onLoopBefore);
    PoolChild(const PoolChild&) = delete;
    PoolChild& operator=(const PoolChild&) = delete;

    // An idle object (oldest first), else a new one while under the maximum, else the object handed out
    // most recently (after `_onLoopBefore`). Active when `active`, else inactive, whichever path it took.
    // Null only when a new object was needed and could not be made (logged).
    engine::GameObject* Get(bool active);
    // Queues `obj` as idle and deactivates it; false (with a warning, nothing changed) when `obj` is null
    // or already idle in this pool, so one object can never be handed to two users.
    bool Recycle(engine::GameObject* obj);

    std::optional<int> maxCount() const { return m_maxCount; }
    // Live idle objects.
    int IdleCount() const;
    // Live objects handed out and not returned (tracked only with a maximum; 0 otherwise).
    int HandedOutCount() const;
    // Live objects this pool made (counted only with a maximum; 0 otherwise).
    int CreatedCount() const { return m_count; }

  private:
    struct Entry {
        engine::Ref<engine::GameObject> object;
        int id = 0;
    };

    engine::GameObject* TakeIdle();
    engine::GameObject* MakeNew(bool active);
    engine::GameObject* TakeBackMostRecent(bool active);
    void ForgetDead();
    void PruneHandedOut();

    std::deque<Entry> m_queue_gameObject;
    std::unordered_set<int> m_idleIds;
    std::optional<std::vector<Entry>> m_list_forLoop;
    Maker m_maker;
    std::optional<int> m_maxCount;
    Callback _onInstantiate;
    Callback _onLoopBefore;
    int m_count = 0;
};

}  // namespace Quor::Tools
