// The property states on fixture units: raising and restoring a total over the ten property codes; counts,
// the stack limit and states that ignore counts or time; the three accumulations; extra maximum health and
// current health; time through the events and toughness; keys per source and a source's disposal; the
// gates; removal by polarity; the end event and OnDeactive; and an unknown property code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/states/Data_State_Property.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "combat/states/StateManager_Property.h"
#include "data/records/NotImplementedError.h"
#include "tests/actor/ActorFixture.h"
#include "tests/combat/StateUnitsFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using actortest::TestUnit;
using Quor::Controller_Base;
using Quor::Data_State_Property;
using Quor::Enum_State;
using Quor::ExecuteInfo;
using Quor::StateHandler_Property;
using Quor::StateManager_Property;
using Code = Quor::Data::PropertyHelper::PropertyType;
using Accumulation = Quor::Data::PropertyHelper::AccumulationType;
using Property = Controller_Base::Property;
using Polarity = Quor::StateHandler_Base::StateProperty;
using Particle = Quor::Data::Enum_ParticleType::PrefabParticleType;
using Team = Quor::ActorHelper::ActorTeam;

// Notes which icon effect was asked for and does not call the base method, so no effect object is
// made. The rest of the combat seam behaves as usual.
class RecordingCombat : public Quor::ActorToCombatImpl {
  public:
    void CreatePrefabParticle(Particle type, Controller_Base&, ExecuteInfo::Info&) override {
        particles.push_back(type);
    }
    // Grows over the whole test; a test that checks it more than once clears it in between.
    std::vector<Particle> particles;
};

// The defaults describe a plain buff: positive, up to 10 stacks, with both counts and time in
// force. Tests name only the rule they are about.
StateHandler_Property::StepRules Step(Polarity polarity = Polarity::增益, int maxCount = 10,
                                      bool ignoreCount = false, bool ignoreTime = false) {
    StateHandler_Property::StepRules step;
    step.m_stateProperty = polarity;
    step.m_maxCount = maxCount;
    step.m_ignoreCount = ignoreCount;
    step.m_ignoreTime = ignoreTime;
    return step;
}

// Tests keep the returned definition in a local, since the same definition is needed again to find
// or remove the state it gave.
Data_State_Property Definition(Code code, Accumulation accumulation = Accumulation::始终相加) {
    Data_State_Property data;
    data.m_propertyType = code;
    data.m_accmulationType = accumulation;
    return data;
}

class PropertyStateTest : public stateunitstest::StateUnitsTest<RecordingCombat> {
  protected:
    void SetUp() override {
        StateUnitsTest::SetUp();
        Activate();
    }
    StateManager_Property& Properties() { return *StateManager_Property::Of(*owner_); }
    // Every call builds a fresh info, and a null source means the fixture's source_. Mind the
    // order of arguments: Gain takes count, value and then time, while the manager's Add takes
    // time before count and value.
    void Gain(const Data_State_Property& data, int count, float value,
              const StateHandler_Property::StepRules& step, float time = 5,
              Controller_Base* source = nullptr) {
        ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        Properties().Add(source != nullptr ? source : source_, step, data, info, time, count, value);
    }
    // Finds the state by its source and definition together. A state that ran out or lost its last
    // stack is still found here, inactive, which is how the tests can check that it ended.
    StateHandler_Property& Handler(const Data_State_Property& data, Controller_Base* source = nullptr) {
        StateHandler_Property* handler = Properties().Find(source != nullptr ? source : source_, data);
        EXPECT_NE(handler, nullptr);
        return *handler;
    }
    // Reads the stored field through the property table's member pointer, so one helper serves all
    // properties. Plus reads the added share in the same way, which shows a leftover that a total
    // could hide.
    float Stored(Property property) const { return owner_->*(Controller_Base::RowOf(property).total); }
    float Plus(Property property) const { return owner_->*(Controller_Base::RowOf(property).plus); }
};

// ---- One table: the ten property codes raise their own total and restore it exactly ----

struct CodeCase {
    std::string name;
    Code code;
    Property property;
    float perStack;
    float raised;  // the stored total with two stacks (bases 100, 10, 0, 0, 0, 1, 0, 0, 0, 1)
};
void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name;
}

class PropertyCodeTest : public PropertyStateTest, public ::testing::WithParamInterface<CodeCase> {};

// Compares the whole property table before and after, so a code wired to the wrong row fails
// twice: its own total does not rise and another one changes.
TEST_P(PropertyCodeTest, TwoStacksRaiseTheTotalAndTheEndRestoresIt) {
    const CodeCase& c = GetParam();
    const Data_State_Property data = Definition(c.code);
    // Filled in table order but read below by the property's number, so the rows must stand in the
    // order of the Property enum.
    std::vector<float> before;
    for (const auto& row : Controller_Base::PropertyRows()) before.push_back(owner_->*(row.total));
    Gain(data, 2, c.perStack, Step());
    EXPECT_FLOAT_EQ(Stored(c.property), c.raised);
    for (const auto& row : Controller_Base::PropertyRows()) {
        if (row.property != c.property) {
            EXPECT_EQ(owner_->*(row.total), before[static_cast<int>(row.property)])
                << row.name << " untouched";
        }
    }
    Properties().RemoveAll(source_, data);
    // An exact comparison on purpose: adding and subtracting floats could leave a tiny remainder
    // that builds up over many gains, and this would catch it. The total on the next line is
    // compared with float tolerance.
    EXPECT_EQ(Plus(c.property), 0) << "no residue";
    EXPECT_FLOAT_EQ(Stored(c.property), before[static_cast<int>(c.property)]);
}

// The raised value is the base plus two stacks: maximum health 100 + 2 × 25 = 150, attack speed 1
// + 2 × 0.25 = 1.5, and crit 0 + 2 × 0.1 = 0.2.
INSTANTIATE_TEST_SUITE_P(
    Codes, PropertyCodeTest,
    ::testing::Values(CodeCase{"MaxHealth", Code::额外生命值, Property::MaxHealth, 25, 150},
                      CodeCase{"Attack", Code::额外攻击力, Property::Attack, 5, 20},
                      CodeCase{"Defence", Code::额外防御力, Property::Defence, 0.1f, 0.2f},
                      CodeCase{"Crit", Code::额外暴击率, Property::Crit, 0.1f, 0.2f},
                      CodeCase{"CritPower", Code::额外暴击增幅, Property::CritPower, 0.5f, 1},
                      CodeCase{"AttackSpeed", Code::额外攻击速度, Property::AttackSpeed, 0.25f, 1.5f},
                      CodeCase{"CDReduction", Code::额外冷却缩减, Property::CDReduction, 0.1f, 0.2f},
                      CodeCase{"ChantReduction", Code::额外吟唱缩减, Property::ChantReduction, 0.1f, 0.2f},
                      CodeCase{"Toughness", Code::额外韧性, Property::Toughness, 0.1f, 0.2f},
                      CodeCase{"MotionSpeed", Code::额外移动速度, Property::MotionSpeed, 0.25f, 1.5f}),
    quor::test::ByName());

TEST_F(PropertyStateTest, AnUnknownPropertyCodeRaisesAtTheFirstGain) {
    // Current health is a valid enum value but has no total to raise, so it reaches the manager's
    // error path. The try block is there because the message is checked too, not just the type of
    // the error.
    const Data_State_Property data = Definition(Code::剩余生命值);
    try {
        Gain(data, 1, 1, Step());
        FAIL() << "no error";
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "<ChangeProperty> error,reason:property type cannot match.");
    }
}

// ---- Counts ----

TEST_F(PropertyStateTest, StacksAddUpToTheLimitAndRemovalTakesThemOff) {
    const Data_State_Property attack = Definition(Code::额外攻击力);
    Gain(attack, 3, 10, Step());
    EXPECT_FLOAT_EQ(Plus(Property::Attack), 30);
    // Drops the entries of the gain, so the check of Codes below sees what the removals alone
    // caused.
    journal.lines.clear();
    Properties().Remove(source_, attack, 1);
    EXPECT_FLOAT_EQ(Plus(Property::Attack), 20);
    EXPECT_EQ(Handler(attack).Count(), 2);
    Properties().Remove(source_, attack, 0);  // nothing
    // Takes the last two stacks, which ends the state. The journal then holds a single entry for
    // all three removals: losing a stack while others remain, or removing none, logs nothing.
    Properties().Remove(source_, attack, 2);
    EXPECT_EQ(Plus(Property::Attack), 0);
    EXPECT_FALSE(Handler(attack).Active());
    EXPECT_EQ(Codes(), std::vector<std::string>{"owner ex 336"});

    // With a limit of 3, gains of 2 and 2 leave 3 stacks, all valued at the latest value.
    Gain(attack, 2, 10, Step(Polarity::增益, 3));
    // 2 + 2 stacks are cut to the limit of 3, and all of them take the new value: 3 × 4 = 12.
    // Keeping the old value for the first two would give 2 × 10 + 4 = 24.
    Gain(attack, 2, 4, Step(Polarity::增益, 3));
    EXPECT_EQ(Handler(attack).Count(), 3);
    EXPECT_FLOAT_EQ(Plus(Property::Attack), 12);
}

TEST_F(PropertyStateTest, AStateThatIgnoresCountsLeavesNoResidue) {
    const Data_State_Property attack = Definition(Code::额外攻击力);
    const auto step = Step(Polarity::增益, 5, /*ignoreCount=*/true);
    // Three stacks are asked for but one is held, worth 10. Removal has to go by the stack that is
    // held: taking off the requested number instead would push the added share below zero.
    Gain(attack, 3, 10, step);
    EXPECT_EQ(Handler(attack).Count(), 1);
    EXPECT_FLOAT_EQ(Plus(Property::Attack), 10);
    Gain(attack, 4, 7, step);  // a regain re-values its single stack
    EXPECT_FLOAT_EQ(Plus(Property::Attack), 7);
    Properties().RemoveAll(source_, attack);
    EXPECT_EQ(Plus(Property::Attack), 0);
    EXPECT_FLOAT_EQ(Stored(Property::Attack), 10);
}

// ---- Accumulations ----

TEST_F(PropertyStateTest, EachAccumulationPutsInAndTakesOutExactlyItsOwnShare) {
    TestUnit* other = MakeUnit("other", Controller_Base::ActorType::Monster, Team::TeamA);
    other->Active({2, 0});
    // Always multiply: -0.1 × 2 stacks is its own factor 0.8; a regain at 3 swaps it for 0.7.
    const Data_State_Property slow = Definition(Code::额外移动速度, Accumulation::始终相乘);
    // The factor is 1 + 2 × (-0.1) = 0.8. The other source's gain adds a factor of its own, 0.9,
    // rather than changing this one.
    Gain(slow, 2, -0.1f, Step());
    Gain(slow, 1, -0.1f, Step(), 5, other);
    ASSERT_EQ(owner_->m_list_motionSpeed_multiple.size(), 2u);
    EXPECT_FLOAT_EQ(owner_->m_list_motionSpeed_multiple[0], 0.8f);
    // The third stack takes out 0.8 and appends 0.7 at the end of the list, so the other source's
    // 0.9 moves to the front. Code that remembered a factor by its index would now point at the
    // wrong one.
    Gain(slow, 1, -0.1f, Step());
    ASSERT_EQ(owner_->m_list_motionSpeed_multiple.size(), 2u);
    EXPECT_FLOAT_EQ(owner_->m_list_motionSpeed_multiple[0], 0.9f) << "the other source's factor stays";
    EXPECT_FLOAT_EQ(owner_->m_list_motionSpeed_multiple[1], 0.7f);
    // The base motion speed is 1, so the total is simply the product of both factors, 0.63.
    EXPECT_FLOAT_EQ(Stored(Property::MotionSpeed), 0.9f * 0.7f);
    Properties().RemoveAll(source_, slow);
    // Vectors of floats compare exactly, so the expected factor is written as the same sum that
    // produced it.
    EXPECT_EQ(owner_->m_list_motionSpeed_multiple, std::vector<float>{1 - 0.1f});

    // Add then multiply: the states of one property add into one factor.
    const Data_State_Property rage = Definition(Code::额外攻击力, Accumulation::先相加后相乘);
    Gain(rage, 1, 0.1f, Step());
    // The shares of both sources are summed before multiplying: 1 + 0.1 + 2 × 0.1 = 1.3, and a
    // base attack of 10 becomes 13. Multiplying them separately would give 1.1 × 1.2 = 1.32 and
    // 13.2.
    Gain(rage, 2, 0.1f, Step(), 5, other);
    EXPECT_FLOAT_EQ(owner_->m_attack_plusThenMultiple, 1.3f);
    EXPECT_FLOAT_EQ(Stored(Property::Attack), 13);
    Properties().RemoveAll(other, rage);
    EXPECT_FLOAT_EQ(owner_->m_attack_plusThenMultiple, 1.1f);
}

TEST_F(PropertyStateTest, ExtraMaximumHealthRaisesCurrentHealthAndItsEndClampsIt) {
    const Data_State_Property health = Definition(Code::额外生命值);
    // Starts below the maximum so that the two effects can be told apart: current health rises by
    // the same 50 as the maximum, from 80 to 130.
    owner_->set_CurrentHealth(80);
    Gain(health, 1, 50, Step());
    EXPECT_FLOAT_EQ(owner_->MaxHealth_Total(), 150);
    EXPECT_FLOAT_EQ(owner_->CurrentHealth(), 130);
    Properties().RemoveAll(source_, health);
    EXPECT_FLOAT_EQ(owner_->MaxHealth_Total(), 100);
    // The end does not take the 50 back, which would give 80. It lowers the maximum to 100 and
    // cuts 130 down to that.
    EXPECT_FLOAT_EQ(owner_->CurrentHealth(), 100);
}

// ---- Time, events, polarity ----

TEST_F(PropertyStateTest, TimeGoesThroughThePolaritysEventsAndToughness) {
    // Index 8 is toughness, in the order of the property table. The totals are stored, so the new
    // base has no effect until they are updated on the next line.
    owner_->bases[8] = 0.5f;
    owner_->Update_PropertyTotalValue();
    const Data_State_Property weak = Definition(Code::额外防御力);
    journal.lines.clear();
    Gain(weak, 1, -0.1f, Step(Polarity::负面), 4);
    // Fixes the order of the events as well as their number: the owner comes before the source in
    // both pairs, and both "vc" entries come before the "ex" ones. Reading the codes also uses
    // them up, as the later checks see only newer entries.
    EXPECT_EQ(Codes(),
              (std::vector<std::string>{"owner vc 314", "source vc 334", "owner ex 308", "source ex 326"}));
    // Toughness shortens a negative state: 4 × (1 - 0.5) = 2 s.
    EXPECT_FLOAT_EQ(Handler(weak).DuringTimer(), 2) << "4 s on toughness 0.5";
    EXPECT_EQ(combat_.particles, std::vector<Particle>{Particle::负面});
    // 130 frames are about 2.2 s, past the shortened time but well short of the original 4 s, so
    // the state can have ended only by the shorter one.
    Frames(130);
    EXPECT_FALSE(Handler(weak).Active());
    EXPECT_EQ(Codes(), std::vector<std::string>{"owner ex 337"});

    // A special state: no events at all, its time unchanged, its own effect.
    const Data_State_Property odd = Definition(Code::额外攻击力);
    combat_.particles.clear();
    Gain(odd, 1, 1, Step(Polarity::特殊), 4);
    // Toughness is still 0.5 here, yet the full 4 s remain, because a special state is not
    // shortened.
    EXPECT_FLOAT_EQ(Handler(odd).DuringTimer(), 4);
    Properties().RemoveAll(source_, odd);
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(combat_.particles, std::vector<Particle>{Particle::特殊});

    // A state without time never runs out.
    const Data_State_Property endless = Definition(Code::额外暴击率);
    Gain(endless, 1, 0.1f, Step(Polarity::增益, 1, false, /*ignoreTime=*/true), 0.5f);
    // The given 0.5 s is not used: the timer reads 1 and stays out of play. The 120 frames that
    // follow are 2 s, longer than either number, and the state is still active.
    EXPECT_FLOAT_EQ(Handler(endless).DuringTimer(), 1);
    Frames(120);
    EXPECT_TRUE(Handler(endless).Active());
}

TEST_F(PropertyStateTest, GatesRefuseBeforeAnyHandlerIsMade) {
    const Data_State_Property weak = Definition(Code::额外攻击力);
    // Two gains that carry nothing: the first has no stacks, the second no time. Since an ended
    // state can still be found, a null result proves that no handler was made at all, not that one
    // was made and then stopped.
    Gain(weak, 0, 1, Step(Polarity::负面));
    Gain(weak, 1, 1, Step(Polarity::负面), 0);
    EXPECT_EQ(Properties().Find(source_, weak), nullptr) << "no time or no stacks";
    // One purify stack refuses one negative gain.
    Quor::StateManager_OnlyCount::Of(*owner_)->Add(source_, ExecuteInfo::Info(),
                                                   Enum_State::OnlyCountType::净化,
                                                   Quor::Data::ValueChanger::ChangeType::Plus, 1);
    Gain(weak, 1, -1, Step(Polarity::负面));
    EXPECT_EQ(Properties().Find(source_, weak), nullptr);
    // An invincible owner refuses negative states but takes buffs.
    owner_->m_actorHandler_state->AddKeyword(Enum_State::KeywordType::无敌);
    // The one purify stack was spent on the gain before, so this refusal comes from the invincible
    // keyword.
    Gain(weak, 1, -1, Step(Polarity::负面));
    EXPECT_EQ(Properties().Find(source_, weak), nullptr);
    // Uses another definition than the refused states, so this gain cannot be mistaken for a late
    // success of one of them.
    const Data_State_Property buff = Definition(Code::额外防御力);
    Gain(buff, 1, 0.1f, Step());
    EXPECT_TRUE(Handler(buff).Active());
}

// ---- Keys, removal by polarity, OnDeactive ----

TEST_F(PropertyStateTest, EachSourceHoldsItsOwnStateAndItsDisposalEndsOnlyThose) {
    TestUnit* giver = MakeUnit("giver", Controller_Base::ActorType::Monster, Team::TeamA);
    TestUnit* other = MakeUnit("other", Controller_Base::ActorType::Monster, Team::TeamA);
    giver->Active({3, 0});
    other->Active({2, 0});
    const Data_State_Property attack = Definition(Code::额外攻击力);
    const Data_State_Property defence = Definition(Code::额外防御力);
    Gain(attack, 1, 5, Step(), 5, giver);
    Gain(defence, 1, 0.1f, Step(), 5, giver);
    Gain(attack, 1, 3, Step(), 5, other);
    // The same definition from two sources gives two handlers, so the stacks, values and times of
    // one giver never overwrite those of the other. Their shares still add up on the owner: 5 + 3
    // = 8.
    EXPECT_NE(&Handler(attack, giver), &Handler(attack, other));
    EXPECT_FLOAT_EQ(Plus(Property::Attack), 8);
    int ended = 0;
    // Listens to the giver's attack state alone. The giver's defence state ends in the same
    // disposal, and the count must still be 1.
    Handler(attack, giver).OnDeactive().AddListener_NonPersistent(Quor::Tools::Listener<>::Callable([&ended] {
        ++ended;
    }));
    // It is the giver that is disposed here, not the owner carrying the states. Both of its states
    // end at once and take their shares with them, while the other source's 3 attack stays.
    giver->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(Plus(Property::Attack), 3);
    EXPECT_EQ(Plus(Property::Defence), 0);
    // Differs from a state that simply ends: that one can still be found, inactive, but a disposed
    // source loses its entry.
    EXPECT_EQ(Properties().Find(giver, attack), nullptr) << "the source's whole entry is gone";
    EXPECT_TRUE(Handler(attack, other).Active());
    Frames(2);  // the taken-out entries are freed on the next tick
    EXPECT_EQ(Properties().Handlers().size(), 1u);
}

TEST_F(PropertyStateTest, RemovalByPolarityEndsOnlyTheSelectedStates) {
    const Data_State_Property up = Definition(Code::额外攻击力);
    const Data_State_Property down = Definition(Code::额外防御力);
    const Data_State_Property odd = Definition(Code::额外暴击率);
    Gain(up, 1, 5, Step());
    // The value is positive although the state is negative: polarity comes from the step's rules
    // and not from the sign of the value.
    Gain(down, 1, 0.1f, Step(Polarity::负面));
    Gain(odd, 1, 0.1f, Step(Polarity::特殊));
    // Three states are active but the counts are 1 and 1: the special one belongs to neither side.
    EXPECT_EQ(owner_->Get_PositiveCount(0, 0), 1);
    EXPECT_EQ(owner_->Get_NegativeCount(0, 0), 1);
    using S = Enum_State::StateType;
    auto& state = *owner_->m_actorHandler_state;
    const auto all = static_cast<Enum_State::OnlyCountType>(255);
    const auto allTime = static_cast<Enum_State::OnlyTimeType>(255);
    // The filter needs a family and a polarity that both match. A negative property state is
    // active, but it is no keyword state, so nothing is removed and the result is false.
    EXPECT_FALSE(state.Remove_All(S::关键词 | S::负面, all, allTime)) << "keyword families only";
    // The same polarity with the other family now selects the negative state and leaves the buff
    // running.
    EXPECT_TRUE(state.Remove_All(S::非关键词 | S::负面, all, allTime));
    EXPECT_FALSE(Handler(down).Active());
    EXPECT_TRUE(Handler(up).Active());
    EXPECT_FALSE(state.Remove_All(S::非关键词, all, allTime)) << "no polarity selects nothing";
    // Still returns true because the buff was left to remove. The special state stays even with
    // both polarities selected, so code that wants it gone has to remove it by its source and
    // definition.
    EXPECT_TRUE(state.Remove_All(S::非关键词 | S::增益 | S::负面, all, allTime));
    EXPECT_TRUE(Handler(odd).Active()) << "a special state is never removed by polarity";
}

}  // namespace
