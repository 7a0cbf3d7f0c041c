// A map that remembers the order in which its keys were added, for workbooks, sheets and cells.
//
// Entries live in a deque, so references to values stay valid while more entries are added; an
// index map finds an entry by key. Keys are never removed. MyExcel keeps its sheets and each sheet
// keeps its cells in one of these, which is how both iterate in the order of addition.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <utility>

namespace Quor::Tools {

template <class Key, class Value>
class OrderedDict {
  public:
    using Entry = std::pair<const Key, Value>;

    // The value under a key, or nullptr.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const Value* Find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const Key& key) const { return index_.count(key) != 0; }

    // Adds the entry when the key is new. Returns the value under the key and whether it was added;
    // an existing value is left as it was.
    std::pair<Value&, bool> TryAdd(const Key& key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) return {entries_[it->second].second, false};
        entries_.emplace_back(key, std::move(value));
        try {
            index_.emplace(key, entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        return {entries_.back().second, true};
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Iteration in the order of addition.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::deque<Entry> entries_;
    std::map<Key, std::size_t> index_;
};

}  // namespace Quor::Tools
