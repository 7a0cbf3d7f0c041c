// Tests of EventList: the add and remove events, duplicates, the reverse walk that removes as it goes,
// and the errors of First, Foreach, Random and the indexer.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/tools/EventList.h"

namespace {

using Quor::Tools::EventList;

class EventListTest : public ::testing::Test {
  protected:
    // The recorders are persistent, so they run ahead of any removable listener a test adds and
    // stay subscribed throughout.
    void SetUp() override {
        list._onAdd.AddListener_Persistent([this](int item) { added.push_back(item); });
        list._onRemove.AddListener_Persistent([this](int item) { removed.push_back(item); });
    }

    void Fill(std::initializer_list<int> items) {
        for (int item : items) list.Add(item);
        // The events raised by filling are dropped, so a test finds only what it caused itself.
        // Adding does not touch removed, which needs no clearing.
        added.clear();
    }

    EventList<int> list;
    std::vector<int> added;
    std::vector<int> removed;
};

TEST_F(EventListTest, AddRaisesOnAddAfterAppendingAlsoForDuplicates) {
    std::vector<int> countsSeen;
    // The listener reads the count while the event is running. Seeing 1 and then 2 proves that the
    // element is already in the list when onAdd is raised.
    list._onAdd.AddListener_NonPersistent(Quor::Tools::Listener<int>::Keyed(
        this, nullptr, [&](int) { countsSeen.push_back(list.Count_All()); }));
    list.Add(5);
    list.Add(5);
    EXPECT_EQ(added, (std::vector<int>{5, 5}));
    EXPECT_EQ(countsSeen, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.GetIEnumerable(), (std::vector<int>{5, 5}));
}

TEST_F(EventListTest, RemoveTakesTheFirstEqualElementAndRaisesOnRemove) {
    Fill({1, 2, 1, 3});
    // From 1, 2, 1, 3 the first 1 goes and the later one stays. Removing an event listener works
    // from the other end and takes the last copy.
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.GetIEnumerable(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(removed, (std::vector<int>{1}));
}

TEST_F(EventListTest, RemoveOfAnAbsentElementAndClearRaiseNothing) {
    Fill({1, 2});
    EXPECT_FALSE(list.Remove(9));
    // Clear drops both elements without reporting them, so code that follows onRemove is not told
    // that they are gone.
    list.Clear();
    EXPECT_EQ(list.Count_All(), 0);
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(added.empty());
}

TEST_F(EventListTest, RemoveOfAnElementNamedByTheListItself) {
    // Once 4 is erased, 5 moves into its slot. A value read through the argument after that would
    // report 5 instead of 4.
    Fill({4, 5, 6});
    // The argument refers into the list; the event must still report the removed value.
    EXPECT_TRUE(list.Remove(list.GetIEnumerable()[0]));
    EXPECT_EQ(removed, (std::vector<int>{4}));
    EXPECT_EQ(list.GetIEnumerable(), (std::vector<int>{5, 6}));
}

TEST_F(EventListTest, ForReverseThatRemovesEachElementVisitsEveryOneOnce) {
    Fill({1, 2, 3, 4});
    std::vector<int> visited;
    // The walk goes from the last index to the first. Removing the current element shifts only
    // places already visited, so the indexes still to come stay valid.
    list.For_Reverse([&](int item) {
        visited.push_back(item);
        list.Remove(item);
    });
    EXPECT_EQ(visited, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(list.Count_All(), 0);
    EXPECT_EQ(removed, (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(EventListTest, ForReverseThatRemovesMoreThanItsElementIsARangeError) {
    Fill({1, 2, 3});
    // The visit to 3 removes 3 and then 1, leaving only 2 at index 0. The walk goes on to index 1,
    // which is now outside the list.
    EXPECT_THROW(list.For_Reverse([&](int item) {
        list.Remove(item);
        list.Remove(1);
    }),
                 std::out_of_range);
}

TEST_F(EventListTest, FirstAndCountWalkInOrder) {
    Fill({3, 8, 5, 10});
    EXPECT_EQ(list.First([](int v) { return v > 4; }), 8);
    EXPECT_EQ(list.Count([](int v) { return v > 4; }), 3);
}

TEST_F(EventListTest, FirstWithoutAMatchRaisesTheNoMatchError) {
    // The empty pass has to come first, as the same list is filled for the second one. Both must
    // end in the same error.
    for (bool empty : {true, false}) {
        if (!empty) Fill({1, 2});
        // The error is caught by hand because its text is checked as well as its type.
        try {
            list.First([](int v) { return v > 100; });
            ADD_FAILURE() << "First did not throw";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "<First> error,reason:no one can match.");
        }
    }
}

TEST_F(EventListTest, ForeachVisitsInOrderAndRejectsChanges) {
    Fill({1, 2, 3});
    std::vector<int> visited;
    list.Foreach([&](int item) { visited.push_back(item); });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));

    visited.clear();
    // The first visit adds an element, and the error arrives before a second visit, which is why
    // visited holds just 1.
    EXPECT_THROW(list.Foreach([&](int item) {
        visited.push_back(item);
        list.Add(item);
    }),
                 std::logic_error);
    EXPECT_EQ(visited, (std::vector<int>{1}));
}

TEST_F(EventListTest, IndexerAndRandomOutsideTheListAreRangeErrors) {
    // An empty list has nothing to draw from, so this is an error and not a default value.
    EXPECT_THROW(list.Random(), std::out_of_range);
    EXPECT_THROW(list[0], std::out_of_range);
    Fill({7, 8});
    EXPECT_EQ(list[1], 8);
    EXPECT_THROW(list[2], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}

TEST_F(EventListTest, RandomReachesEveryElement) {
    Fill({10, 20, 30});
    // The fixed seed makes the draws repeatable. With 200 draws over three elements, an even
    // choice would practically never miss one.
    engine::Random::InitState(1234);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(list.Random());
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
}

}  // namespace
