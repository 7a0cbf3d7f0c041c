// A two-level dictionary: values filed under a first key and, within it, a second key.
//
// Used wherever a value belongs to a pair of keys (a state under its source actor and its data asset, a
// sprite under its atlas and name, a pooled skill copy under its kind and id). Inner dictionaries are made
// on demand by AddOrSet and stay under their key, also when emptied, until Remove(key1) or Clear() takes
// them out. Both levels enumerate in order of first insertion. The dictionary belongs to its owner; keys
// compare by value (pointers by identity, floats by exact value).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "foundation/tools/OrderedDictionary.h"

namespace Quor::Tools {

template <typename K1, typename K2, typename V>
class TripleDictionary {
  public:
    using InnerDictionary = OrderedDictionary<K2, V>;

    TripleDictionary() = default;

    // Files `value` under (key1, key2), creating the inner dictionary of key1 when needed and replacing
    // any earlier value.
    void AddOrSet(const K1& key1, const K2& key2, V value) {
        m_dictionary.GetOrAdd(key1).Set(key2, std::move(value));
    }

    // Whether key1 has an inner dictionary (also an empty one).
    bool ContainsKey(const K1& key1) const { return m_dictionary.ContainsKey(key1); }

    bool ContainsKey(const K1& key1, const K2& key2) const {
        const InnerDictionary* inner = m_dictionary.Find(key1);
        return inner != nullptr && inner->ContainsKey(key2);
    }

    // Removes key1 with its whole inner dictionary; false when absent.
    bool Remove(const K1& key1) { return m_dictionary.Remove(key1); }

    // Removes one entry; the inner dictionary stays even when it becomes empty. False when either key is
    // absent.
    bool Remove(const K1& key1, const K2& key2) {
        InnerDictionary* inner = m_dictionary.Find(key1);
        return inner != nullptr && inner->Remove(key2);
    }

    // Yields the inner dictionary of key1 itself (changes through it change this dictionary); false and
    // null when key1 is absent. The pointer stays valid until key1 is removed or the dictionary cleared.
    bool TryGetValue(const K1& key1, InnerDictionary*& dict) {
        dict = m_dictionary.Find(key1);
        return dict != nullptr;
    }
    bool TryGetValue(const K1& key1, const InnerDictionary*& dict) const {
        dict = m_dictionary.Find(key1);
        return dict != nullptr;
    }

    // Copies the value of (key1, key2); false with V's default value (null, 0) when either key is absent.
    bool TryGetValue(const K1& key1, const K2& key2, V& value) const {
        if (const InnerDictionary* inner = m_dictionary.Find(key1)) return inner->TryGetValue(key2, value);
        value = V{};
        return false;
    }

    // Calls action(key1, key2, value) for every entry, outer keys in order and within each its inner
    // entries in order. The action may change values in place but must not add or remove entries: doing
    // so ends the walk with std::logic_error.
    template <typename F>
    void Foreach(F&& action) {
        Walk(*this, action);
    }
    template <typename F>
    void Foreach(F&& action) const {
        Walk(*this, action);
    }

    // The number of entries for which predicate(key1, key2, value) holds, visited in Foreach order.
    template <typename Pred>
    int Count(Pred&& predicate) const {
        int count = 0;
        Walk(*this, [&](const K1& key1, const K2& key2, const V& value) {
            if (predicate(key1, key2, value)) ++count;
        });
        return count;
    }

    // Removes every outer key with its inner dictionary.
    void Clear() { m_dictionary.Clear(); }

    // Empties the inner dictionary of key1 and keeps key1; nothing when key1 is absent.
    void Clear(const K1& key1) {
        if (InnerDictionary* inner = m_dictionary.Find(key1)) inner->Clear();
    }

  private:
    template <typename Self, typename F>
    static void Walk(Self& self, F&& action) {
        const std::uint64_t outerVersion = self.m_dictionary.Version();
        for (auto outer = self.m_dictionary.begin(); outer != self.m_dictionary.end(); ++outer) {
            auto& inner = outer->second;
            const std::uint64_t innerVersion = inner.Version();
            for (auto entry = inner.begin(); entry != inner.end(); ++entry) {
                action(outer->first, entry->first, entry->second);
                // The outer level is checked first: a removed outer key has taken its inner dictionary
                // with it, which must then not be touched again.
                if (self.m_dictionary.Version() != outerVersion || inner.Version() != innerVersion) {
                    throw std::logic_error("TripleDictionary: entries were added or removed during a walk");
                }
            }
        }
    }

    OrderedDictionary<K1, InnerDictionary> m_dictionary;
};

}  // namespace Quor::Tools
