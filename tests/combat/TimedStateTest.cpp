// The timed states on fixture units: each kind's gain with its events, keyword, ban and control icon, and
// its end; lengthening only by a longer gain, removal that only shortens, the countdown; the gates;
// taunt and charm sources and teams, super armour and invincibility's side effects; the control icons'
// order; icons never written after they are disposed; and a recycled unit starting its next life clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/states/StateHandler_OnlyTime_Kinds.h"
#include "combat/states/StateItem_Base.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "combat/states/StateManager_OnlyTime.h"
#include "data/records/NotImplementedError.h"
#include "tests/actor/ActorFixture.h"
#include "tests/combat/StateUnitsFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using actortest::TestUnit;
using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::Enum_State;
using Quor::ExecuteInfo;
using Quor::StateManager_OnlyTime;
using Kind = Enum_State::OnlyTimeType;
using Keyword = Enum_State::KeywordType;
using Ban = Controller_Base::BanType;
using ChangeType = Quor::Data::ValueChanger::ChangeType;
using Particle = Quor::Data::Enum_ParticleType::PrefabParticleType;
using Team = ActorHelper::ActorTeam;

class RecordingCombat : public Quor::ActorToCombatImpl {
  public:
    void CreatePrefabParticle(Particle type, Controller_Base&, ExecuteInfo::Info&) override {
        particles.push_back(type);
    }
    std::vector<Particle> particles;
};

// An icon that fails the test on a write after its disposal.
class RecordingIcon : public Quor::StateItem_Base {
  public:
    void Dispose() override { ++disposed; }
    void set_Count(int) override { EXPECT_EQ(disposed, 0) << "count written after dispose"; }
    void set_DuringTimer(float seconds) override {
        EXPECT_EQ(disposed, 0) << "time written after dispose";
        times.push_back(seconds);
    }
    int disposed = 0;
    std::vector<float> times;
};

// An owner monster on team B and a player's source on team A, with the real state managers.
class TimedStateTest : public stateunitstest::StateUnitsTest<RecordingCombat> {
  protected:
    void SetUp() override {
        StateUnitsTest::SetUp();
        Activate();
    }
    StateManager_OnlyTime& Timed() { return *StateManager_OnlyTime::Of(*owner_); }
    void Gain(Kind kind, float time, ChangeType changeType = ChangeType::Plus,
              Controller_Base* source = nullptr) {
        ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        Timed().Add(source != nullptr ? source : source_, info, kind, changeType, time);
    }
    Quor::StateHandler_OnlyTime& Handler(Kind kind) {
        Quor::StateHandler_OnlyTime* handler = nullptr;
        EXPECT_TRUE(Timed().TryGetHandler(kind, handler));
        return *handler;
    }
    Quor::ActorHandler_State& State() { return *owner_->m_actorHandler_state; }
    void SetToughness(float toughness) {
        owner_->bases[8] = toughness;
        owner_->Update_PropertyTotalValue();
    }
};

// ---- One table: each kind's gain, events, flags, icon and end ----

struct KindCase {
    std::string name;
    Kind kind;
    Keyword keyword;
    int ban;  // Controller_Base::BanType bits, 0 for none
    std::vector<int> valueChange, execute;
    int endCode;  // 336 for the buffs, 338 for the control kinds
};
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class TimedKindTest : public TimedStateTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TimedKindTest, GainSetsItsFlagsAndEndRestoresThemOnce) {
    const KindCase& c = GetParam();
    journal.lines.clear();
    Gain(c.kind, 2);
    const std::vector<std::string> gain{
        "owner vc " + std::to_string(c.valueChange[0]),  "owner vc " + std::to_string(c.valueChange[1]),
        "source vc " + std::to_string(c.valueChange[2]), "source vc " + std::to_string(c.valueChange[3]),
        "owner ex " + std::to_string(c.execute[0]),      "owner ex " + std::to_string(c.execute[1]),
        "source ex " + std::to_string(c.execute[2]),     "source ex " + std::to_string(c.execute[3])};
    EXPECT_EQ(Codes(), gain);
    EXPECT_FLOAT_EQ(Timed().GetTime(c.kind), 2);
    EXPECT_FLOAT_EQ(owner_->OnlyTime_GetTime(static_cast<std::uint8_t>(c.kind)), 2);
    EXPECT_TRUE(State().HasKeyword(c.keyword));
    EXPECT_EQ(static_cast<int>(owner_->AllBan()), c.ban);
    const bool control = c.endCode == 338;
    EXPECT_EQ(State().ControlCount(), control ? 1 : 0);
    EXPECT_EQ(owner_->Get_NegativeCount(0, static_cast<std::uint8_t>(c.kind)), control ? 1 : 0);
    EXPECT_EQ(owner_->Get_PositiveCount(0, static_cast<std::uint8_t>(c.kind)), control ? 0 : 1);
    EXPECT_EQ(owner_->Get_PositiveCount(0, 0) + owner_->Get_NegativeCount(0, 0), 0) << "filtered out";

    Timed().RemoveAll(c.kind);
    Timed().RemoveAll(c.kind);
    EXPECT_EQ(Codes(), std::vector<std::string>{"owner ex " + std::to_string(c.endCode)});
    EXPECT_FALSE(State().HasKeyword(c.keyword));
    EXPECT_EQ(static_cast<int>(owner_->AllBan()), 0);
    EXPECT_EQ(State().ControlCount(), 0);
    EXPECT_EQ(Timed().GetTime(c.kind), 0);
    EXPECT_EQ(Handler(c.kind).TotalTime(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TimedKindTest,
    ::testing::Values(
        KindCase{"Invincible", Kind::无敌, Keyword::无敌, 0, {306, 307, 328, 329}, {300, 301, 318, 319}, 336},
        KindCase{
            "SuperArmour", Kind::霸体, Keyword::霸体, 0, {306, 308, 328, 330}, {300, 302, 318, 320}, 336},
        KindCase{"Stun", Kind::眩晕, Keyword::眩晕, 1, {315, 316, 335, 336}, {311, 312, 329, 330}, 338},
        KindCase{"Taunt", Kind::嘲讽, Keyword::嘲讽, 0, {315, 317, 335, 337}, {311, 313, 329, 331}, 338},
        KindCase{"Charm", Kind::魅惑, Keyword::魅惑, 0, {315, 318, 335, 338}, {311, 314, 329, 332}, 338},
        KindCase{"Disarm", Kind::缴械, Keyword::缴械, 2, {315, 319, 335, 339}, {311, 315, 329, 333}, 338},
        KindCase{"Silence", Kind::沉默, Keyword::沉默, 4, {315, 320, 335, 340}, {311, 316, 329, 334}, 338},
        KindCase{"Imprison", Kind::禁锢, Keyword::禁锢, 8, {315, 321, 335, 341}, {311, 317, 329, 335}, 338}),
    quor::test::NameBy([](const KindCase& c) { return c.name; }));

// ---- Time: lengthened only by a longer gain, shortened only by Remove, counted down ----

TEST_F(TimedStateTest, AGainOnlyLengthensToALongerTarget) {
    Gain(Kind::眩晕, 1);
    journal.lines.clear();
    Gain(Kind::眩晕, 3, ChangeType::Set);  // 1 s left: adds 2
    EXPECT_FLOAT_EQ(Handler(Kind::眩晕).DuringTimer(), 3);
    EXPECT_FLOAT_EQ(Handler(Kind::眩晕).TotalTime(), 3);
    EXPECT_EQ(Lines("owner ex 311"), 1);
    journal.lines.clear();
    Gain(Kind::眩晕, 2, ChangeType::Set);  // not above the 3 s left
    Gain(Kind::眩晕, 0, ChangeType::Plus);
    Gain(Kind::眩晕, 1, ChangeType::Multiple);
    EXPECT_TRUE(Codes().empty()) << "a gain that does not lengthen does nothing";
    Gain(Kind::眩晕, 2, ChangeType::Multiple);  // 3 → 6
    EXPECT_FLOAT_EQ(Handler(Kind::眩晕).DuringTimer(), 6);
    EXPECT_FLOAT_EQ(Handler(Kind::眩晕).TotalTime(), 6);
    EXPECT_THROW(Gain(Kind::眩晕, 1, static_cast<ChangeType>(7)), Quor::Data::NotImplementedError);
    EXPECT_THROW(Gain(static_cast<Kind>(3), 1), Quor::Data::NotImplementedError);
}

TEST_F(TimedStateTest, RemoveShortensButNeverLengthensOrEnds) {
    Gain(Kind::沉默, 4);
    struct Case {
        ChangeType changeType;
        float time;
        float left;
    };
    for (const Case& c : {Case{ChangeType::Set, 0, 4}, Case{ChangeType::Set, 6, 4},
                          Case{ChangeType::Plus, 1, 4}, Case{ChangeType::Multiple, 0.5f, 2},
                          Case{ChangeType::Plus, -0.5f, 1.5f}, Case{ChangeType::Multiple, 0, 1.5f}}) {
        Timed().Remove(Kind::沉默, c.changeType, c.time);
        EXPECT_FLOAT_EQ(Handler(Kind::沉默).DuringTimer(), c.left)
            << static_cast<int>(c.changeType) << " " << c.time;
    }
    EXPECT_FLOAT_EQ(Handler(Kind::沉默).TotalTime(), 4) << "removal leaves the total";
    EXPECT_TRUE(Handler(Kind::沉默).Active());
    Timed().Remove(Kind::禁锢, ChangeType::Set, 1);  // no handler: nothing
}

TEST_F(TimedStateTest, TheCountdownEndsTheStateOnceOnTheStateTick) {
    Gain(Kind::禁锢, 0.5f);
    journal.lines.clear();
    Frames(20);
    EXPECT_TRUE(Handler(Kind::禁锢).Active());
    EXPECT_LT(Handler(Kind::禁锢).DuringTimer(), 0.5f);
    Frames(20);
    EXPECT_FALSE(Handler(Kind::禁锢).Active());
    EXPECT_EQ(Lines("owner ex 338"), 1);
    EXPECT_EQ(static_cast<int>(owner_->AllBan()), 0);
    // The next gain starts the total from 0 again.
    Gain(Kind::禁锢, 1);
    EXPECT_FLOAT_EQ(Handler(Kind::禁锢).TotalTime(), 1);
}

// ---- Gates ----

TEST_F(TimedStateTest, ControlGainsPassTheGatesInOrder) {
    // Toughness shortens a control gain; it does not shorten a buff.
    SetToughness(0.25f);
    Gain(Kind::眩晕, 2);
    EXPECT_FLOAT_EQ(Timed().GetTime(Kind::眩晕), 1.5f);
    Gain(Kind::霸体, 2);
    EXPECT_FLOAT_EQ(Timed().GetTime(Kind::霸体), 2);

    // Toughness exactly 1 refuses control kinds, and leaves no handler.
    SetToughness(1);
    journal.lines.clear();
    Gain(Kind::缴械, 2);
    EXPECT_TRUE(Codes().empty());
    Quor::StateHandler_OnlyTime* none = nullptr;
    EXPECT_FALSE(Timed().TryGetHandler(Kind::缴械, none));
    SetToughness(0);

    // One resist stack refuses one control gain and ends resist (336); no control event is raised.
    Quor::StateManager_OnlyCount::Of(*owner_)->Add(source_, ExecuteInfo::Info(),
                                                   Enum_State::OnlyCountType::抵御, ChangeType::Plus, 1);
    journal.lines.clear();
    Gain(Kind::沉默, 2);
    EXPECT_EQ(Codes(), std::vector<std::string>{"owner ex 336"});
    EXPECT_EQ(Timed().GetTime(Kind::沉默), 0);
    Gain(Kind::沉默, 2);
    EXPECT_FLOAT_EQ(Timed().GetTime(Kind::沉默), 2) << "without resist it lands";

    // An invincible owner refuses control kinds and spends nothing.
    Gain(Kind::无敌, 5);
    journal.lines.clear();
    Gain(Kind::嘲讽, 2);
    EXPECT_TRUE(Codes().empty());
    Gain(Kind::霸体, 5, ChangeType::Set);
    EXPECT_FLOAT_EQ(Timed().GetTime(Kind::霸体), 5) << "buffs pass";
}

// ---- Taunt, charm, super armour ----

TEST_F(TimedStateTest, TheLatestTaunterHoldsTheTauntUntilItIsDisposed) {
    TestUnit* first = MakeUnit("first", Controller_Base::ActorType::Monster, Team::TeamA);
    TestUnit* second = MakeUnit("second", Controller_Base::ActorType::Monster, Team::TeamA);
    first->Active({2, 0});
    second->Active({3, 0});
    Gain(Kind::嘲讽, 5, ChangeType::Plus, first);
    EXPECT_EQ(State().TauntSource(), first);
    Gain(Kind::嘲讽, 1, ChangeType::Plus, second);
    EXPECT_EQ(State().TauntSource(), second) << "the latest source wins";
    EXPECT_TRUE(State().Check_InControl(Keyword::嘲讽));

    // The former taunter's disposal no longer reaches the taunt; the current one's ends it.
    first->m_actorHandler_event->ToRecycle();
    EXPECT_TRUE(Handler(Kind::嘲讽).Active());
    journal.lines.clear();
    second->m_actorHandler_event->ToRecycle();
    EXPECT_FALSE(Handler(Kind::嘲讽).Active());
    EXPECT_EQ(Lines("owner ex 338"), 1);
    EXPECT_EQ(State().TauntSource(), nullptr);
    EXPECT_FALSE(State().HasKeyword(Keyword::嘲讽));
}

TEST_F(TimedStateTest, CharmMovesTheTeamAndSuperArmourHoldsItBack) {
    // Charm alone: the charmer's team, then the owner's own initial team again.
    Gain(Kind::魅惑, 2);
    EXPECT_EQ(owner_->CurrentTeam(), Team::TeamA);
    EXPECT_EQ(State().CharmSource(), source_);
    EXPECT_TRUE(State().InChaosControl());
    Timed().RemoveAll(Kind::魅惑);
    EXPECT_EQ(owner_->CurrentTeam(), Team::TeamB);
    EXPECT_EQ(State().CharmSource(), nullptr);

    // Under super armour the charm lands (source, keyword, icon) but keeps the team and controls nothing.
    Gain(Kind::霸体, 1);
    Gain(Kind::魅惑, 3);
    EXPECT_EQ(owner_->CurrentTeam(), Team::TeamB);
    EXPECT_EQ(State().CharmSource(), source_);
    EXPECT_TRUE(State().HasKeyword(Keyword::魅惑));
    EXPECT_EQ(State().ControlCount(), 1);
    EXPECT_FALSE(State().InControl());
    EXPECT_FALSE(State().InChaosControl());
    EXPECT_FALSE(State().Check_InControl(Keyword::魅惑));
    // Super armour ends first: the charmer's team; then the charm ends: the owner's own team.
    Timed().RemoveAll(Kind::霸体);
    EXPECT_EQ(owner_->CurrentTeam(), Team::TeamA);
    EXPECT_TRUE(State().Check_InControl(Keyword::魅惑));
    Timed().RemoveAll(Kind::魅惑);
    EXPECT_EQ(owner_->CurrentTeam(), Team::TeamB);

    // Super armour gained while charmed returns the owner to its own team.
    Gain(Kind::魅惑, 3);
    Gain(Kind::霸体, 1);
    EXPECT_EQ(owner_->CurrentTeam(), Team::TeamB);
}

TEST_F(TimedStateTest, ControlIconsKeepTheirOrderAndTheFirstOfTauntAndCharmRules) {
    Gain(Kind::眩晕, 3);
    Gain(Kind::缴械, 3);
    Gain(Kind::嘲讽, 3);
    EXPECT_EQ(State().ControlItems(), (std::vector<Keyword>{Keyword::眩晕, Keyword::嘲讽, Keyword::缴械}));
    // A charm while taunted goes just before the taunt and takes over.
    Gain(Kind::魅惑, 3);
    EXPECT_EQ(State().ControlItems(),
              (std::vector<Keyword>{Keyword::眩晕, Keyword::魅惑, Keyword::嘲讽, Keyword::缴械}));
    EXPECT_TRUE(State().Check_InControl(Keyword::魅惑));
    EXPECT_FALSE(State().Check_InControl(Keyword::嘲讽));
    EXPECT_TRUE(State().Check_InControl(Keyword::眩晕));
    EXPECT_FALSE(State().Check_InControl(Keyword::沉默));
    // A taunt regained while charmed keeps its icon, so the charm still rules; once the charm goes, the
    // taunt.
    Timed().RemoveAll(Kind::魅惑);
    EXPECT_TRUE(State().Check_InControl(Keyword::嘲讽));
    EXPECT_EQ(owner_->ControlCount(), 3);
    EXPECT_THROW(State().AddStateItem_Control(Keyword::屏障), Quor::Data::NotImplementedError);
    EXPECT_THROW(State().Check_InControl(Keyword::无敌), Quor::Data::NotImplementedError);
}

// ---- Invincibility ----

TEST_F(TimedStateTest, InvincibilityEndsNegativeStatesBetweenItsValueChangesAndExecutes) {
    auto& stacks = *Quor::StateManager_OnlyCount::Of(*owner_);
    stacks.Add(source_, ExecuteInfo::Info(), Enum_State::OnlyCountType::中毒, ChangeType::Plus, 2);
    stacks.Add(source_, ExecuteInfo::Info(), Enum_State::OnlyCountType::屏障, ChangeType::Plus, 2);
    Gain(Kind::眩晕, 3);
    Gain(Kind::霸体, 3);
    combat_.particles.clear();
    journal.lines.clear();
    Gain(Kind::无敌, 2);
    const std::vector<std::string> expected{"owner vc 306",  "owner vc 307", "source vc 328", "source vc 329",
                                            "owner ex 337",  "owner ex 338", "owner ex 300",  "owner ex 301",
                                            "source ex 318", "source ex 319"};
    EXPECT_EQ(Codes(), expected);
    EXPECT_EQ(stacks.GetCount(Enum_State::OnlyCountType::中毒), 0);
    EXPECT_EQ(Timed().GetTime(Kind::眩晕), 0);
    EXPECT_EQ(static_cast<int>(owner_->AllBan()), 0);
    EXPECT_EQ(stacks.GetCount(Enum_State::OnlyCountType::屏障), 2) << "buffs stay";
    EXPECT_FLOAT_EQ(Timed().GetTime(Kind::霸体), 3);
    EXPECT_EQ(combat_.particles, std::vector<Particle>{Particle::无敌});
    // A longer gain plays the effect again; shorter ones do nothing.
    Gain(Kind::无敌, 1, ChangeType::Set);
    Gain(Kind::无敌, 1);
    EXPECT_EQ(combat_.particles.size(), 2u);
}

// ---- Icons and lives ----

TEST_F(TimedStateTest, IconsAreNeverWrittenAfterTheirDisposal) {
    RecordingIcon icon;
    Gain(Kind::眩晕, 0.05f);
    Handler(Kind::眩晕).m_stateItem = &icon;
    Frames(10);  // counts down to its end: disposed, then no write
    EXPECT_EQ(icon.disposed, 1);
    EXPECT_FALSE(icon.times.empty());
    Gain(Kind::眩晕, 1);
    Timed().Remove(Kind::眩晕, ChangeType::Set, 0.5f);
    Frames(2);
    EXPECT_EQ(icon.disposed, 1);
}

TEST_F(TimedStateTest, ARecycledUnitStartsItsNextLifeWithoutTimedStates) {
    Gain(Kind::嘲讽, 5);
    Gain(Kind::魅惑, 5);
    Gain(Kind::眩晕, 5);
    owner_->m_actorHandler_event->ToRecycle();
    owner_->Active({0, 0});
    for (int index = 0; index < StateManager_OnlyTime::kKindCount; ++index)
        EXPECT_EQ(Timed().EntryAt(index), nullptr) << index;
    EXPECT_EQ(owner_->CurrentTeam(), Team::TeamB);
    EXPECT_EQ(State().ControlCount(), 0);
    EXPECT_EQ(State().TauntSource(), nullptr);
    EXPECT_EQ(State().CharmSource(), nullptr);
    EXPECT_EQ(static_cast<int>(owner_->AllBan()), 0);
    journal.lines.clear();
    Frames(30);
    EXPECT_EQ(Lines("owner ex 338"), 0) << "no timer of the former life runs";
    Gain(Kind::眩晕, 1);
    EXPECT_FLOAT_EQ(Timed().GetTime(Kind::眩晕), 1);
    EXPECT_EQ(owner_->m_actorHandler_event->_onTick_state.NonPersistentActionCount(), 1) << "joined again";
}

}  // namespace
