// A list that raises an event after every element added, and after every element removed by Remove.
//
// Spawning keeps its live monsters in two of these and listens to `_onRemove` to count disposals. The two
// events are public so owners subscribe to them directly; `Clear` is the list's only reset and raises
// nothing. The list belongs to its owner and holds its elements by value (pointers for actors).
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/tools/EventHelper.h"

namespace Quor::Tools {

template <typename T>
class EventList {
  public:
    EventList() = default;

    // The element at `index`; std::out_of_range outside [0, Count_All()).
    T operator[](int index) const { return m_list.at(CheckedIndex(index, "indexer")); }

    // An element at a position drawn with the engine's integer random; std::out_of_range when empty.
    T Random() const {
        if (m_list.empty()) throw std::out_of_range("EventList.Random: the list is empty");
        return m_list[static_cast<std::size_t>(engine::Random::Range(0, Count_All()))];
    }

    // The elements in list order: a view of the list itself, not a copy.
    const std::vector<T>& GetIEnumerable() const { return m_list; }

    int Count_All() const { return static_cast<int>(m_list.size()); }

    // Appends `item` (also when already present), then raises `_onAdd` with it.
    void Add(T item) {
        m_list.push_back(item);
        ++m_version;
        _onAdd.Invoke(std::move(item));
    }

    // Removes the first element equal to `item` and raises `_onRemove` with it; false (and no event)
    // when there is none. `item` is taken by value so that it may name an element of this list.
    bool Remove(T item) {
        auto found = std::find(m_list.begin(), m_list.end(), item);
        if (found == m_list.end()) return false;
        m_list.erase(found);
        ++m_version;
        _onRemove.Invoke(std::move(item));
        return true;
    }

    // Empties the list without raising either event.
    void Clear() {
        if (m_list.empty()) return;
        m_list.clear();
        ++m_version;
    }

    // The walks below hand each callback a copy of the element and re-read the size at every step, so a
    // callback that changes the list cannot make them read freed memory.

    // The first element for which `onCheck` holds; std::runtime_error when none does.
    template <typename Pred>
    T First(Pred&& onCheck) const {
        for (std::size_t i = 0; i < m_list.size(); ++i) {
            T item = m_list[i];
            if (onCheck(item)) return item;
        }
        throw std::runtime_error("<First> error,reason:no one can match.");
    }

    template <typename Pred>
    int Count(Pred&& onCheck) const {
        int count = 0;
        for (std::size_t i = 0; i < m_list.size(); ++i) {
            T item = m_list[i];
            if (onCheck(item)) ++count;
        }
        return count;
    }

    // Calls `onForeach` for every element in order. The list must not change during the pass: a change
    // ends it with std::logic_error before the next element is read.
    template <typename F>
    void Foreach(F&& onForeach) const {
        const std::uint64_t version = m_version;
        for (std::size_t i = 0; i < m_list.size(); ++i) {
            T item = m_list[i];
            onForeach(item);
            if (m_version != version) {
                throw std::logic_error("EventList.Foreach: the list was changed during the pass");
            }
        }
    }

    // Visits positions from the last down to the first; `onFor` may remove the element it receives (it gets
    // a copy). An action that removes more than that makes a later position a range error.
    template <typename F>
    void For_Reverse(F&& onFor) {
        for (int i = Count_All() - 1; i >= 0; --i) {
            T item = m_list.at(CheckedIndex(i, "For_Reverse"));
            onFor(item);
        }
    }

    EventHelper::Event<T> _onAdd;     // raised after an element has been added
    EventHelper::Event<T> _onRemove;  // raised after Remove has removed an element

  private:
    std::size_t CheckedIndex(int index, const char* operation) const {
        if (index < 0 || index >= Count_All()) {
            throw std::out_of_range(std::string("EventList.") + operation + ": index " +
                                    std::to_string(index) + " outside a list of " +
                                    std::to_string(m_list.size()));
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> m_list;
    std::uint64_t m_version = 0;  // bumped by every change, so Foreach can detect one
};

}  // namespace Quor::Tools
