// The value changer's queues (order plus, multiply, set; each change within its own limits), its guard
// against changes leaking into the next value, and the comparer's six symbols.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/records/NotImplementedError.h"
#include "data/rules/ValueChanger.h"
#include "data/rules/ValueComparer.h"
#include "engine/assets/DataObject.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Log.h"

namespace {

using Quor::Data::NotImplementedError;
using Quor::Data::ValueChanger;
using Quor::Data::ValueComparer;
using Change = ValueChanger::ChangeType;
using Limit = ValueChanger::ValueLimit;

// Checks how ValueChanger turns queued changes into a final value and how ValueComparer answers
// its symbols. Changes go into static queues through Enqueue, and CalculateQueue then applies them
// to a value passed by reference, holding each result within the limit of its own change, and
// leaves the queues empty. Because the queues are shared by all callers, a ValueChanger::Scope
// encloses one sequence of queueing and calculating and drops whatever doesn't belong to it.
// Absolute and Relative build the limits used in the tables, where an empty optional means that
// side has no bound. The comparer tests need no queue and stand apart from the fixture.
Limit Absolute(std::optional<float> min, std::optional<float> max) {
    Limit limit;
    limit.m_minLimit = min.has_value();
    limit.m_minValue = min.value_or(0.0f);
    limit.m_maxLimit = max.has_value();
    limit.m_maxValue = max.value_or(0.0f);
    return limit;
}

// The bounds become offsets from the value as it was before the change: Relative(-2, 2) on 10
// allows 8 to 12. Both flags are set even when one side is empty; that side stays unbounded
// because its m_minLimit or m_maxLimit is false.
Limit Relative(std::optional<float> minOffset, std::optional<float> maxOffset) {
    Limit limit = Absolute(minOffset, maxOffset);
    limit.m_minValueBaseOnOriginValue = true;
    limit.m_maxValueBaseOnOriginValue = true;
    return limit;
}

struct Queued {
    Change type;
    float value;
    Limit limit;
};

struct QueueCase {
    const char* name;
    float origin;
    std::vector<Queued> changes;  // in the order the listeners queue them
    float expected;
};

// The queues are static and outlive a test, so they are cleared before each test and again after
// it; otherwise changes left by a failed test would alter the next result.
class ValueChangerTest : public ::testing::Test {
  protected:
    void SetUp() override { ValueChanger::ClearQueue(); }
    void TearDown() override { ValueChanger::ClearQueue(); }
};

// The kind of change decides the order first, and the queue order only counts within a kind. In
// the second row (5 + 10) * 2 gives 30, while plain queue order would give 5 * 2 + 10 = 20.
TEST_F(ValueChangerTest, AppliesPlusThenMultiplyThenSetEachWithinItsLimits) {
    const Limit none = Limit::m_noLimit;
    // Limits act after each single change, not once at the end. With a relative upper limit of 3,
    // 10 + 5 is cut to 13, then 13 + 5 to 16; offsets taken from the first value would stop at 13.
    // An absolute limit of 12 cuts 10 + 5 to 12, yet the following multiply by 10 may reach 120.
    // When the lower bound lies above the upper, the lower is tested first and ends the check:
    // with 50 and 10, 5 becomes 50, but 60 passes it and becomes 10.
    const QueueCase cases[] = {
        {"empty queues keep the value", 5, {}, 5},
        {"plus queued after multiple still comes first",
         5,
         {{Change::Multiple, 2, none}, {Change::Plus, 10, none}},
         30},
        {"multiples apply in queue order",
         2,
         {{Change::Multiple, 3, none}, {Change::Multiple, 0.5f, none}},
         3},
        {"set overrides every plus and multiple",
         5,
         {{Change::Set, 7, none}, {Change::Plus, 10, none}, {Change::Multiple, 4, none}},
         7},
        {"the later of two sets wins", 5, {{Change::Set, 3, none}, {Change::Set, 9, none}}, 9},
        {"each set within its own limits",
         5,
         {{Change::Set, 3, none}, {Change::Set, 200, Absolute({}, 100)}},
         100},
        {"relative lower limit 0 keeps the value from dropping",
         30,
         {{Change::Plus, -50, Relative(0, {})}},
         30},
        {"absolute upper limit", 40, {{Change::Multiple, 3, Absolute({}, 100)}}, 100},
        {"absolute lower limit", 40, {{Change::Plus, -100, Absolute(1, {})}}, 1},
        {"relative limits follow the value from item to item",
         10,
         {{Change::Plus, 5, Relative({}, 3)}, {Change::Plus, 5, Relative({}, 3)}},
         16},
        {"a limit binds only its own change",
         10,
         {{Change::Plus, 5, Absolute({}, 12)}, {Change::Multiple, 10, none}},
         120},
        {"contradictory limits: at or above the lower bound ends at the upper",
         0,
         {{Change::Set, 60, Absolute(50, 10)}},
         10},
        {"contradictory limits: below the lower bound ends at the lower",
         0,
         {{Change::Set, 5, Absolute(50, 10)}},
         50},
    };
    for (const QueueCase& c : cases) {
        for (const Queued& q : c.changes)
            ValueChanger::Enqueue(q.type, ValueChanger::ValueItem(q.value, q.limit));
        float value = c.origin;
        ValueChanger::CalculateQueue(value);
        EXPECT_FLOAT_EQ(value, c.expected) << c.name;
        // The rows share the static queues without a clear between them, so a leftover change
        // would spoil the next row as well.
        EXPECT_EQ(ValueChanger::QueuedCount(), 0) << c.name;
    }
}

TEST_F(ValueChangerTest, CalculationEmptiesTheQueues) {
    ValueChanger::Enqueue(Change::Plus, ValueChanger::ValueItem(1, Limit::m_noLimit));
    ValueChanger::Enqueue(Change::Set, ValueChanger::ValueItem(4, Limit::m_noLimit));
    float value = 0;
    ValueChanger::CalculateQueue(value);
    EXPECT_FLOAT_EQ(value, 4);
    float second = 11;
    // Nothing is queued any more, so 11 must come back unchanged; a remaining set would turn it
    // into 4, a remaining plus into 12.
    ValueChanger::CalculateQueue(second);
    EXPECT_FLOAT_EQ(second, 11);
}

// Enqueue ignores a type that is none of plus, multiply and set, without throwing; the comparer,
// in contrast, throws on an unknown symbol.
TEST_F(ValueChangerTest, UnknownChangeTypeQueuesNothing) {
    ValueChanger::Enqueue(static_cast<Change>(3), ValueChanger::ValueItem(100, Limit::m_noLimit));
    ValueChanger::Enqueue(static_cast<Change>(255), ValueChanger::ValueItem(100, Limit::m_noLimit));
    EXPECT_EQ(ValueChanger::QueuedCount(), 0);
}

TEST_F(ValueChangerTest, LimitsWithoutBoundsUseTheFiniteFloatRange) {
    EXPECT_FLOAT_EQ(Limit::m_noLimit.GetChangedValue(0, std::numeric_limits<float>::infinity()),
                    std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(Limit::m_noLimit.GetChangedValue(0, -std::numeric_limits<float>::infinity()),
                    std::numeric_limits<float>::lowest());
    // The first argument is the value before the change, from which relative bounds are measured,
    // and the second is the result to be limited: around 10 the range is 8 to 12, so 20 ends at 12
    // and 0 at 8.
    EXPECT_FLOAT_EQ(Relative(-2, 2).GetChangedValue(10, 20), 12);
    EXPECT_FLOAT_EQ(Relative(-2, 2).GetChangedValue(10, 0), 8);
}

// A listener that throws after queueing must not leave its change for the next, unrelated value.
TEST_F(ValueChangerTest, ScopeDropsChangesOfAFailedListener) {
    auto raiseAndCalculate = [](float& value, bool listenerFails) {
        // Must come before the first Enqueue: its destructor runs while the exception unwinds the
        // lambda and drops the queued multiply, which CalculateQueue never got to consume.
        ValueChanger::Scope scope;
        ValueChanger::Enqueue(Change::Multiple, ValueChanger::ValueItem(10, Limit::m_noLimit));
        if (listenerFails) throw std::runtime_error("listener failed");
        ValueChanger::CalculateQueue(value);
    };
    float damage = 5;
    EXPECT_THROW(raiseAndCalculate(damage, true), std::runtime_error);
    // Checked before another Scope opens, because opening one drops leftovers too and would hide a
    // destructor that failed to do so.
    EXPECT_EQ(ValueChanger::QueuedCount(), 0);

    float heal = 3;
    {
        ValueChanger::Scope scope;
        // A multiply by 10 left over from the damage would turn this 3 into 30.
        ValueChanger::CalculateQueue(heal);
    }
    EXPECT_FLOAT_EQ(heal, 3);
}

TEST_F(ValueChangerTest, ScopeDropsChangesQueuedOutsideAnySequence) {
    // Has to exist before the Scope opens, since the message about the dropped change is logged
    // there.
    engine::LogCapture capture;
    ValueChanger::Enqueue(Change::Set, ValueChanger::ValueItem(99, Limit::m_noLimit));
    float value = 1;
    {
        // Opening the scope discards the set queued earlier, so the calculation finds empty queues
        // and the value stays 1 instead of becoming 99.
        ValueChanger::Scope scope;
        ValueChanger::CalculateQueue(value);
    }
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(capture.Contains("dropped 1 change"));
}

TEST_F(ValueChangerTest, NestedScopesAreRefused) {
    ValueChanger::Scope outer;
    // A second scope would share the outer one's queues and drop the changes already waiting in
    // them. As the constructor throws, no inner destructor runs, and only the outer scope cleans
    // up.
    EXPECT_THROW(ValueChanger::Scope inner, std::logic_error);
}

// Carries the limit as a field, so that it is read through JsonReader::Field as part of a
// registered data object.
class LimitHolder : public engine::DataObject {
  public:
    Limit m_valueLimit;
    void Read(engine::JsonReader& r) override { r.Field("m_valueLimit", m_valueLimit); }
};

TEST_F(ValueChangerTest, LimitReadsItsFieldsFromData) {
    engine::TypeRegistry registry;
    // The name must equal the "$type" in the JSON below, by which ReadPolymorphic finds the class
    // to create.
    registry.Register<LimitHolder>("LimitHolder");
    const nlohmann::json json = {{"$type", "LimitHolder"},
                                 {"m_valueLimit",
                                  {{"m_minLimit", true},
                                   {"m_minValueBaseOnOriginValue", true},
                                   {"m_minValue", -1.5},
                                   {"m_maxLimit", true},
                                   {"m_maxValue", 8}}}};
    engine::JsonReader reader(json, "test", registry);
    auto made = reader.ReadPolymorphic(json);
    // The reference points into the object held by made, which therefore has to live until the
    // last check. The cast to a reference throws if another type was created.
    const Limit& limit = dynamic_cast<LimitHolder&>(*made).m_valueLimit;
    EXPECT_TRUE(limit.m_minLimit);
    EXPECT_TRUE(limit.m_minValueBaseOnOriginValue);
    EXPECT_FLOAT_EQ(limit.m_minValue, -1.5f);
    EXPECT_TRUE(limit.m_maxLimit);
    // This key is absent from the JSON, so the field keeps its default of false and the upper
    // bound 8 stays absolute, although the lower one is relative.
    EXPECT_FALSE(limit.m_maxValueBaseOnOriginValue);
    EXPECT_FLOAT_EQ(limit.m_maxValue, 8);
}

struct CompareCase {
    ValueComparer::ComparisonSymbol symbol;
    const char* text;
    bool less, equal, greater;  // the answers for (1, 2), (2, 2), (3, 2)
};

TEST(ValueComparerTest, SixSymbols) {
    using S = ValueComparer::ComparisonSymbol;
    const CompareCase cases[] = {
        {S::Greater, ">", false, false, true}, {S::GreaterEquals, ">=", false, true, true},
        {S::Less, "<", true, false, false},    {S::LessEquals, "<=", true, true, false},
        {S::Equals, "=", false, true, false},  {S::NotEquals, "≠", true, false, true},
    };
    for (const CompareCase& c : cases) {
        // The symbol stands between the arguments in the order given, so Less on (1, 2) asks
        // whether 1 < 2. Integers and floats are both checked, because the call is made with
        // either type.
        EXPECT_EQ(ValueComparer::Compare(c.symbol, 1, 2), c.less) << c.text;
        EXPECT_EQ(ValueComparer::Compare(c.symbol, 2, 2), c.equal) << c.text;
        EXPECT_EQ(ValueComparer::Compare(c.symbol, 3, 2), c.greater) << c.text;
        EXPECT_EQ(ValueComparer::Compare(c.symbol, 1.0f, 2.0f), c.less) << c.text;
        EXPECT_EQ(ValueComparer::Compare(c.symbol, 2.0f, 2.0f), c.equal) << c.text;
        EXPECT_EQ(ValueComparer::Compare(c.symbol, 3.0f, 2.0f), c.greater) << c.text;
        EXPECT_EQ(ValueComparer::ToMyString(c.symbol), c.text);
    }
}

TEST(ValueComparerTest, FloatEqualityIsExactAndUnknownSymbolsFail) {
    using S = ValueComparer::ComparisonSymbol;
    // The closest float above 1, the smallest difference there is at this point; a comparison with
    // any tolerance would call the two equal.
    const float next = std::nextafter(1.0f, 2.0f);
    EXPECT_FALSE(ValueComparer::Compare(S::Equals, 1.0f, next));
    EXPECT_TRUE(ValueComparer::Compare(S::NotEquals, 1.0f, next));
    // The value 6 is none of the six symbols. Integer and float comparison as well as the text
    // form must throw, rather than answer false or return an empty text.
    EXPECT_THROW(ValueComparer::Compare(static_cast<S>(6), 1, 1), NotImplementedError);
    EXPECT_THROW(ValueComparer::Compare(static_cast<S>(6), 1.0f, 1.0f), NotImplementedError);
    EXPECT_THROW(ValueComparer::ToMyString(static_cast<S>(6)), NotImplementedError);
}

}  // namespace
