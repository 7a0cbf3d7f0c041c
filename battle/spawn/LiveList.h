// The spawn service's lists of things in play: units, generated objects, live monsters.
//
// Items are listed in the order they joined. Adding, removing and asking whether an item is listed cost the
// same however many are listed: each item's slot is found through an index, a removal leaves a gap, and the
// next read of Items closes the gaps in one pass, keeping the order. Adding a listed item or removing an
// unlisted one does nothing. The list holds plain pointers: an item leaves it before it goes (units when
// their life ends, generated objects when they are recycled). Main thread only.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "foundation/tools/EventHelper.h"

namespace Quor {

template <class T>
class LiveList {
  public:
    // False (and nothing changes) when `item` is already listed.
    bool Add(T& item) {
        if (!m_slots.emplace(&item, m_items.size()).second) return false;
        m_items.push_back(&item);
        return true;
    }
    // False (and nothing changes) when `item` is not listed.
    bool Remove(T& item) {
        const auto found = m_slots.find(&item);
        if (found == m_slots.end()) return false;
        const std::size_t slot = found->second;
        m_slots.erase(found);
        if (slot + 1 == m_items.size()) {
            m_items.pop_back();
        } else {
            m_items[slot] = nullptr;
            ++m_gaps;
        }
        return true;
    }
    // Every listed item in joining order, gaps closed; valid until the next Add or Remove.
    const std::vector<T*>& Items() {
        if (m_gaps == 0) return m_items;
        std::size_t kept = 0;
        for (T* item : m_items) {
            if (item == nullptr) continue;
            m_slots.find(item)->second = kept;
            m_items[kept++] = item;
        }
        m_items.resize(kept);
        m_gaps = 0;
        return m_items;
    }
    bool Contains(const T& item) const { return m_slots.count(&item) != 0; }
    int Count() const { return static_cast<int>(m_slots.size()); }
    // Empties the list.
    void Clear() {
        m_items.clear();
        m_slots.clear();
        m_gaps = 0;
    }

  private:
    std::vector<T*> m_items;  // null where a removed item was
    std::unordered_map<const T*, std::size_t> m_slots;
    std::size_t m_gaps = 0;
};

// A live list that raises `_onAdd` after every item added and `_onRemove` after every item removed by Remove
// (the spawn service's monster lists; the low-count refill listens to the removals). Clear raises nothing.
template <class T>
class EventLiveList : public LiveList<T> {
  public:
    bool Add(T& item) {
        if (!LiveList<T>::Add(item)) return false;
        _onAdd.Invoke(&item);
        return true;
    }
    bool Remove(T& item) {
        if (!LiveList<T>::Remove(item)) return false;
        _onRemove.Invoke(&item);
        return true;
    }
    // Visits the items from the last to the first on a copy, so `action` may remove the item it gets (or
    // any other); an item removed before its turn is skipped.
    template <class F>
    void For_Reverse(F&& action) {
        std::vector<T*> items = this->Items();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (this->Contains(**it)) action(**it);
        }
    }

    Tools::EventHelper::Event<T*> _onAdd;
    Tools::EventHelper::Event<T*> _onRemove;
};

class Controller_Base;
// The units in play (SpawnHandler.m_list_allActor).
using LiveActorList = LiveList<Controller_Base>;

}  // namespace Quor
