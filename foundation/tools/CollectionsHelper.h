// List operations the game repeats: filtered copies, random distinct picks, add-if-absent, random get.
//
// A static toolbox over std::vector (and, for ToTupleArray, any key-value container). Random draws use the
// engine's shared integer random, so seeding engine::Random makes every result repeatable. Scratch lists
// come from TempList and go back to it before each call returns.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/tools/TempList.h"

namespace Quor::Tools {

class CollectionsHelper final {
  public:
    CollectionsHelper() = delete;

    // Empties `toList`, raises its capacity to the source's size and copies every element in order.
    // With the same list as source and target the list ends empty (the target is emptied first).
    template <typename T>
    static void CopyTo(const std::vector<T>& fromList, std::vector<T>& toList) {
        toList.clear();
        toList.reserve(fromList.size());
        toList.insert(toList.end(), fromList.begin(), fromList.end());
    }

    // Empties `toList` and copies, in order, every element of `fromList` for which `onCheck` holds.
    template <typename T, typename Pred>
    static void CopyTo(const std::vector<T>& fromList, std::vector<T>& toList, Pred&& onCheck) {
        toList.clear();
        for (const T& item : fromList) {
            if (onCheck(item)) toList.push_back(item);
        }
    }

    // Empties `toList` and fills it with up to `count` distinct elements of `fromList` in random order.
    // The whole candidate index list is shuffled by swaps, position i with a draw from [i, n), so exactly
    // n random numbers are drawn whatever `count` is; no candidate can be picked twice.
    template <typename T>
    static void RandomCopyTo(const std::vector<T>& fromList, std::vector<T>& toList, int count) {
        toList.clear();
        count = std::min(count, static_cast<int>(fromList.size()));
        if (count <= 0) return;
        PickDistinct(fromList, toList, count);
    }

    // As above, over the elements of `fromList` for which `onCheck` holds.
    template <typename T, typename Pred>
    static void RandomCopyTo(const std::vector<T>& fromList, std::vector<T>& toList, int count,
                             Pred&& onCheck) {
        toList.clear();
        count = std::min(count, static_cast<int>(fromList.size()));
        if (count <= 0) return;
        typename TempList<T>::Handle candidates = TempList<T>::Get();
        for (const T& item : fromList) {
            if (onCheck(item)) candidates->push_back(item);
        }
        if (!candidates->empty()) PickDistinct(*candidates, toList, count);
        TempList<T>::Recycle(std::move(candidates));
    }

    // The pairs of a key-value collection, in its enumeration order.
    template <typename Map>
    static std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> ToTupleArray(
        const Map& map) {
        std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> pairs;
        pairs.reserve(static_cast<std::size_t>(std::distance(map.begin(), map.end())));
        for (const auto& entry : map) pairs.emplace_back(entry.first, entry.second);
        return pairs;
    }

    // Appends `item` unless an equal element is already there; true when appended.
    template <typename T>
    static bool TryAdd(std::vector<T>& list, const T& item) {
        for (const T& existing : list) {
            if (existing == item) return false;
        }
        list.push_back(item);
        return true;
    }

    // An element at a position drawn with the engine's integer random; false and a default value when empty.
    template <typename T>
    static bool TryRandomGet(const std::vector<T>& list, T& item) {
        if (list.empty()) {
            item = T{};
            return false;
        }
        item = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
        return true;
    }

    // Takes out the element at `index`; false and a default value when `index` is not below the count.
    // A negative index is a caller error: std::out_of_range.
    template <typename T>
    static bool TryRemoveAt(std::vector<T>& list, int index, T& item) {
        if (index < 0)
            throw std::out_of_range("CollectionsHelper.TryRemoveAt: negative index " + std::to_string(index));
        if (static_cast<std::size_t>(index) >= list.size()) {
            item = T{};
            return false;
        }
        auto position = list.begin() + index;
        item = std::move(*position);
        list.erase(position);
        return true;
    }

  private:
    template <typename T>
    static void PickDistinct(const std::vector<T>& candidates, std::vector<T>& toList, int count) {
        const int n = static_cast<int>(candidates.size());
        count = std::min(count, n);
        toList.reserve(static_cast<std::size_t>(count));
        typename TempList<int>::Handle indices = TempList<int>::Get(n);
        for (int i = 0; i < n; ++i) indices->push_back(i);
        for (int i = 0; i < n; ++i) {
            const int j = engine::Random::Range(i, n);
            std::swap((*indices)[static_cast<std::size_t>(i)], (*indices)[static_cast<std::size_t>(j)]);
        }
        for (int k = 0; k < count; ++k) {
            toList.push_back(candidates[static_cast<std::size_t>((*indices)[static_cast<std::size_t>(k)])]);
        }
        TempList<int>::Recycle(std::move(indices));
    }
};

}  // namespace Quor::Tools
