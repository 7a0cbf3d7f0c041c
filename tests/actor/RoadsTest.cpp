// The four health and energy roads in their step order, seen through every event the units raise, and the
// setters' clamps, locks, overflow, 免死亡 and death; a road on a unit that is not alive applies nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/components/ActorHandler_StateLock.h"
#include "actor/statistics/AnalysisHandler.h"
#include "data/armor_effects/Data_ArmorEffect_ActorProperty.h"
#include "data/armor_effects/Data_ArmorEffect_Immunity.h"
#include "data/armor_effects/Data_ArmorEffect_StateLock.h"
#include "data/formulas/Container_Formula.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/rules/ValueChanger.h"
#include "foundation/game/GameManager.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using actortest::TestUnit;
using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::ExecuteInfo;
using Lines = std::vector<std::string>;
using AtkRecInfo = ExecuteInfo::AtkRecInfo;
using InfoType = AtkRecInfo::InfoType;
using Force = Controller_Base::ForceBanType;

constexpr std::uint16_t kHit = 1;          // 空信息: an ordinary hit of the damage step
constexpr std::uint16_t kTrueHit = 1 | 2;  // 空信息 | 真实伤害的
constexpr std::uint16_t kPoison = 1696;

// A target T and a source S, both alive, with the journal listening to both.
class RoadTest : public actortest::ActorTest {
  protected:
    // The order matters. Bases are set before activation, which fills health from them, and the
    // journal starts listening afterwards so that activation leaves no lines in it.
    void SetUp() override {
        ActorTest::SetUp();
        target = MakeUnit("T");
        source = MakeUnit("S", SourceType(), ActorHelper::ActorTeam::TeamA);
        target->bases[0] = 1000;
        source->bases[0] = 1000;
        target->Active({0, 0});
        // Standing away from the target at the origin lets a test tell from a position which of
        // the two units an effect was aimed at.
        source->Active({3, 4});
        journal.Listen(*target);
        journal.Listen(*source);
    }

    // The road takes the amount by reference and writes back what it applied, so the return value
    // is the result and not the input: 100 against defence 20 returns 80.
    float Damage(float value, std::uint16_t flags = kHit, Controller_Base* from = nullptr,
                 ExecuteInfo::Info::ExecuteType type = ExecuteInfo::Info::ExecuteType::FromCommonSkill) {
        ExecuteInfo::Info info(type);
        target->ToDamage_Health(AtkRecInfo(flags, from), info, value);
        return value;
    }
    // Same convention as Damage: the returned number is the amount the road applied.
    float Heal(float value, Controller_Base* from) {
        ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        target->ToRecover_Health(AtkRecInfo(AtkRecInfo::DEFAULT_WITH_SOURCE, from), info, value);
        return value;
    }
    // Virtual so that a derived fixture can change the kind of source; SetUp runs after
    // construction, so the override is already in effect there.
    virtual Controller_Base::ActorType SourceType() const { return Controller_Base::ActorType::Summoned; }
    // The kills the statistics counted for the player.
    static float Kills() {
        // A missing entry means that no kill was recorded yet and counts as 0.
        const auto& dealt = Quor::GameManager::AnalysisHandler().m_dict_fromPlayer;
        auto found = dealt.find(Quor::AnalysisHandler::AnalysisType_FromPlayer::玩家击杀的角色数量);
        return found != dealt.end() ? found->second.Sum() : 0;
    }

    TestUnit* target = nullptr;
    TestUnit* source = nullptr;
};

// The same with the player's unit as the source, whose kills the statistics count.
class PlayerSourceRoadTest : public RoadTest {
  protected:
    Controller_Base::ActorType SourceType() const override { return Controller_Base::ActorType::LocalPlayer; }
};

// A journal line is the unit, the kind of event and its code. For health damage the target hears
// 100 and the source 150, first as a value change (vc), while the amount can still be altered,
// then as an execute event (ex) once the health has moved. The other tests in this suite rely on
// this pattern.
TEST_F(RoadTest, AHitRaisesTheTargetsThenTheSourcesValueChangeAndAfterTheChangeTheirExecuteEvents) {
    target->bases[2] = 20;
    target->Update_Defence_Total();
    // Both units remember 80 below, the amount after defence, not the 100 that was sent.
    EXPECT_FLOAT_EQ(Damage(100, kHit, source), 80) << "defence 20 takes 20 of 100";
    EXPECT_EQ(journal.lines, (Lines{"T vc 100", "S vc 150", "T health", "T ex 100", "S ex 150"}));
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 920);
    EXPECT_FLOAT_EQ(
        target->m_actorHandler_event->Get_MemoryValue(ExecuteInfo::ValueChangeType::自身生命受到的伤害值),
        80);
    EXPECT_FLOAT_EQ(
        source->m_actorHandler_event->Get_MemoryValue(ExecuteInfo::ValueChangeType::对目标生命造成的伤害值),
        80);
}

// The order of the two checks is what counts here: a dodge that came after the barrier would use
// up a layer on a hit that could not land anyway.
TEST_F(RoadTest, AnInvincibleTargetDodgesBeforeItsBarrierAndRaisesNothing) {
    target->m_actorHandler_state->m_keywordType = Quor::Enum_State::KeywordType::无敌;
    actorSeams.combat.barrier[target] = 2;
    EXPECT_FLOAT_EQ(Damage(50, kHit, source), 0);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(actorSeams.combat.barrier[target], 2) << "no barrier layer spent";

    // With the keyword gone, the two layers take one hit each, whatever its size, and the third
    // hit brings 1000 down to 950.
    target->m_actorHandler_state->m_keywordType = {};
    EXPECT_FLOAT_EQ(Damage(50, kHit, source), 0);
    EXPECT_FLOAT_EQ(Damage(50, kHit, source), 0);
    EXPECT_TRUE(journal.lines.empty()) << "two hits taken by the barrier";
    EXPECT_FLOAT_EQ(Damage(50, kHit, source), 50) << "the third passes";
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 950);
}

// A blocked hit still starts one execute with the immune unit as its source. Without a sender, the
// target stays null and the position falls back to the immune unit.
TEST_F(RoadTest, AnImmunityBlocksAHitAndAnswersTheSenderAlsoWhenTheHitHasNoSource) {
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = target;
    Quor::Data::Data_ArmorEffect_Immunity immunity;
    immunity.m_immunityType =
        static_cast<std::uint8_t>(Quor::ActorHandler_Immunity::ImmunityType::伤害无效化);
    target->m_actorHandler_immunity->Register(&piece, &immunity);

    EXPECT_FLOAT_EQ(Damage(40, kHit, source), 0);
    EXPECT_FLOAT_EQ(Damage(40, kPoison, nullptr), 0) << "a poison tick has no sender";
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 1000);
    const auto& executes = actorSeams.combat.executes;
    // Has to be fatal, because the lines below index into the list.
    ASSERT_EQ(executes.size(), 2u);
    EXPECT_EQ(executes[0].source, target);
    EXPECT_EQ(executes[0].target, source);
    // The source was activated at {3, 4} and the target at {0, 0}, so x alone tells them apart.
    EXPECT_FLOAT_EQ(executes[0].memoryPosition.x, 3) << "aimed at the sender";
    EXPECT_EQ(executes[1].target, nullptr);
    EXPECT_FLOAT_EQ(executes[1].memoryPosition.x, 0) << "aimed at the immune unit itself";
}

// The target is already at 1000 of 1000, so the whole 30 overflows. The road still reports 30 as
// healed. Code 202 announces the overflow from within the change of health, which is why it comes
// ahead of the health line.
TEST_F(RoadTest, AnOverflowingHealIsRememberedAndAnnouncedBeforeTheHealthEvent) {
    EXPECT_FLOAT_EQ(Heal(30, source), 30);
    EXPECT_EQ(journal.lines, (Lines{"T vc 200", "S vc 250", "T ex 202", "T health", "T ex 200", "S ex 250"}));
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 1000);
    EXPECT_FLOAT_EQ(
        target->m_actorHandler_event->Get_MemoryValue(ExecuteInfo::ValueChangeType::自身生命的溢出值), 30);
    ASSERT_EQ(actorSeams.combat.particles.size(), 1u);
    EXPECT_EQ(actorSeams.combat.particles[0].second, target);
}

// A true hit raises no value change on the target, so the journal opens with the source's 150. The
// target then hears 102 in place of 100 and goes through death and disposal before the source
// hears 152 for the kill and 150 for the hit.
TEST_F(PlayerSourceRoadTest, ALethalHitRunsTheWholeDeathBeforeTheKillerHearsTheKillAndCountsOneKill) {
    // The amount is not cut to the health that was left: 5000 is reported although the target had
    // 1000.
    EXPECT_FLOAT_EQ(Damage(5000, kTrueHit, source), 5000);
    EXPECT_EQ(journal.lines,
              (Lines{"S vc 150", "T health", "T ex 102", "T death", "T dispose", "S ex 152", "S ex 150"}));
    EXPECT_FALSE(target->Alive());
    EXPECT_EQ(Kills(), 1);

    // Cleared so that the check at the end sees just what the two roads on the dead unit raise,
    // which is nothing.
    journal.lines.clear();
    EXPECT_FLOAT_EQ(Damage(50, kHit, source), 0) << "a later hit on the dead unit applies nothing";
    ExecuteInfo::Info info;
    float heal = 50;
    target->ToRecover_Health(AtkRecInfo(AtkRecInfo::DEFAULT_WITH_SOURCE, source), info, heal);
    EXPECT_FLOAT_EQ(heal, 0);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(Kills(), 1) << "no second kill";
}

// The setter stops at 1 instead of 0, so none of the death path runs: codes 102 and 152 are
// missing, the ordinary 100 and 150 appear, and no kill is counted.
TEST_F(PlayerSourceRoadTest, UnderNoDeathALethalHitLeavesOneHealthAndIsAnOrdinaryHit) {
    target->set_AllForceBan(Force::免死亡);
    Damage(5000, kTrueHit, source);
    EXPECT_EQ(journal.lines, (Lines{"S vc 150", "T health", "T ex 100", "S ex 150"}));
    EXPECT_TRUE(target->Alive());
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 1);
    EXPECT_EQ(Kills(), 0);
}

// FromEvent keeps the hit from raising its own execute events, which would otherwise let effects
// set each other off without end. The death and the lifesteal still happen, but the source hears
// neither 152 nor 150, and the kill is not counted.
TEST_F(PlayerSourceRoadTest, AnEffectStartedByAnEventStillKillsAndStealsLifeButRaisesNoExecuteEvent) {
    actorSeams.combat.lifesteal[source] = 5;
    // Leaves room for the heal: 5 percent of 5000 is 250, so 500 becomes 750. The setter writes to
    // the journal itself, hence the clear that follows.
    source->set_CurrentHealth(500);
    journal.lines.clear();
    Damage(5000, kTrueHit | 4, source, ExecuteInfo::Info::ExecuteType::FromEvent);
    EXPECT_FALSE(target->Alive());
    EXPECT_EQ(journal.lines, (Lines{"S vc 150", "T health", "T ex 102", "T death", "T dispose", "S vc 200",
                                    "S health", "S ex 200"}))
        << "the lifesteal heal is a road of its own, with the empty record";
    EXPECT_FLOAT_EQ(source->CurrentHealth(), 750);
    EXPECT_EQ(Kills(), 0);
}

// Lifesteal and thorns run as complete roads nested inside the hit, so their lines sit between "T
// health" and the hit's own execute events. Both are percentages of the 80 dealt: 50 percent heals
// 40 and 10 percent returns 8. The thorns hit leaves no line for the target, because it does not
// name it as a source.
TEST_F(RoadTest, LifestealHealsTheSourceAndThornsHitItBackBeforeTheExecuteEvents) {
    actorSeams.combat.lifesteal[source] = 50;
    actorSeams.combat.thorns[target] = 10;
    source->set_CurrentHealth(500);
    journal.lines.clear();
    Damage(80, kHit | 4 | 8, source);
    EXPECT_EQ(journal.lines, (Lines{"T vc 100", "S vc 150", "T health", "S vc 200", "S health", "S ex 200",
                                    "S vc 100", "S health", "S ex 100", "T ex 100", "S ex 150"}));
    EXPECT_FLOAT_EQ(source->CurrentHealth(), 500 + 40 - 8);
}

// Energy uses the health codes plus one, 101 and 151 for damage, 201 and 251 for recovery, with
// 203 for the overflow.
TEST_F(RoadTest, EnergyRoadsSkipDefenceAndLinksAndAnnounceInTheirOwnCodes) {
    EXPECT_FLOAT_EQ(
        [&] {
            // The lambda is called on the spot so that the amount written back by the road can be
            // checked as one expression.
            ExecuteInfo::Info info;
            float value = 30;
            target->ToDamage_Energy(AtkRecInfo(AtkRecInfo::DEFAULT_WITH_SOURCE, source), info, value);
            return value;
        }(),
        30);
    EXPECT_EQ(journal.lines, (Lines{"T vc 101", "S vc 151", "T energy", "T ex 101", "S ex 151"}));
    EXPECT_FLOAT_EQ(target->CurrentEnergy(), 70);
    journal.lines.clear();
    ExecuteInfo::Info info;
    // From 70 a recovery of 50 passes the maximum of 100 by 20, which is what raises 203 ahead of
    // the energy event.
    float value = 50;
    target->ToRecover_Energy(AtkRecInfo(AtkRecInfo::DEFAULT_WITH_SOURCE, source), info, value);
    EXPECT_EQ(journal.lines, (Lines{"T vc 201", "S vc 251", "T ex 203", "T energy", "T ex 201", "S ex 251"}));
    EXPECT_FLOAT_EQ(target->CurrentEnergy(), 100);
}

// ---- Defence ----

struct DefenceCase {
    std::string name;
    float damage, defence;
    std::uint16_t flags;
    bool withSource;
    // The amount the road reports. It can differ from the change in health, because health is
    // rounded to a whole number.
    float dealt;
    float healthAfter;  // of 1000
};

void PrintTo(const DefenceCase& c, std::ostream* os) {
    *os << c.name;
}

// At most 70 percent of a hit is taken away: 90 defence would leave 10 of 100, but 30 is dealt. A
// hit of 1 against 50 defence is raised back to 1. In the last row 1000 − 0.4 = 999.6 rounds to
// 1000, so the hit counts as dealt while the health stays put.
const std::vector<DefenceCase> kDefence = {
    {"SomeDefence", 100, 20, kHit, true, 80, 920},
    {"DefenceAboveTheLimitKeepsThirtyPercent", 100, 90, kHit, true, 30, 970},
    {"AtLeastOne", 1, 50, kHit, true, 1, 999},
    {"TrueDamageIgnoresDefence", 100, 500, kTrueHit, true, 100, 900},
    {"SourcelessTrueDamageChangesNothingAndRounds", 0.4f, 0, kTrueHit, false, 0.4f, 1000},
};

class DefenceTest : public RoadTest, public ::testing::WithParamInterface<DefenceCase> {};

// Defence is read from the stored total, so it has to be updated after the base is set; the hit
// then runs against a full 1000 health.
TEST_P(DefenceTest, DefenceTakesAtMostItsLimitAndLeavesAtLeastOne) {
    const DefenceCase& c = GetParam();
    target->bases[2] = c.defence;
    target->Update_Defence_Total();
    EXPECT_FLOAT_EQ(Damage(c.damage, c.flags, c.withSource ? source : nullptr), c.dealt);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), c.healthAfter);
}

INSTANTIATE_TEST_SUITE_P(Hits, DefenceTest, ::testing::ValuesIn(kDefence), quor::test::ByName());

// ---- Values that are not a positive number ----

enum class Road { DamageHealth, RecoverHealth, DamageEnergy, RecoverEnergy };

// One amount sent down one road, together with what the unit must look like afterwards.
struct ValueCase {
    std::string name;
    Road road;
    float value;
    // False means the road must leave no trace: amount 0, no journal line and no particle.
    bool applies;
    float after;  // the health (of 1000, from 500) or energy (of 100, from 50) afterwards
    bool alive;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

// Crosses the four roads with five amounts that must do nothing, 20 cases, and adds one infinite
// amount for each road, 24 in total.
std::vector<ValueCase> ValueCases() {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct RoadName {
        Road road;
        const char* name;
        // The value the test sets beforehand, which is also the expected result when nothing is
        // applied.
        float start;
    };
    const RoadName roads[] = {{Road::DamageHealth, "DamageHealth", 500},
                              {Road::RecoverHealth, "RecoverHealth", 500},
                              {Road::DamageEnergy, "DamageEnergy", 50},
                              {Road::RecoverEnergy, "RecoverEnergy", 50}};
    struct Nothing {
        const char* name;
        float value;
    };
    // NaN compares false with everything, so a test for "value <= 0" would let it through, while
    // "not greater than 0" stops it. Both signs are tried because the sign bit of a NaN does not
    // change this.
    const Nothing nothings[] = {
        {"NaN", kNaN}, {"MinusNaN", -kNaN}, {"Zero", 0}, {"Negative", -3}, {"MinusInf", -kInf}};
    std::vector<ValueCase> cases;
    for (const RoadName& r : roads) {
        for (const Nothing& n : nothings) {
            cases.push_back({std::string(r.name) + "_" + n.name + "AppliesNothing", r.road, n.value, false,
                             r.start, true});
        }
    }
    // Infinity counts as a real, very large amount. It kills through health, but emptying the
    // energy leaves the unit alive.
    cases.push_back({"DamageHealth_InfKills", Road::DamageHealth, kInf, true, 0, false});
    cases.push_back({"RecoverHealth_InfFills", Road::RecoverHealth, kInf, true, 1000, true});
    cases.push_back({"DamageEnergy_InfEmpties", Road::DamageEnergy, kInf, true, 0, true});
    cases.push_back({"RecoverEnergy_InfFills", Road::RecoverEnergy, kInf, true, 100, true});
    return cases;
}

class RoadValueTest : public RoadTest, public ::testing::WithParamInterface<ValueCase> {};

// Runs one case and checks the same things for whichever road was taken: the amount written back,
// the events, the resulting value and what the source remembers.
TEST_P(RoadValueTest, OnlyAPositiveNumberIsAppliedAndInfinityIsTheLargestAmount) {
    const ValueCase& c = GetParam();
    // Starting from half lets a change show in either direction. Both setters raise events of
    // their own, so the journal is cleared after them.
    target->set_CurrentHealth(500);
    target->set_CurrentEnergy(50);
    journal.lines.clear();
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    const AtkRecInfo hit(AtkRecInfo::DEFAULT_WITH_SOURCE, source);
    float value = c.value;
    const bool health = c.road == Road::DamageHealth || c.road == Road::RecoverHealth;
    // There is no default branch, so a compiler can warn here when a road is added to the enum and
    // not handled.
    switch (c.road) {
        case Road::DamageHealth:
            target->ToDamage_Health(hit, info, value);
            break;
        case Road::RecoverHealth:
            target->ToRecover_Health(hit, info, value);
            break;
        case Road::DamageEnergy:
            target->ToDamage_Energy(hit, info, value);
            break;
        case Road::RecoverEnergy:
            target->ToRecover_Energy(hit, info, value);
            break;
    }
    if (c.applies) {
        // An infinite amount must come back finite, since it is remembered and may feed later
        // calculations.
        EXPECT_TRUE(std::isfinite(value)) << value;
        EXPECT_GT(value, 0);
        EXPECT_FALSE(journal.lines.empty());
    } else {
        // This also fails for NaN, which is not equal to anything.
        EXPECT_EQ(value, 0) << "the amount applied";
        EXPECT_TRUE(journal.lines.empty()) << "no value change, no event";
        EXPECT_TRUE(actorSeams.combat.particles.empty());
    }
    EXPECT_EQ(target->Alive(), c.alive);
    const float after = health ? target->CurrentHealth() : target->CurrentEnergy();
    EXPECT_FALSE(std::isnan(after));
    EXPECT_FLOAT_EQ(after, c.after);
    // The source keeps a separate memory for each road, so the code is chosen by resource and then
    // by direction. For a case that applies nothing, 0 is expected here.
    const float remembered = source->m_actorHandler_event->Get_MemoryValue(
        health ? (c.road == Road::DamageHealth ? ExecuteInfo::ValueChangeType::对目标生命造成的伤害值
                                               : ExecuteInfo::ValueChangeType::对目标生命释放的恢复值)
               : (c.road == Road::DamageEnergy ? ExecuteInfo::ValueChangeType::对目标能量造成的伤害值
                                               : ExecuteInfo::ValueChangeType::对目标能量释放的恢复值));
    EXPECT_FLOAT_EQ(remembered, value) << "the source remembers what was applied";
}

INSTANTIATE_TEST_SUITE_P(Values, RoadValueTest, ::testing::ValuesIn(ValueCases()), quor::test::ByName());

// The check at the entrance of a road is not enough, because listeners may change the amount
// afterwards. The amount is valid on arrival here and turns into NaN halfway, so it has to be
// tested again before it is applied.
TEST_F(RoadTest, AValueChangeThatLeavesNoNumberAppliesNothingAndTheSettersIgnoreIt) {
    // A listener of the target's value change queues a change that turns the value into not-a-number.
    target->m_actorHandler_event->_onEvent_valueChange.AddListener_NonPersistent(
        Quor::Tools::Listener<ExecuteInfo::InvokeParams_ValueChange>::Callable(
            [](const ExecuteInfo::InvokeParams_ValueChange&) {
                // Queued as a factor: 100 × NaN is NaN. The listener stays subscribed, so it
                // spoils the damage and the heal alike.
                Quor::Data::ValueChanger::Enqueue(
                    Quor::Data::ValueChanger::ChangeType::Multiple,
                    Quor::Data::ValueChanger::ValueItem(std::numeric_limits<float>::quiet_NaN(), {}));
            }));
    EXPECT_FLOAT_EQ(Damage(100, kHit, source), 0);
    EXPECT_FLOAT_EQ(Heal(100, source), 0);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 1000);
    EXPECT_TRUE(target->Alive());

    // The setters are called directly here, so they need their own guard; a stored NaN would make
    // every later comparison with the health false.
    target->set_CurrentHealth(std::numeric_limits<float>::quiet_NaN());
    target->set_CurrentEnergy(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 1000);
    EXPECT_FLOAT_EQ(target->CurrentEnergy(), 100);
}

// ---- Setters ----

TEST_F(RoadTest, ALiveMaximumAtOrBelowZeroNeverLeavesTheUnitAliveBelowZero) {
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = target;
    Quor::Data::Data_ArmorEffect_ActorProperty effect;
    effect.m_propertyType = Quor::Data::PropertyHelper::PropertyType::额外生命值;
    // Live values are not bounded, so the maximum reads 1000 − 3000 = −2000.
    effect.m_container_formula = Quor::Data::Container_Formula::Simple(-3000);
    target->Add_PropertyValue_Dynamic(&piece, &effect);
    ASSERT_LT(target->MaxHealth_Total(), 0);
    // The hit gives 1000 − 5 = 995, which is then held to a maximum treated as 1. The next hit
    // takes it from 1 to below zero, and the unit dies at exactly 0.
    Damage(5, kTrueHit);
    EXPECT_TRUE(target->Alive());
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 1) << "held within a maximum of at least 1";
    Damage(5, kTrueHit);
    EXPECT_FALSE(target->Alive());
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 0);
}

// The lock replaces the requested value before the maximum is applied: a set to 300 becomes 1500
// and is then cut to 1000.
TEST_F(RoadTest, AHealthLockHoldsTheHealthWhileAboveZeroButNeverAboveTheMaximum) {
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = target;
    Quor::Data::Data_ArmorEffect_StateLock lock;
    lock.m_propertyType = Quor::Data::PropertyHelper::PropertyType::剩余生命值;
    lock.m_container_formula = Quor::Data::Container_Formula::Simple(1500);
    target->m_actorHandler_stateLock->Register(&piece, &lock);
    target->set_CurrentHealth(300);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 1000);
    // Zero bypasses the lock, otherwise a unit with locked health could not die.
    target->set_CurrentHealth(0);
    EXPECT_FALSE(target->Alive()) << "a set to 0 still kills";
}

// The two locks act differently: the training flag drops the call and keeps the old value, while
// the property lock stores its own value in place of the one passed in.
TEST_F(RoadTest, TrainingLocksIgnoreEverySetAndAnEnergyLockSetsWithoutAnEvent) {
    target->set_AllForceBan(Force::训练场锁生命值);
    target->set_CurrentHealth(10);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 1000);

    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = target;
    Quor::Data::Data_ArmorEffect_StateLock lock;
    lock.m_propertyType = Quor::Data::PropertyHelper::PropertyType::剩余能量值;
    // The fraction shows that the locked value is rounded like any other, 42.4 to 42.
    lock.m_container_formula = Quor::Data::Container_Formula::Simple(42.4f);
    target->m_actorHandler_stateLock->Register(&piece, &lock);
    journal.lines.clear();
    // The energy does change, from 100 to 42, so the empty journal below means the event is left
    // out and not that nothing happened.
    target->set_CurrentEnergy(5);
    EXPECT_FLOAT_EQ(target->CurrentEnergy(), 42);
    EXPECT_TRUE(journal.lines.empty());
}

using FlyTextTest = actortest::ActorTest;

TEST_F(FlyTextTest, TheFloatingNumberFollowsTheSourcesKindAndTheHitsFlags) {
    // Halves round to the even neighbour, so 2.5 goes down and 3.5 goes up. The long number is the
    // nearest float to 123456789, since floats of that size lie 8 apart; it also shows that no
    // exponent is printed.
    EXPECT_EQ(Controller_Base::WholeNumberText(2.5f), "2");
    EXPECT_EQ(Controller_Base::WholeNumberText(3.5f), "4");
    EXPECT_EQ(Controller_Base::WholeNumberText(123456789.0f), "123456792");

    // The configuration is a process-wide instance. It is installed before the player's unit is
    // made and taken away at the end, so other tests do not see it.
    Quor::Data::Data_Config_PlayerActor::SetInstance(std::make_shared<Quor::Data::Data_Config_PlayerActor>());
    TestUnit* player =
        MakeUnit("player", Controller_Base::ActorType::LocalPlayer, ActorHelper::ActorTeam::TeamA);
    TestUnit* monster = MakeUnit("monster");
    using Fly = Quor::FlyHelper::FlyType;
    struct Case {
        const Controller_Base* source;
        std::uint16_t flags;
        Fly fly;
        const char* text;
    };
    // A critical hit adds "!" and picks another style, and the style also depends on whether the
    // source is the player. Without a source, the flags alone decide: poison and bleeding get a
    // sprite in front, and other flags fall back to the style of other characters.
    const Case cases[] = {
        {player, kHit | 16, Fly::造成暴击伤害_玩家, "123!"},
        {player, kHit | 32, Fly::造成伤害_玩家, "123"},
        {monster, kHit | 16, Fly::造成暴击伤害_其他角色, "123!"},
        {monster, kHit, Fly::造成伤害_其他角色, "123"},
        {nullptr, kPoison, Fly::中毒飘字, "<sprite=3>123"},
        {nullptr, 2720, Fly::出血飘字, "<sprite=4>123"},
        {nullptr, 672, Fly::造成伤害_其他角色, "123"},
    };
    for (const Case& c : cases) {
        // 123.4 is shown as 123, so the text goes through the same whole-number rounding checked
        // above.
        const auto [fly, text] =
            Controller_Base::DamageFlyText(c.source, static_cast<InfoType>(c.flags), 123.4f);
        EXPECT_EQ(fly, c.fly) << c.text;
        EXPECT_EQ(text, c.text);
    }
    Quor::Data::Data_Config_PlayerActor::ResetInstance();
}

}  // namespace
