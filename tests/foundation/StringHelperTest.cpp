// Tests of StringHelper: first-in first-out reuse of text builders and the Chinese layout strings.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "foundation/tools/StringHelper.h"

namespace {

using Quor::Tools::StringHelper;

// Takes builders from StringHelper, gives them back through ToString and checks which one comes
// out next. The tests share one process-wide queue, so those that look at it use this fixture,
// whose SetUp drains it first.
class StringHelperTest : public ::testing::Test {
  protected:
    // The builder queue is process-wide: start every test from an empty queue.
    void SetUp() override {
        while (StringHelper::IdleCount() > 0) StringHelper::Get();
    }
};

TEST_F(StringHelperTest, ABuilderGivenBackIsHandedOutAgainEmpty) {
    auto builder = StringHelper::Get();
    // Kept before the move empties the handle; the address is what later shows that the same
    // builder came back.
    const std::string* address = builder.get();
    builder->append("护甲 +12");
    EXPECT_EQ(StringHelper::ToString(std::move(builder)), "护甲 +12");

    auto again = StringHelper::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
}

TEST_F(StringHelperTest, BuildersComeBackInTheOrderTheyWereGivenBack) {
    auto a = StringHelper::Get();
    auto b = StringHelper::Get();  // nested use takes a second builder
    ASSERT_NE(a.get(), b.get());
    const std::string* addressA = a.get();
    const std::string* addressB = b.get();
    *a += "a";
    *b += "b";
    EXPECT_EQ(StringHelper::ToString(std::move(a)), "a");
    EXPECT_EQ(StringHelper::ToString(std::move(b)), "b");

    // Neither builder is given back in between, so the second Get reaches the next one in the
    // queue.
    EXPECT_EQ(StringHelper::Get().get(), addressA);
    EXPECT_EQ(StringHelper::Get().get(), addressB);
}

TEST_F(StringHelperTest, GivingBackTwiceQueuesTheBuilderOnce) {
    auto builder = StringHelper::Get();
    StringHelper::ToString(std::move(builder));
    // Capturing starts after the first return, so the count covers the second one alone.
    engine::LogCapture log;
    // The handle was emptied by the first call, so this one yields empty text and leaves the queue
    // at one builder.
    EXPECT_EQ(StringHelper::ToString(std::move(builder)), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(StringHelper::IdleCount(), 1);
}

TEST(StringHelperLayoutTest, IndentIsFourIdeographicSpaces) {
    const std::string space = "\xE3\x80\x80";  // U+3000 in UTF-8
    EXPECT_EQ(std::string(StringHelper::m_chineseDoubleSpace), space + space + space + space);
    EXPECT_EQ(std::string(StringHelper::m_nextLine), "\r\n" + space + space + space + space);
}

}  // namespace
