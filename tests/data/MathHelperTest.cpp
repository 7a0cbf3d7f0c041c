// Number rules: short number text, rounding, stage growth, rewards, level-up experience and crafting costs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "data/records/Data_Config_System.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/MathHelper.h"
#include "engine/core/Random.h"

namespace {

using Quor::Data::Data_Config_System;
using Quor::Data::Enum_ItemQuality;
using Quor::Data::MathHelper;
using Quor::Data::NotImplementedError;
using Q = Enum_ItemQuality::Enum;

// Every rule reads the system record; each test gets a new record with the defaults.
class MathHelperTest : public ::testing::Test {
  protected:
    // The record must be installed before a rule is called, since the rules take no config
    // argument and find it through the shared instance. The fixed seed makes the random gold
    // amounts the same on every run.
    void SetUp() override {
        config_ = std::make_shared<Data_Config_System>();
        Data_Config_System::SetInstance(config_);
        engine::Random::InitState(7);
    }
    // The instance is global, so it is cleared here to keep values changed by one test from
    // reaching the next.
    void TearDown() override { Data_Config_System::ResetInstance(); }

    // Shares ownership with the installed instance. A test that writes a field through this
    // pointer changes what the rules read.
    std::shared_ptr<Data_Config_System> config_;
};

struct WordCase {
    std::int64_t number;
    const char* text;
};

// Two decimals are cut, not rounded, and trailing zeros are dropped: 15000 / 10000 gives "1.5万",
// not "1.50万". Cutting also keeps 99999999 at "9999.99万"; rounding would show 10000万 just below
// the change to 亿.
TEST(MathHelperWordString, CutsToTwoDecimalsOfWanAndYi) {
    const WordCase cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10000, "1万"},
        {10500, "1.05万"},
        {15000, "1.5万"},
        {12345, "1.23万"},  // cut, not rounded
        {19999, "1.99万"},
        {100100, "10.01万"},
        {99999999, "9999.99万"},
        {100000000, "1亿"},
        {110000000, "1.1亿"},
        {123456789, "1.23亿"},
        {-50000, "-50000"},                                              // negatives stay plain
        {std::numeric_limits<std::int64_t>::max(), "92233720368.54亿"},  // no unit above 亿
    };
    for (const WordCase& c : cases) {
        EXPECT_EQ(MathHelper::ToWordString(c.number), c.text) << c.number;
        // Values that fit an int are run again with an int argument, which must give the same
        // text. The largest 64-bit value is skipped because the cast would change it.
        if (c.number >= std::numeric_limits<int>::min() && c.number <= std::numeric_limits<int>::max()) {
            EXPECT_EQ(MathHelper::ToWordString(static_cast<int>(c.number)), c.text) << c.number;
        }
    }
}

struct RoundCase {
    float value;
    MathHelper::RoundType type;
    float expected;
};

// A half goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4; std::round would give 3
// for the first. Floor and Ceil follow the number line and not the distance from zero: -1.5 floors
// to -2 and -1.9 ceils to -1.
TEST(MathHelperRound, RoundTypesWithHalvesToEven) {
    using R = MathHelper::RoundType;
    const RoundCase cases[] = {
        {2.5f, R::Round, 2.0f},
        {3.5f, R::Round, 4.0f},
        {-2.5f, R::Round, -2.0f},
        {-3.5f, R::Round, -4.0f},
        {0.5f, R::Round, 0.0f},
        {2.4f, R::Round, 2.0f},
        {2.6f, R::Round, 3.0f},
        {-1.5f, R::Floor, -2.0f},
        {1.5f, R::Floor, 1.0f},
        {1.1f, R::Ceil, 2.0f},
        {-1.9f, R::Ceil, -1.0f},
        {2.5f, R::Origin, 2.5f},
        {7.25f, static_cast<R>(9), 7.25f},  // outside the enumeration: kept
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(MathHelper::Round(c.value, c.type), c.expected)
            << c.value << " by " << static_cast<int>(c.type);
    }
    // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 goes to 12 and 37.5 to 38.
    EXPECT_DOUBLE_EQ(MathHelper::RoundHalfToEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(MathHelper::RoundHalfToEven(0.375, 2), 0.38);
    // NaN compares unequal even to itself, so the result is tested with isnan.
    EXPECT_TRUE(std::isnan(MathHelper::RoundHalfToEven(std::nan(""))));
}

struct GrowthCase {
    const char* rule;
    std::function<float(float, int)> grow;
    float base;
    int stage;
    float expected;
};

// The exponent is stage - 1, so stage 1 returns the base unchanged. Monster health at stage 11 is
// 100 × 1.055^10 ≈ 170.81, and boss health grows by 1.022 per stage. Attack and defence stop at
// stage 150, so stages 151 and 300 repeat its value, while health has no such stop.
TEST_F(MathHelperTest, StageGrowthUsesDoublePowersAndCapsAttackAndDefence) {
    const GrowthCase cases[] = {
        {"monster health", MathHelper::Get_MonsterHealth, 100, 1, 100.0f},
        {"monster health", MathHelper::Get_MonsterHealth, 100, 2, 105.49999237060547f},
        {"monster health", MathHelper::Get_MonsterHealth, 100, 11, 170.81436157226562f},
        {"monster health", MathHelper::Get_MonsterHealth, 100, 200, 4238724.5f},  // keeps growing
        {"boss health", MathHelper::Get_BossHealth, 1000, 1, 1000.0f},
        {"boss health", MathHelper::Get_BossHealth, 1000, 11, 1243.1077880859375f},
        {"monster atk/def", MathHelper::Get_MonsterAtkDef, 50, 1, 50.0f},
        {"monster atk/def", MathHelper::Get_MonsterAtkDef, 50, 150, 145741.515625f},
        {"monster atk/def", MathHelper::Get_MonsterAtkDef, 50, 151, 145741.515625f},  // stopped
        {"monster atk/def", MathHelper::Get_MonsterAtkDef, 50, 300, 145741.515625f},
        {"boss atk/def", MathHelper::Get_BossAtkDef, 50, 150, 1279.8251953125f},
        {"boss atk/def", MathHelper::Get_BossAtkDef, 50, 300, 1279.8251953125f},
    };
    for (const GrowthCase& c : cases) {
        EXPECT_FLOAT_EQ(c.grow(c.base, c.stage), c.expected) << c.rule << " at stage " << c.stage;
    }
}

// With the cap at 2, stage 5 counts as stage 2 and the exponent is 1: 10 × 2 = 20, then 10 × 3 =
// 30. The second result would stay at 20 if a rule kept the multiple from an earlier call.
TEST_F(MathHelperTest, GrowthReadsTheRecordAtEveryCall) {
    config_->m_atkDefUpgrade_maxStageLevel = 2;
    config_->m_monsterAtkDef_multiple = 2.0f;
    EXPECT_FLOAT_EQ(MathHelper::Get_MonsterAtkDef(10, 5), 20.0f);
    config_->m_monsterAtkDef_multiple = 3.0f;
    EXPECT_FLOAT_EQ(MathHelper::Get_MonsterAtkDef(10, 5), 30.0f);
}

struct StageAmount {
    int stage;
    std::int64_t amount;
};

// Experience is ⌈100 × 1.055^(stage - 1)⌉: stage 2 gives 105.5, so 106, and stage 10 gives about
// 161.9, so 162.
TEST_F(MathHelperTest, RewardsAreRoundedUpSinglePrecisionPowers) {
    const StageAmount experience[] = {{1, 100}, {2, 106}, {10, 162}, {50, 1379}, {99, 19000}};
    for (const StageAmount& c : experience) {
        EXPECT_EQ(MathHelper::GetExp_BattleWin(c.stage), c.amount) << "stage " << c.stage;
    }
    // 1.055 already rounds up to 2 pieces at stage 2; 1.055^12 ≈ 1.90 still gives 2, 1.055^13 ≈ 2.01 gives 3.
    const StageAmount armorCount[] = {{1, 1}, {2, 2}, {13, 2}, {14, 3}, {50, 14}};
    for (const StageAmount& c : armorCount) {
        EXPECT_EQ(MathHelper::GetArmorCount_BattleWin(c.stage), c.amount) << "stage " << c.stage;
    }
    // At stage 1 the power is 1, so the reward is the record's base value itself.
    config_->m_prize_exp = 200;
    EXPECT_EQ(MathHelper::GetExp_BattleWin(1), 200);
}

TEST_F(MathHelperTest, GoldVariesWithinTenPercentAndRepeatsWithTheSeed) {
    std::set<std::int64_t> seen;
    for (int i = 0; i < 200; ++i) {
        const std::int64_t gold = MathHelper::GetGold_BattleWin(1);
        ASSERT_GE(gold, 210);  // ⌈233 × 0.9⌉
        ASSERT_LE(gold, 257);  // ⌈233 × 1.1⌉
        seen.insert(gold);
    }
    // 210 to 257 allows 48 whole amounts. Seeing more than 20 of them proves a real spread, which
    // the range checks alone would not, as a constant 233 would pass them.
    EXPECT_GT(seen.size(), 20u);

    engine::Random::InitState(99);
    const std::int64_t first = MathHelper::GetGold_BattleWin(10);
    engine::Random::InitState(99);
    EXPECT_EQ(MathHelper::GetGold_BattleWin(10), first);
}

// Below level 100 the need is the battle reward at that level times level + 1: level 1 is 100 × 2
// and level 99 is 19000 × 100 = 1900000. From level 100 on it is a flat 2000000.
TEST_F(MathHelperTest, LevelUpExperience) {
    EXPECT_EQ(MathHelper::GetExp_LevelUp(1), 200);
    EXPECT_EQ(MathHelper::GetExp_LevelUp(10), 162 * 11);
    EXPECT_EQ(MathHelper::GetExp_LevelUp(99), MathHelper::GetExp_BattleWin(99) * 100);
    EXPECT_EQ(MathHelper::GetExp_LevelUp(100), 2000000);
    EXPECT_EQ(MathHelper::GetExp_LevelUp(250), 2000000);
}

struct CostRule {
    const char* name;
    std::function<int(Q)> rule;
    // Indexed by quality 0 to 4, in the order of the enum values.
    int amounts[5];
};

TEST(MathHelperCosts, CraftingAmountsPerQuality) {
    // The rows are tied together: transform, upgrade and make cost 5, 10 and 20 times the first
    // row of their block, and each gold amount is ten times the shard amount in the matching row.
    // Changing one number breaks these ratios.
    const CostRule rules[] = {
        {"break shards", MathHelper::Get高能碎片_ArmorBreak, {10, 15, 30, 50, 1000}},
        {"transform shards", MathHelper::Get高能碎片_ArmorTransform, {50, 75, 150, 250, 5000}},
        {"upgrade shards", MathHelper::Get高能碎片_ArmorUpgrade, {100, 150, 300, 500, 10000}},
        {"make shards", MathHelper::Get高能碎片_ArmorMake, {200, 300, 600, 1000, 20000}},
        {"extract gold", MathHelper::GetGold_ArmorExtract, {100, 150, 300, 500, 10000}},
        {"transform gold", MathHelper::GetGold_ArmorTransform, {500, 750, 1500, 2500, 50000}},
        {"upgrade gold", MathHelper::GetGold_ArmorUpgrade, {1000, 1500, 3000, 5000, 100000}},
        {"make gold", MathHelper::GetGold_ArmorMake, {2000, 3000, 6000, 10000, 200000}},
    };
    for (const CostRule& r : rules) {
        for (int q = 0; q < 5; ++q) {
            EXPECT_EQ(r.rule(static_cast<Q>(q)), r.amounts[q]) << r.name << " at quality " << q;
        }
        // Quality 5 is past the last one, and each rule must throw for it so that no made-up price
        // is returned.
        EXPECT_THROW(r.rule(static_cast<Q>(5)), NotImplementedError) << r.name;
    }
}

}  // namespace
