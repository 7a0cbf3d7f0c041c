// Tests of ValueHelper::CommonValue and RandomCommonValue over stand-in skill and armour types.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/tools/ValueHelper.h"

namespace {

using Quor::Tools::ValueHelper;
using ValueType = ValueHelper::ValueType;

struct FakeSkill {
    float m_range = 0.0f;
};

// Quality values by group; records which groups were read, in order.
struct FakeArmor {
    // The group is recorded before the lookup, so a group out of range is noted too, and at() then
    // throws std::out_of_range.
    float Get_QualityValue(int group) const {
        reads.push_back(group);
        return values.at(static_cast<std::size_t>(group));
    }
    // Stays the first member: the tests fill the struct by position, as in {{1.0f, 5.0f}, {}}.
    std::vector<float> values;
    // Mutable because the tests pass a const armour and the lookup is const, yet each read has to
    // be recorded.
    mutable std::vector<int> reads;
};

ValueHelper::CommonValue Make(ValueType type, float custom = 0.0f, int group = 0) {
    ValueHelper::CommonValue value;
    value.m_valueType = type;
    value.m_customValue = custom;
    value.m_armorQuality = group;
    return value;
}

TEST(ValueHelperTest, DefaultsAreSkillRangeZeroAndGroupZero) {
    const ValueHelper::CommonValue value;
    EXPECT_EQ(value.m_valueType, ValueType::技能范围);
    EXPECT_EQ(value.m_customValue, 0.0f);
    EXPECT_EQ(value.m_armorQuality, 0);
    const ValueHelper::RandomCommonValue range;
    EXPECT_EQ(range.m_minValue.m_valueType, ValueType::技能范围);
    EXPECT_EQ(range.m_maxValue.m_valueType, ValueType::技能范围);
}

TEST(ValueHelperTest, EachKindReadsItsSource) {
    const FakeSkill skill{4.5f};
    const FakeArmor armor{{1.0f, 2.0f, 30.0f}, {}};
    struct Case {
        ValueHelper::CommonValue value;
        float expected;
    };
    // Each value sets only what its kind reads; the second asks for group 2, which is values[2] =
    // 30.
    const Case cases[] = {
        {Make(ValueType::技能范围), 4.5f},
        {Make(ValueType::装备品质值, 0.0f, 2), 30.0f},
        {Make(ValueType::指定数值, 3.5f), 3.5f},
    };
    for (const Case& c : cases) {
        // The kind is printed as a number, since a scoped enum has no stream output of its own.
        EXPECT_EQ(c.value.Get_Value(&skill, &armor), c.expected) << static_cast<int>(c.value.m_valueType);
    }
}

TEST(ValueHelperTest, FixedNumberNeedsNoContext) {
    const auto value = Make(ValueType::指定数值, 3.5f);
    EXPECT_EQ(value.Get_Value(nullptr, nullptr), 3.5f);
    // A bare nullptr and a null pointer of a concrete type are different argument types, so both
    // forms are tried.
    const FakeSkill* noSkill = nullptr;
    const FakeArmor* noArmor = nullptr;
    EXPECT_EQ(value.Get_Value(noSkill, noArmor), 3.5f);
}

TEST(ValueHelperTest, MissingSourceIsADataError) {
    const FakeSkill skill{1.0f};
    const FakeArmor armor{{1.0f}, {}};
    const FakeSkill* noSkill = nullptr;
    const FakeArmor* noArmor = nullptr;
    const auto range = Make(ValueType::技能范围);
    const auto quality = Make(ValueType::装备品质值);
    EXPECT_THROW(range.Get_Value(nullptr, &armor), std::invalid_argument);
    EXPECT_THROW(range.Get_Value(noSkill, &armor), std::invalid_argument);
    EXPECT_THROW(quality.Get_Value(&skill, nullptr), std::invalid_argument);
    EXPECT_THROW(quality.Get_Value(&skill, noArmor), std::invalid_argument);
}

TEST(ValueHelperTest, UnknownKindIsNotImplemented) {
    const FakeSkill skill{1.0f};
    // The cast makes a kind that no source belongs to; it must raise an error and not yield a
    // number.
    const auto value = Make(static_cast<ValueType>(7));
    EXPECT_THROW(value.Get_Value(&skill, nullptr), std::logic_error);
}

TEST(ValueHelperTest, RandomValueWithEqualBoundsIsThatNumber) {
    ValueHelper::RandomCommonValue value;
    value.m_minValue = Make(ValueType::指定数值, 2.25f);
    value.m_maxValue = Make(ValueType::指定数值, 2.25f);
    engine::Random::InitState(11);
    // With no skill or armour given, this also shows that fixed bounds need no context.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(value.Get_Value(nullptr, nullptr), 2.25f);
}

TEST(ValueHelperTest, RandomValueReadsLowerThenUpperAndStaysBetween) {
    const FakeArmor armor{{1.0f, 5.0f}, {}};
    ValueHelper::RandomCommonValue value;
    value.m_minValue = Make(ValueType::装备品质值, 0.0f, 0);
    value.m_maxValue = Make(ValueType::装备品质值, 0.0f, 1);
    engine::Random::InitState(21);
    for (int i = 0; i < 50; ++i) {
        const float drawn = value.Get_Value(nullptr, &armor);
        EXPECT_GE(drawn, 1.0f);
        EXPECT_LE(drawn, 5.0f);
    }
    // The same armour serves all 50 draws, so its list keeps growing; the first two entries belong
    // to the first draw and show group 0, the lower bound, read before group 1.
    ASSERT_GE(armor.reads.size(), 2u);
    EXPECT_EQ(armor.reads[0], 0);
    EXPECT_EQ(armor.reads[1], 1);
}

}  // namespace
