// Tests of TripleDictionary (and the insertion-ordered dictionary under it): inner dictionaries that
// outlive their entries, lookups with defaults, walk order and changes made during a walk.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/tools/TripleDictionary.h"

namespace {

using Quor::Tools::TripleDictionary;

// Checks a dictionary in which the first key selects an inner dictionary and the second key a
// value inside it. Removing or clearing entries leaves the inner dictionary in place, while
// removing the first key drops it. Walks visit entries in order of insertion and may change
// values, but adding, removing or clearing during a walk raises std::logic_error. Entries flattens
// a walk into a vector, so that one comparison covers both order and values.
enum class Source { Skill = 0, Armor = 1, State = 2 };

using Stats = TripleDictionary<Source, std::string, float>;
using Entry = std::tuple<Source, std::string, float>;

// Copies each entry in the order visited. Vector comparison goes by position, so a test using this
// fails on a wrong order as well as on a wrong value.
std::vector<Entry> Entries(const Stats& dict) {
    std::vector<Entry> entries;
    dict.Foreach(
        [&](Source s, const std::string& name, float value) { entries.emplace_back(s, name, value); });
    return entries;
}

TEST(TripleDictionaryTest, InnerDictionaryStaysAfterItsLastEntryIsRemoved) {
    TripleDictionary<int, int, int> dict;
    dict.AddOrSet(1, 10, 1);
    EXPECT_TRUE(dict.Remove(1, 10));
    EXPECT_TRUE(dict.ContainsKey(1));
    EXPECT_FALSE(dict.ContainsKey(1, 10));

    // Null at first, so the check after the lookup shows that the lookup itself set it.
    TripleDictionary<int, int, int>::InnerDictionary* inner = nullptr;
    ASSERT_TRUE(dict.TryGetValue(1, inner));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Count(), 0);

    int calls = 0;
    dict.Foreach([&](int, int, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(TripleDictionaryTest, AddOrSetReplacesTheValue) {
    TripleDictionary<int, int, int> dict;
    dict.AddOrSet(1, 10, 1);
    dict.AddOrSet(1, 10, 2);
    // Count takes a condition; one that is always true counts every entry, here one and not two.
    EXPECT_EQ(dict.Count([](int, int, int) { return true; }), 1);
    int value = 0;
    EXPECT_TRUE(dict.TryGetValue(1, 10, value));
    EXPECT_EQ(value, 2);
}

TEST(TripleDictionaryTest, ClearOfOneKeyKeepsTheKeyAndRemoveReportsPresence) {
    TripleDictionary<int, int, int> dict;
    dict.AddOrSet(1, 10, 1);
    dict.AddOrSet(1, 11, 1);
    dict.AddOrSet(2, 10, 1);
    // Clearing one key empties its inner dictionary but keeps the key, which is why Remove(1)
    // further down still finds something to remove.
    dict.Clear(1);
    dict.Clear(99);  // absent: nothing happens
    EXPECT_TRUE(dict.ContainsKey(1));
    EXPECT_FALSE(dict.ContainsKey(1, 10));
    EXPECT_TRUE(dict.ContainsKey(2, 10));
    EXPECT_TRUE(dict.Remove(1));
    EXPECT_FALSE(dict.Remove(1));
    EXPECT_FALSE(dict.Remove(1, 10));
    // Key 2 exists but holds only 10, so there is no entry to remove and the result is false.
    EXPECT_FALSE(dict.Remove(2, 99));

    // Without a key, Clear drops the first keys as well, unlike Clear(1).
    dict.Clear();
    EXPECT_FALSE(dict.ContainsKey(2));
}

TEST(TripleDictionaryTest, AbsentKeysGiveFalseAndDefaults) {
    Stats stats;
    stats.AddOrSet(Source::Skill, "火球", 12.5f);
    struct Case {
        Source key1;
        std::string key2;
    };
    // The two ways to miss: the first key is absent, or it is present but lacks the second key.
    for (const Case& c : {Case{Source::Armor, "火球"}, Case{Source::Skill, "冰锥"}}) {
        // Starts at -1 so that the 0 expected below can only come from the failed lookup, which
        // resets its output.
        float value = -1.0f;
        EXPECT_FALSE(stats.TryGetValue(c.key1, c.key2, value)) << c.key2;
        EXPECT_EQ(value, 0.0f);
    }
    Stats::InnerDictionary unrelated;
    // Starts non-null for the same reason: a miss has to overwrite it with null.
    Stats::InnerDictionary* inner = &unrelated;
    EXPECT_FALSE(stats.TryGetValue(Source::State, inner));
    EXPECT_EQ(inner, nullptr);

    TripleDictionary<int, int, const int*> pointers;
    const int dummy = 0;
    const int* found = &dummy;
    EXPECT_FALSE(pointers.TryGetValue(1, 2, found));
    EXPECT_EQ(found, nullptr);
}

TEST(TripleDictionaryTest, InnerDictionaryIsLiveNotACopy) {
    Stats stats;
    stats.AddOrSet(Source::Skill, "火球", 1.0f);
    Stats::InnerDictionary* inner = nullptr;
    ASSERT_TRUE(stats.TryGetValue(Source::Skill, inner));
    // Written through the inner pointer and read back through the outer dictionary below; a copy
    // would lose it.
    inner->Set("冰锥", 2.0f);
    *inner->Find("火球") += 10.0f;
    // Later additions elsewhere must not move the inner dictionary.
    for (int i = 0; i < 50; ++i) stats.AddOrSet(Source::Armor, std::to_string(i), 0.0f);
    // The pointer was obtained before the 50 additions, so this write works only if the inner
    // dictionary kept its address.
    inner->Set("雷击", 3.0f);
    float value = 0.0f;
    EXPECT_TRUE(stats.TryGetValue(Source::Skill, "冰锥", value));
    EXPECT_EQ(value, 2.0f);
    EXPECT_TRUE(stats.TryGetValue(Source::Skill, "火球", value));
    // 1 from the first insertion plus the 10 added through the inner pointer.
    EXPECT_EQ(value, 11.0f);
    EXPECT_TRUE(stats.ContainsKey(Source::Skill, "雷击"));
}

TEST(TripleDictionaryTest, WalkFollowsFirstInsertionAtBothLevels) {
    Stats stats;
    stats.AddOrSet(Source::State, "中毒", 1.0f);
    stats.AddOrSet(Source::Skill, "火球", 2.0f);
    stats.AddOrSet(Source::State, "出血", 3.0f);
    stats.AddOrSet(Source::Skill, "冰锥", 4.0f);
    stats.AddOrSet(Source::State, "中毒", 5.0f);  // replacing keeps the place
    // State comes first although its enum value 2 is above Skill's 0: the order is that of
    // insertion, not of the keys.
    EXPECT_EQ(Entries(stats), (std::vector<Entry>{{Source::State, "中毒", 5.0f},
                                                  {Source::State, "出血", 3.0f},
                                                  {Source::Skill, "火球", 2.0f},
                                                  {Source::Skill, "冰锥", 4.0f}}));
    // Of the State entries, 5 and 3 are above 2; 冰锥 with 4 is too, but belongs to Skill, which
    // leaves two.
    EXPECT_EQ(
        stats.Count([](Source s, const std::string&, float v) { return s == Source::State && v > 2.0f; }), 2);
}

TEST(TripleDictionaryTest, ForeachMayEditValuesInPlace) {
    Stats stats;
    stats.AddOrSet(Source::Skill, "火球", 2.0f);
    stats.AddOrSet(Source::Armor, "头盔", 3.0f);
    // The float& parameter refers to the stored value, so 2 becomes 4 and 3 becomes 6.
    stats.Foreach([](Source, const std::string&, float& value) { value *= 2.0f; });
    EXPECT_EQ(Entries(stats),
              (std::vector<Entry>{{Source::Skill, "火球", 4.0f}, {Source::Armor, "头盔", 6.0f}}));
}

TEST(TripleDictionaryTest, AddingOrRemovingDuringAWalkIsAnError) {
    using Change = void (*)(Stats&);
    const Change changes[] = {
        [](Stats& d) { d.AddOrSet(Source::Skill, "新", 0.0f); },  // new inner entry
        [](Stats& d) { d.AddOrSet(Source::State, "新", 0.0f); },  // new outer key
        [](Stats& d) { d.Remove(Source::Skill, "冰锥"); },        // inner entry removed
        [](Stats& d) { d.Remove(Source::Skill); },                // the walked inner dictionary removed
        [](Stats& d) { d.Clear(); },
        [](Stats& d) { d.Clear(Source::Skill); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // A new dictionary for each change, since the previous change has already altered the last
        // one.
        Stats stats;
        stats.AddOrSet(Source::Skill, "火球", 1.0f);
        stats.AddOrSet(Source::Skill, "冰锥", 2.0f);
        int visits = 0;
        EXPECT_THROW(stats.Foreach([&](Source, const std::string&, float) {
            ++visits;
            changes[i](stats);
        }),
                     std::logic_error)
            << "change " << i;
        // The error has to come before a second entry is visited, so the callback runs once
        // whichever change it makes.
        EXPECT_EQ(visits, 1) << "change " << i;
    }
}

TEST(TripleDictionaryTest, FloatAndPointerKeysCompareByExactValueAndIdentity) {
    TripleDictionary<float, float, int> surround;
    surround.AddOrSet(1.5f, 0.1f, 1);
    EXPECT_TRUE(surround.ContainsKey(1.5f, 0.1f));
    // Keys match without tolerance: a difference of one millionth is another key.
    EXPECT_FALSE(surround.ContainsKey(1.5f, 0.1f + 1e-6f));

    // Both hold 0, so only their addresses can tell the two keys apart.
    int a = 0, b = 0;
    TripleDictionary<const int*, std::string, int> byOwner;
    byOwner.AddOrSet(&a, "x", 1);
    EXPECT_TRUE(byOwner.ContainsKey(&a));
    EXPECT_FALSE(byOwner.ContainsKey(&b));
}

}  // namespace
