// Actor property codes: each of the 60 codes reads its own number of the unit; codes between the groups are
// errors, not zero.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>

#include "data/records/NotImplementedError.h"
#include "data/rules/PropertyHelper.h"
#include "foundation/tools/EnumNames.h"
#include "tests/data/FormulaFakes.h"

namespace rulestest {
namespace {

using Quor::Data::NotImplementedError;
using Quor::Data::PropertyHelper;
using P = PropertyHelper::PropertyType;

// Pins down what PropertyHelper::GetPropertyValue returns for each actor property code, using a
// fake unit whose members are set to known numbers. Two builders fill such a unit, and a table
// test for each walks rows of code and expected value, then counts the codes it met so that a
// forgotten or doubled row fails. The remaining tests cover the overload that takes an operand,
// the results at full health and at zero maxima, and the codes that must throw. Each test builds
// its own unit, so the tests share no state and may run in any order.
struct CodeCase {
    P code;
    float expected;
};

// A unit whose every number differs, so a code that reads the wrong member shows.
FakeUnit DistinctUnit() {
    FakeUnit unit;
    unit.health = 600;
    // Energy 40 of 160 gives a remaining share of 0.25, a loss of 120 and a lost share of 0.75, so
    // remaining and lost can't be mixed up unnoticed; half of the maximum would hide such a swap.
    unit.energy = 40;
    unit.maxEnergy = 160;
    // Differs from both the base 800 and the total 1000 of maximum health, because the original
    // health has a code of its own and must come from this member.
    unit.maxHealthBegin = 900;
    // The index picks the attribute, in the order the rows below rely on: maximum health, attack,
    // defence, critical rate, critical boost, attack speed, cooldown reduction, cast reduction,
    // tenacity, movement speed. The bonus codes have no member of their own: they are total minus
    // base, e.g. attack 150 - 100 = 50 and defence 40 - 50 = -10, which must stay negative and not
    // be cut to 0.
    const float base[10] = {800, 100, 50, 0.1f, 0.5f, 1.0f, 0.05f, 0.02f, 0.03f, 1.0f};
    const float total[10] = {1000, 150, 40, 0.25f, 0.75f, 1.5f, 0.2f, 0.3f, 0.4f, 1.25f};
    for (int i = 0; i < 10; ++i) {
        unit.base[i] = base[i];
        unit.total[i] = total[i];
    }
    unit.positive = 2;
    unit.negative = 3;
    unit.control = 1;
    unit.remainDamage = {{32, 44.0f}, {64, 55.0f}};
    // The keys are state kinds, and a key means something else in each map: 32 and 64 are poison
    // and bleeding here and in remainDamage, but disarm and silence in times. Keep the maps apart
    // when adding a state.
    unit.stacks = {{1, 5}, {2, 6}, {4, 7}, {32, 8}, {64, 9}};
    unit.times = {{1, 1.5f},  {2, 2.5f},   {4, 3.5f}, {64, 4.5f},
                  {32, 5.5f}, {128, 6.5f}, {8, 7.5f}, {16, 8.5f}};
    unit.summons = 11;
    unit.generated = 12;
    return unit;
}

TEST(PropertyHelperTest, EveryCodeReadsItsNumber) {
    const FakeUnit unit = DistinctUnit();
    const CodeCase cases[] = {
        {P::剩余生命值, 600},     {P::剩余生命值比例, 0.6f},
        {P::已损失生命值, 400},   {P::已损失生命值比例, 0.4f},
        {P::原始生命值, 900},     {P::基础生命值, 800},
        {P::额外生命值, 200},     {P::生命值上限, 1000},
        {P::剩余能量值, 40},      {P::剩余能量值比例, 0.25f},
        {P::已损失能量值, 120},   {P::已损失能量值比例, 0.75f},
        {P::能量值上限, 160},     {P::基础攻击力, 100},
        {P::额外攻击力, 50},      {P::总攻击力, 150},
        {P::基础防御力, 50},      {P::额外防御力, -10},  // total below base
        {P::总防御力, 40},        {P::基础暴击率, 0.1f},
        {P::额外暴击率, 0.15f},   {P::总暴击率, 0.25f},
        {P::基础暴击增幅, 0.5f},  {P::额外暴击增幅, 0.25f},
        {P::总暴击增幅, 0.75f},   {P::基础攻击速度, 1},
        {P::额外攻击速度, 0.5f},  {P::总攻击速度, 1.5f},
        {P::基础冷却缩减, 0.05f}, {P::额外冷却缩减, 0.15f},
        {P::总冷却缩减, 0.2f},    {P::基础吟唱缩减, 0.02f},
        {P::额外吟唱缩减, 0.28f}, {P::总吟唱缩减, 0.3f},
        {P::基础韧性, 0.03f},     {P::额外韧性, 0.37f},
        {P::总韧性, 0.4f},        {P::基础移动速度, 1},
        {P::额外移动速度, 0.25f}, {P::总移动速度, 1.25f},
        {P::增益状态总数, 2},     {P::负面状态总数, 3},
        {P::控制状态总数, 1},     {P::中毒剩余伤害, 44},
        {P::出血剩余伤害, 55},    {P::屏障层数, 5},
        {P::净化层数, 6},         {P::抵御层数, 7},
        {P::中毒层数, 8},         {P::出血层数, 9},
        {P::无敌时长, 1.5f},      {P::霸体时长, 2.5f},
        {P::眩晕时长, 3.5f},      {P::沉默时长, 4.5f},
        {P::缴械时长, 5.5f},      {P::禁锢时长, 6.5f},
        {P::嘲讽时长, 7.5f},      {P::魅惑时长, 8.5f},
        {P::召唤物数量, 11},      {P::生成物数量, 12},
    };
    // A code listed twice enters the set once, so the size falls below 60 and shows that another
    // code has no row.
    std::set<P> covered;
    for (const CodeCase& c : cases) {
        // Compared with float tolerance, since a bonus such as 0.25f - 0.1f need not be exactly
        // the float 0.15f.
        EXPECT_FLOAT_EQ(PropertyHelper::GetPropertyValue(c.code, 255, 255, unit), c.expected)
            << Quor::Tools::EnumNames<P>::ToString(c.code);
        covered.insert(c.code);
    }
    EXPECT_EQ(covered.size(), 60u);
    EXPECT_EQ(Quor::Tools::EnumNames<P>::Members().size(), 60u);
}

// A unit on which all 60 codes give different values (the binary fractions keep sums and differences
// exact), so a row that reads a neighbour's number, takes the wrong state kind or swaps part and whole
// shows. The expected values are the ones the per-code reading has always given for this unit, bit for bit.
FakeUnit UnitWithoutRepeats() {
    FakeUnit unit;
    unit.health = 613;
    unit.energy = 37;
    unit.maxEnergy = 149;
    unit.maxHealthBegin = 907;
    // Each fraction is a sum of a few powers of two, so total minus base has no rounding: critical
    // rate 0.3125 - 0.125 is exactly 0.1875. Replacement values must keep this property and must
    // not make two rows equal.
    const float base[10] = {811, 101, 53, 0.125f, 0.5f, 1.0625f, 0.0625f, 0.03125f, 0.046875f, 1.125f};
    const float total[10] = {1009,   157,       43,        0.3125f,   0.84375f,
                             1.625f, 0.234375f, 0.390625f, 0.421875f, 1.34375f};
    for (int i = 0; i < 10; ++i) {
        unit.base[i] = base[i];
        unit.total[i] = total[i];
    }
    unit.positive = 22;
    unit.negative = 23;
    unit.control = 24;
    unit.remainDamage = {{32, 44.0f}, {64, 55.0f}};
    unit.stacks = {{1, 14}, {2, 15}, {4, 16}, {32, 17}, {64, 18}};
    unit.times = {{1, 1.25f},  {2, 2.25f},   {4, 3.25f}, {64, 4.25f},
                  {32, 5.25f}, {128, 6.25f}, {8, 7.25f}, {16, 8.25f}};
    unit.summons = 19;
    unit.generated = 21;
    return unit;
}

TEST(PropertyHelperTest, EveryRowIsToldApartOnAUnitWithoutRepeats) {
    const FakeUnit unit = UnitWithoutRepeats();
    const CodeCase cases[] = {
        {P::剩余生命值, 613},
        {P::剩余生命值比例, 0.607532203f},
        {P::已损失生命值, 396},
        {P::已损失生命值比例, 0.392467797f},
        {P::原始生命值, 907},
        {P::基础生命值, 811},
        {P::额外生命值, 198},
        {P::生命值上限, 1009},
        {P::剩余能量值, 37},
        {P::剩余能量值比例, 0.248322144f},
        {P::已损失能量值, 112},
        {P::已损失能量值比例, 0.751677871f},
        {P::能量值上限, 149},
        {P::基础攻击力, 101},
        {P::额外攻击力, 56},
        {P::总攻击力, 157},
        {P::基础防御力, 53},
        {P::额外防御力, -10},
        {P::总防御力, 43},
        {P::基础暴击率, 0.125f},
        {P::额外暴击率, 0.1875f},
        {P::总暴击率, 0.3125f},
        {P::基础暴击增幅, 0.5f},
        {P::额外暴击增幅, 0.34375f},
        {P::总暴击增幅, 0.84375f},
        {P::基础攻击速度, 1.0625f},
        {P::额外攻击速度, 0.5625f},
        {P::总攻击速度, 1.625f},
        {P::基础冷却缩减, 0.0625f},
        {P::额外冷却缩减, 0.171875f},
        {P::总冷却缩减, 0.234375f},
        {P::基础吟唱缩减, 0.03125f},
        {P::额外吟唱缩减, 0.359375f},
        {P::总吟唱缩减, 0.390625f},
        {P::基础韧性, 0.046875f},
        {P::额外韧性, 0.375f},
        {P::总韧性, 0.421875f},
        {P::基础移动速度, 1.125f},
        {P::额外移动速度, 0.21875f},
        {P::总移动速度, 1.34375f},
        {P::增益状态总数, 22},
        {P::负面状态总数, 23},
        {P::控制状态总数, 24},
        {P::中毒剩余伤害, 44},
        {P::出血剩余伤害, 55},
        {P::屏障层数, 14},
        {P::净化层数, 15},
        {P::抵御层数, 16},
        {P::中毒层数, 17},
        {P::出血层数, 18},
        {P::无敌时长, 1.25f},
        {P::霸体时长, 2.25f},
        {P::眩晕时长, 3.25f},
        {P::沉默时长, 4.25f},
        {P::缴械时长, 5.25f},
        {P::禁锢时长, 6.25f},
        {P::嘲讽时长, 7.25f},
        {P::魅惑时长, 8.25f},
        {P::召唤物数量, 19},
        {P::生成物数量, 21},
    };
    std::set<P> codes;
    // Two rows with the same expected value would collapse here and make the set smaller than the
    // table, which guards the unit itself when its numbers are edited.
    std::set<float> values;
    for (const CodeCase& c : cases) {
        // Exact equality, unlike the tolerance in the test above: for the shares, such as 613 /
        // 1009, even a change in the last bit of the rounding fails.
        EXPECT_EQ(PropertyHelper::GetPropertyValue(c.code, 255, 255, unit), c.expected)
            << Quor::Tools::EnumNames<P>::ToString(c.code);
        codes.insert(c.code);
        values.insert(c.expected);
    }
    EXPECT_EQ(values.size(), std::size(cases));  // the unit really tells every row apart
    // The cases name every member of the enumeration, and each member is a defined code.
    EXPECT_EQ(codes.size(), std::size(cases));
    for (const auto& member : Quor::Tools::EnumNames<P>::Members()) {
        EXPECT_TRUE(codes.count(member.value)) << member.name;
        EXPECT_TRUE(PropertyHelper::IsDefined(member.value)) << member.name;
    }
}

// The operand overload has to hand the two filters on to the unit. The fake records the last
// filters it was given and its totals don't depend on them: the total is 2 here with 33 and 6, as
// it is with 255 and 255 in the table test.
TEST(PropertyHelperTest, StateTotalsPassTheOperandsFilters) {
    FakeUnit unit = DistinctUnit();
    struct Operand {
        P m_propertyType = P::增益状态总数;
        std::uint8_t m_stateType_onlyCount = 33;
        std::uint8_t m_stateType_onlyTime = 6;
    } operand;
    EXPECT_FLOAT_EQ(PropertyHelper::GetPropertyValue(operand, unit), 2);
    EXPECT_EQ(unit.lastCountFilter, 33);
    EXPECT_EQ(unit.lastTimeFilter, 6);
    operand.m_propertyType = P::负面状态总数;
    operand.m_stateType_onlyCount = 64;
    EXPECT_FLOAT_EQ(PropertyHelper::GetPropertyValue(operand, unit), 3);
    EXPECT_EQ(unit.lastCountFilter, 64);
}

TEST(PropertyHelperTest, EdgeValuesOfHealthStatesAndZeroMaxima) {
    FakeUnit unit;
    // Full health: the share is 1 and both the lost amount and the lost share are 0. The copied
    // number also stays behind when the maximum is set to 0 further down.
    unit.health = unit.total[0];
    EXPECT_FLOAT_EQ(PropertyHelper::GetPropertyValue(P::剩余生命值比例, 255, 255, unit), 1);
    EXPECT_FLOAT_EQ(PropertyHelper::GetPropertyValue(P::已损失生命值, 255, 255, unit), 0);
    EXPECT_FLOAT_EQ(PropertyHelper::GetPropertyValue(P::已损失生命值比例, 255, 255, unit), 0);
    // Absent states, summons and generated objects read 0.
    for (P code : {P::屏障层数, P::出血层数, P::无敌时长, P::魅惑时长, P::召唤物数量, P::生成物数量}) {
        EXPECT_FLOAT_EQ(PropertyHelper::GetPropertyValue(code, 255, 255, unit), 0);
    }
    unit.maxEnergy = 0;
    unit.energy = 0;
    // 0 / 0 is NaN, which compares unequal even to itself, hence isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(PropertyHelper::GetPropertyValue(P::剩余能量值比例, 255, 255, unit)));
    unit.total[0] = 0;
    // Health is still above 0 while its maximum is now 0, so the division gives infinity, not NaN.
    // No share is replaced by 0 when the maximum is missing.
    EXPECT_TRUE(std::isinf(PropertyHelper::GetPropertyValue(P::剩余生命值比例, 255, 255, unit)));
}

TEST(PropertyHelperTest, CodesBetweenTheGroupsAreErrors) {
    const FakeUnit unit;
    // Besides the gaps, -1 and 32767 probe far outside the groups. Reading and IsDefined must
    // agree on each number: where one throws, the other answers false.
    for (int code : {8, 9, 15, 16, 17, 18, 19, 23, 103, 110, 125, 135, 140, 158, 162, -1, 32767}) {
        EXPECT_THROW(PropertyHelper::GetPropertyValue(static_cast<P>(code), 255, 255, unit),
                     NotImplementedError)
            << code;
        EXPECT_FALSE(PropertyHelper::IsDefined(static_cast<P>(code))) << code;
    }
    // Counterpart to the loop: an IsDefined that refused everything would pass the checks above
    // but fail here.
    EXPECT_TRUE(PropertyHelper::IsDefined(P::生成物数量));
}

}  // namespace
}  // namespace rulestest
