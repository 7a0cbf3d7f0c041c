/*
 * Hands out objects by trying three sources in order: the idle queue, a newly made object, and, at
 * the maximum, one still in use. The id set mirrors the idle queue, so the two must change
 * together. Each entry stores the id beside a weak reference, because the id is still needed once
 * the object is gone.
 */
#include "foundation/tools/PoolChild.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Quor::Tools {

PoolChild::PoolChild(Maker maker, std::optional<int> maxCount, Callback onInstantiate, Callback onLoopBefore)
    : m_maker(std::move(maker)),
      m_maxCount(maxCount),
      _onInstantiate(std::move(onInstantiate)),
      _onLoopBefore(std::move(onLoopBefore)) {
    if (m_maxCount && *m_maxCount < 1) {
        engine::Log::Warning("Pool: a maximum count of " + std::to_string(*m_maxCount) + " is raised to 1");
        m_maxCount = 1;
    }
    // Only reserves space: 32 is no limit on a pool without a maximum.
    const std::size_t capacity = m_maxCount ? static_cast<std::size_t>(*m_maxCount) : 32;
    m_idleIds.reserve(capacity);
    if (m_maxCount) {
        m_list_forLoop.emplace();
        m_list_forLoop->reserve(capacity);
    }
}

engine::GameObject* PoolChild::Get(bool active) {
    engine::GameObject* obj = TakeIdle();
    if (obj == nullptr) {
        // Destroyed objects stay counted until they are noticed. With a maximum of 3, all handed
        // out and one destroyed, pruning lowers the count to 2, so a new object is made instead of
        // taking one from its user.
        if (m_maxCount && m_count >= *m_maxCount) PruneHandedOut();
        const bool full = m_maxCount && m_count >= *m_maxCount && !m_list_forLoop->empty();
        obj = full ? TakeBackMostRecent(active) : MakeNew(active);
        if (obj == nullptr) return nullptr;
    }
    // Whatever its source, the object goes to the end, which keeps the list in handing-out order.
    // With a maximum of 2 and A, then B handed out, the next Get takes back B, and so does the one
    // after.
    if (m_list_forLoop) m_list_forLoop->push_back(Entry{obj, obj->GetInstanceID()});
    if (active) obj->SetActive(true);
    return obj;
}

bool PoolChild::Recycle(engine::GameObject* obj) {
    if (obj == nullptr) {
        engine::Log::Warning("Pool.Recycle: the object is null");
        return false;
    }
    const int id = obj->GetInstanceID();
    if (m_idleIds.contains(id)) {
        engine::Log::Warning("Pool.Recycle: \"" + obj->name() + "\" is already in the pool; ignored");
        return false;
    }
    m_queue_gameObject.push_back(Entry{obj, id});
    m_idleIds.insert(id);
    if (m_list_forLoop) {
        auto& list = *m_list_forLoop;
        auto found = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
        // Erasing in place keeps the order of the rest, on which taking back the most recent one
        // depends.
        if (found != list.end()) list.erase(found);
    }
    obj->SetActive(false);
    return true;
}

int PoolChild::IdleCount() const {
    return static_cast<int>(std::count_if(m_queue_gameObject.begin(), m_queue_gameObject.end(),
                                          [](const Entry& e) { return e.object.get() != nullptr; }));
}

int PoolChild::HandedOutCount() const {
    if (!m_list_forLoop) return 0;
    return static_cast<int>(std::count_if(m_list_forLoop->begin(), m_list_forLoop->end(),
                                          [](const Entry& e) { return e.object.get() != nullptr; }));
}

engine::GameObject* PoolChild::TakeIdle() {
    while (!m_queue_gameObject.empty()) {
        Entry entry = m_queue_gameObject.front();
        m_queue_gameObject.pop_front();
        // The id leaves the set even when the object is dead, so the set keeps matching the queue.
        // A dead entry also lowers the count, and the loop goes on to the next oldest.
        m_idleIds.erase(entry.id);
        if (engine::GameObject* obj = entry.object.get()) return obj;
        ForgetDead();
    }
    return nullptr;
}

engine::GameObject* PoolChild::MakeNew(bool active) {
    engine::GameObject* obj = m_maker ? m_maker() : nullptr;
    if (obj == nullptr) {
        engine::Log::Error("Pool.Get: no object could be made for the pool");
        return nullptr;
    }
    // Runs once per made object, before an inactive request is applied.
    if (_onInstantiate) _onInstantiate(obj);
    if (m_maxCount) ++m_count;
    if (!active) obj->SetActive(false);
    return obj;
}

engine::GameObject* PoolChild::TakeBackMostRecent(bool active) {
    auto& list = *m_list_forLoop;
    // Needs a list that is not empty and freshly pruned, as Get ensures, so the last entry is
    // live.
    engine::GameObject* obj = list.back().object.get();
    list.pop_back();
    if (_onLoopBefore) _onLoopBefore(obj);
    if (!active) obj->SetActive(false);
    return obj;
}

// A made object that was destroyed elsewhere no longer counts toward the maximum.
void PoolChild::ForgetDead() {
    // Without a maximum nothing is counted, and the count stays 0.
    if (m_maxCount && m_count > 0) --m_count;
}

void PoolChild::PruneHandedOut() {
    if (!m_list_forLoop) return;
    auto& list = *m_list_forLoop;
    for (auto it = list.begin(); it != list.end();) {
        if (it->object.get() == nullptr) {
            ForgetDead();
            // Erasing yields the next entry, so the iterator advances by itself only when nothing
            // was removed.
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Quor::Tools
