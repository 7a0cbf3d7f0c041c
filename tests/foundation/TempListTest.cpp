// Tests of TempList: first-in first-out reuse, emptied lists, capacity handling and a repeated recycle.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/tools/TempList.h"

namespace {

using Quor::Tools::TempList;

// Each test pools its own element type, so the process-wide pools do not leak between tests.
template <int N>
struct Item {
    int value = 0;
};

TEST(TempListTest, GetHandsOutTheLongestWaitingListEmptied) {
    using Pool = TempList<Item<1>>;
    auto first = Pool::Get();
    auto second = Pool::Get();
    first->push_back({1});
    second->push_back({2});
    auto* firstAddress = first.get();
    auto* secondAddress = second.get();

    Pool::Recycle(std::move(first));
    Pool::Recycle(std::move(second));
    EXPECT_EQ(Pool::IdleCount(), 2);

    auto again = Pool::Get();
    EXPECT_EQ(again.get(), firstAddress);
    EXPECT_TRUE(again->empty());
    auto next = Pool::Get();
    EXPECT_EQ(next.get(), secondAddress);
    EXPECT_TRUE(next->empty());
    EXPECT_EQ(Pool::IdleCount(), 0);

    auto fresh = Pool::Get();
    EXPECT_NE(fresh.get(), firstAddress);
    EXPECT_NE(fresh.get(), secondAddress);
}

TEST(TempListTest, CapacityIsRaisedButNeverLowered) {
    using Pool = TempList<Item<2>>;
    auto list = Pool::Get(16);
    EXPECT_GE(list->capacity(), 16u);
    const auto capacity = list->capacity();
    Pool::Recycle(std::move(list));

    auto reused = Pool::Get(10);
    EXPECT_EQ(reused->capacity(), capacity);
    Pool::Recycle(std::move(reused));

    auto raised = Pool::Get(64);
    EXPECT_GE(raised->capacity(), 64u);
}

TEST(TempListTest, RecyclingTheSameListTwiceQueuesItOnce) {
    using Pool = TempList<Item<3>>;
    auto list = Pool::Get();
    Pool::Recycle(std::move(list));
    engine::LogCapture log;
    Pool::Recycle(std::move(list));  // the handle is empty now: nothing is queued
    EXPECT_EQ(Pool::IdleCount(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    auto a = Pool::Get();
    auto b = Pool::Get();
    EXPECT_NE(a.get(), b.get());
}

}  // namespace
