// A hash dictionary that enumerates its entries in the order they were first added.
//
// The game shows some dictionaries in their order of insertion (the battle statistics), so this keeps the
// entries in a linked list with a hash index beside it. Values have stable addresses until their entry is
// removed. A change counter lets walkers detect that entries were added or removed under them. It is the
// inner and outer level of TripleDictionary and is owned by value by whoever holds it.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace Quor::Tools {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedDictionary {
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedDictionary() = default;
    // The index points into the entry list, so copies rebuild it.
    OrderedDictionary(const OrderedDictionary& other) { *this = other; }
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this == &other) return *this;
        Clear();
        for (const value_type& entry : other.m_entries) Set(entry.first, entry.second);
        return *this;
    }
    OrderedDictionary(OrderedDictionary&&) noexcept = default;
    OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }
    bool ContainsKey(const K& key) const { return m_index.find(key) != m_index.end(); }

    // The value of `key`, or null when absent.
    V* Find(const K& key) {
        auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }
    const V* Find(const K& key) const {
        auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }

    // Copies the value of `key` into `value`; false with a default value when absent.
    bool TryGetValue(const K& key, V& value) const {
        if (const V* found = Find(key)) {
            value = *found;
            return true;
        }
        value = V{};
        return false;
    }

    // Sets `key` to `value`: a new key goes to the end, an existing one keeps its place.
    V& Set(const K& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return *found;
        }
        return Append(key, std::move(value));
    }

    // The value of `key`, added default-constructed at the end when absent.
    V& GetOrAdd(const K& key) {
        if (V* found = Find(key)) return *found;
        return Append(key, V{});
    }

    bool Remove(const K& key) {
        auto found = m_index.find(key);
        if (found == m_index.end()) return false;
        m_entries.erase(found->second);
        m_index.erase(found);
        ++m_version;
        return true;
    }

    void Clear() {
        if (m_entries.empty()) return;
        m_index.clear();
        m_entries.clear();
        ++m_version;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    // Changes whenever an entry is added or removed (not when a value is replaced).
    std::uint64_t Version() const { return m_version; }

  private:
    V& Append(const K& key, V value) {
        m_entries.emplace_back(key, std::move(value));
        auto last = std::prev(m_entries.end());
        try {
            m_index.emplace(key, last);
        } catch (...) {
            m_entries.pop_back();
            throw;
        }
        ++m_version;
        return last->second;
    }

    std::list<value_type> m_entries;
    std::unordered_map<K, iterator, Hash> m_index;
    std::uint64_t m_version = 0;
};

}  // namespace Quor::Tools
