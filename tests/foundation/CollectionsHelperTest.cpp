// Tests of CollectionsHelper: filtered copies, random distinct picks (seeded), add-if-absent, random get
// and remove-at, and pairs from key-value containers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/tools/CollectionsHelper.h"
#include "foundation/tools/OrderedDictionary.h"

namespace {

using Quor::Tools::CollectionsHelper;

// Pins down how the collection helpers treat their target lists, their out parameters and the
// shared random generator. Tests of random picks seed that generator first, which makes each run
// repeatable, and check properties that must hold for any seed, or the exact number of draws used.
// Targets and out parameters start with leftover values, so a helper that forgets to reset them is
// noticed. The even-number filter here serves the tests of filtered copies.
const auto kIsEven = [](int v) { return v % 2 == 0; };

TEST(CollectionsHelperTest, CopyToEmptiesTheTargetFirst) {
    const std::vector<int> from{1, 2, 3, 4};
    std::vector<int> to{9, 9};
    CollectionsHelper::CopyTo(from, to);
    EXPECT_EQ(to, from);

    // The target still holds 1 to 4 from the first copy, so the result is {2, 4} only if it is
    // emptied again.
    CollectionsHelper::CopyTo(from, to, kIsEven);
    EXPECT_EQ(to, (std::vector<int>{2, 4}));
}

TEST(CollectionsHelperTest, CopyToWithTheSameListLeavesItEmpty) {
    std::vector<int> list{1, 2, 3};
    // Source and target are one list, so emptying the target first also removes everything there
    // was to copy. Callers must not expect an in-place filter.
    CollectionsHelper::CopyTo(list, list);
    EXPECT_TRUE(list.empty());
    list = {1, 2, 3};
    CollectionsHelper::CopyTo(list, list, kIsEven);
    EXPECT_TRUE(list.empty());
}

// ---- RandomCopyTo ----

TEST(CollectionsHelperTest, RandomCopyToPicksDistinctElementsForEverySeed) {
    // The elements are all different, so a set smaller than the result means that one element was
    // picked twice.
    const std::vector<int> from{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(seed);
        // A single pick, a part of the list and the whole list; the last leaves no spare element
        // to hide a repeated pick.
        for (int count : {1, 4, 10}) {
            std::vector<int> to;
            CollectionsHelper::RandomCopyTo(from, to, count);
            ASSERT_EQ(static_cast<int>(to.size()), count) << "seed " << seed;
            EXPECT_EQ(std::set<int>(to.begin(), to.end()).size(), to.size()) << "duplicate, seed " << seed;
            for (int v : to) EXPECT_TRUE(v >= 0 && v < 10);
        }
    }
}

TEST(CollectionsHelperTest, RandomCopyToWithACountAboveTheCandidatesTakesAllOfThemShuffled) {
    const std::vector<int> from{1, 2, 3, 4, 5, 6, 7, 8};
    bool orderChanged = false;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        std::vector<int> to;
        // Only four elements pass the filter, so the request for 100 is cut to 4.
        CollectionsHelper::RandomCopyTo(from, to, 100, kIsEven);
        std::vector<int> sorted = to;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{2, 4, 6, 8})) << "seed " << seed;
        // The source is ascending, so a result equal to its sorted copy kept the source order. One
        // shuffle may do that by chance, which is why the flag is gathered over all the seeds.
        if (to != sorted) orderChanged = true;
    }
    EXPECT_TRUE(orderChanged) << "twenty shuffles all kept the source order";
}

TEST(CollectionsHelperTest, RandomCopyToIsRepeatableUnderTheSameSeed) {
    const std::vector<std::string> from{"a", "b", "c", "d", "e", "f"};
    std::vector<std::string> first, second;
    engine::Random::InitState(77);
    CollectionsHelper::RandomCopyTo(from, first, 3);
    // Without seeding again the second call would go on from where the first left the generator
    // and could pick other elements.
    engine::Random::InitState(77);
    CollectionsHelper::RandomCopyTo(from, second, 3);
    EXPECT_EQ(first, second);
}

TEST(CollectionsHelperTest, RandomCopyToDrawsOncePerCandidateWhateverTheCount) {
    // After the call the shared generator must have advanced by exactly n draws (n = candidates), so the
    // next number equals the one that follows n plain draws from the same seed.
    const std::vector<int> from{1, 2, 3, 4, 5, 6, 7};
    for (int count : {1, 3, 7}) {
        engine::Random::InitState(99);
        std::vector<int> to;
        // The filter drops only the 4. A count of 7 is therefore above the six candidates, while a
        // count of 1 must still use six draws.
        CollectionsHelper::RandomCopyTo(from, to, count, [](int v) { return v != 4; });  // n = 6
        // This has to be drawn before the generator is seeded again, as it reveals how far the
        // copy advanced it.
        const int after = engine::Random::Range(0, 1000000);

        engine::Random::InitState(99);
        // These are the ranges of a shuffle over six places: place i takes something from i to 5.
        // The last one, Range(5, 6), has a single possible result but still counts as a draw.
        for (int i = 0; i < 6; ++i) engine::Random::Range(i, 6);
        EXPECT_EQ(after, engine::Random::Range(0, 1000000)) << "count " << count;
    }
}

TEST(CollectionsHelperTest, RandomCopyToEndsEmptyWhenNothingCanBePicked) {
    struct Case {
        const char* what;
        std::vector<int> from;
        int count;
        bool filtered;
    };
    const Case cases[] = {
        {"count 0", {1, 2, 3}, 0, false},
        {"negative count", {1, 2, 3}, -2, false},
        {"empty source", {}, 3, false},
        {"no element passes", {1, 3, 5}, 2, true},
    };
    for (const Case& c : cases) {
        // The 42 must vanish in every case: the target is emptied even when the count or the
        // source leaves nothing to pick.
        std::vector<int> to{42};
        if (c.filtered) {
            CollectionsHelper::RandomCopyTo(c.from, to, c.count, kIsEven);
        } else {
            CollectionsHelper::RandomCopyTo(c.from, to, c.count);
        }
        EXPECT_TRUE(to.empty()) << c.what;
    }
}

TEST(CollectionsHelperTest, RandomCopyToGivesItsScratchListsBack) {
    // Doubles keep the two pools apart: scratch lists of elements are TempList<double>, those of
    // indices TempList<int>.
    const std::vector<double> from{1.0, 2.0, 3.0};
    std::vector<double> to;
    // A first call fills the pools, so that the second can borrow from them and the idle counts
    // before and after can be compared.
    CollectionsHelper::RandomCopyTo(from, to, 2, [](double) { return true; });
    const int idleLists = Quor::Tools::TempList<double>::IdleCount();
    const int idleIndexLists = Quor::Tools::TempList<int>::IdleCount();
    CollectionsHelper::RandomCopyTo(from, to, 2, [](double) { return true; });
    EXPECT_EQ(Quor::Tools::TempList<double>::IdleCount(), idleLists);
    EXPECT_EQ(Quor::Tools::TempList<int>::IdleCount(), idleIndexLists);
    // If no list were ever handed back, both counts could be zero and the comparisons above would
    // still pass.
    EXPECT_GE(idleLists, 1);
    EXPECT_GE(idleIndexLists, 1);
}

// ---- small operations ----

TEST(CollectionsHelperTest, TryAddAppendsOnlyAbsentElements) {
    std::vector<int> list{1, 2};
    EXPECT_TRUE(CollectionsHelper::TryAdd(list, 3));
    // A refused element leaves the list as it was, without a second 1 at the end.
    EXPECT_FALSE(CollectionsHelper::TryAdd(list, 1));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST(CollectionsHelperTest, TryRandomGetOnEmptyAndFilledLists) {
    const std::vector<int> empty;
    int item = 5;
    EXPECT_FALSE(CollectionsHelper::TryRandomGet(empty, item));
    // On failure the out parameter is reset to the default, 0, and does not keep the caller's 5.
    EXPECT_EQ(item, 0);

    const std::vector<int> list{4, 6};
    engine::Random::InitState(3);
    std::set<int> seen;
    // A hundred draws from two elements make it very unlikely that one is missed, and the fixed
    // seed gives the same outcome on each run.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(CollectionsHelper::TryRandomGet(list, item));
        seen.insert(item);
    }
    EXPECT_EQ(seen, (std::set<int>{4, 6}));
}

TEST(CollectionsHelperTest, TryRemoveAtByIndex) {
    struct Case {
        int index;
        bool removed;
        int item;
        std::vector<int> rest;
    };
    const Case cases[] = {
        {0, true, 10, {20, 30}},
        {2, true, 30, {10, 20}},
        {3, false, 0, {10, 20, 30}},  // index equal to the count
        {7, false, 0, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        std::vector<int> list{10, 20, 30};
        // Neither a removed element nor the default equals -1, so an item that was never written
        // shows up.
        int item = -1;
        EXPECT_EQ(CollectionsHelper::TryRemoveAt(list, c.index, item), c.removed) << "index " << c.index;
        EXPECT_EQ(item, c.item) << "index " << c.index;
        EXPECT_EQ(list, c.rest) << "index " << c.index;
    }

    std::vector<int> empty;
    int item = -1;
    // Index 0 equals the count of an empty list, so this is the ordinary "not there" answer.
    EXPECT_FALSE(CollectionsHelper::TryRemoveAt(empty, 0, item));
    // A negative index is treated as a caller's mistake and throws, unlike an index past the end,
    // which returns false.
    EXPECT_THROW(CollectionsHelper::TryRemoveAt(empty, -1, item), std::out_of_range);
}

TEST(CollectionsHelperTest, ToTupleArrayKeepsTheEnumerationOrder) {
    Quor::Tools::OrderedDictionary<int, float> props;
    // The keys go in as 3, 1, 2, neither ascending nor descending, so a result sorted by key would
    // be told apart from insertion order.
    props.Set(3, 0.5f);
    props.Set(1, 2.0f);
    props.Set(2, 1.0f);
    EXPECT_EQ(CollectionsHelper::ToTupleArray(props),
              (std::vector<std::pair<int, float>>{{3, 0.5f}, {1, 2.0f}, {2, 1.0f}}));

    // std::map enumerates by key, so "a" comes first although "b" was listed first: the order is
    // the container's own.
    const std::map<std::string, int> sorted{{"b", 2}, {"a", 1}};
    EXPECT_EQ(CollectionsHelper::ToTupleArray(sorted),
              (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
}

}  // namespace
