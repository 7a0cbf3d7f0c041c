// The state system's stack family on fixture units: each kind's gain with the events and statistics it
// raises, its effect, tick and end; the gates that refuse a gain; poison and bleed values and a poison tick
// that kills; removal targets and rounding; a manager walked while its own end listeners gain and end
// states; icons never written after they are disposed; and a unit recycled with states starting clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/statistics/AnalysisHandler.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/states/StateHandler_OnlyCount_Kinds.h"
#include "combat/states/StateItem_Base.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "data/records/NotImplementedError.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Listener.h"
#include "tests/actor/ActorFixture.h"
#include "tests/combat/StateUnitsFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using actortest::TestUnit;
using Quor::Controller_Base;
using Quor::Enum_State;
using Quor::ExecuteInfo;
using Quor::StateManager_OnlyCount;
using Kind = Enum_State::OnlyCountType;
using Keyword = Enum_State::KeywordType;
using ChangeType = Quor::Data::ValueChanger::ChangeType;
using Particle = Quor::Data::Enum_ParticleType::PrefabParticleType;

// The combat layer's own state operations, with the effects it starts recorded.
class RecordingCombat : public Quor::ActorToCombatImpl {
  public:
    // Overrides the base operation without calling it, so an effect leaves only its type and
    // target in the list while the other combat operations run as they are.
    void CreatePrefabParticle(Particle type, Controller_Base& target, ExecuteInfo::Info&) override {
        particles.emplace_back(type, &target);
    }
    std::vector<std::pair<Particle, Controller_Base*>> particles;
};

// An icon that records what is written to it and fails the test on a write after its disposal.
class RecordingIcon : public Quor::StateItem_Base {
  public:
    // Only counts, which lets a test tell one disposal from two and go on reading the icon
    // afterwards.
    void Dispose() override { ++disposed; }
    // The expectation does not stop the test, so a late write is reported and still recorded.
    void set_Count(int count) override {
        EXPECT_EQ(disposed, 0) << "count written after dispose";
        counts.push_back(count);
    }
    void set_DuringTimer(float seconds) override {
        EXPECT_EQ(disposed, 0) << "time written after dispose";
        times.push_back(seconds);
    }
    int disposed = 0;
    std::vector<int> counts;
    std::vector<float> times;
};

// An owner monster on team B and a player's source on team A, both alive, with the real stack managers.
class StateTest : public stateunitstest::StateUnitsTest<RecordingCombat> {
  protected:
    // No unit means the owner. The manager is dereferenced at once, so the unit must already have
    // one.
    StateManager_OnlyCount& Stacks(Controller_Base* unit = nullptr) {
        return *StateManager_OnlyCount::Of(unit != nullptr ? *unit : *owner_);
    }
    // Gains always run from the source to the owner, each with a fresh run info. The run type
    // matters: a FromEvent run raises the value-change lines but no execute lines.
    void Gain(Kind kind, float count, ChangeType changeType = ChangeType::Plus,
              ExecuteInfo::Info::ExecuteType type = ExecuteInfo::Info::ExecuteType::FromCommonSkill) {
        ExecuteInfo::Info info(type);
        Stacks().Add(source_, info, kind, changeType, count);
    }
    // Call this only for a kind the owner has gained, and with a T its handler really is. A kind
    // that ran out of time can still be asked for, as the icon test does, but a refused gain
    // leaves nothing to return.
    template <class T>
    T& Handler(Kind kind) {
        T* handler = nullptr;
        EXPECT_TRUE(Stacks().TryGetHandler(kind, handler));
        return *handler;
    }
};

// ---- One table: each kind's gain, its events, statistics and effect, and its end ----

struct KindCase {
    std::string name;
    Kind kind;
    Keyword keyword;
    // The exact journal order of one gain. Entry 1 must be an "owner vc" line, because the test
    // reads the kind's own code out of it.
    std::vector<std::string> gainCodes;
    // Empty for a kind that starts no effect; the test then expects that none was recorded.
    std::optional<Particle> effect;
    int endCode;  // 336 positive, 337 negative
    // Numbers of the two statistics enums: the test expects the fromPlayer entry to exist and the
    // toPlayer entry to be absent.
    int toPlayer, fromPlayer;
};
// GoogleTest finds this by its name and prints the case name in failures instead of the raw bytes
// of the struct.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class StateKindTest : public StateTest, public ::testing::WithParamInterface<KindCase> {};

// Takes one kind through its whole life with two stacks: the gain, the end by the kind's own rule,
// and a removal when nothing is left.
TEST_P(StateKindTest, GainRaisesItsCodesAndEndsOnce) {
    const KindCase& c = GetParam();
    Activate();
    journal.lines.clear();
    Gain(c.kind, 2);
    // Codes() empties the journal as it reads, so the end line counted further down can only have
    // been written after this point.
    EXPECT_EQ(Codes(), c.gainCodes);
    EXPECT_EQ(Stacks().GetCount(c.kind), 2);
    EXPECT_TRUE(owner_->m_actorHandler_state->HasKeyword(c.keyword));
    // Comparing the whole list also catches a second effect, or one started on the wrong unit.
    std::vector<std::pair<Particle, Controller_Base*>> effects;
    if (c.effect) effects.emplace_back(*c.effect, owner_);
    EXPECT_EQ(combat_.particles, effects);
    // The source is the player: the dealt statistic is written; the owner is not, so nothing is suffered.
    Quor::AnalysisHandler& analysis = Quor::GameManager::AnalysisHandler();
    using From = Quor::AnalysisHandler::AnalysisType_FromPlayer;
    using To = Quor::AnalysisHandler::AnalysisType_ToPlayer;
    ASSERT_EQ(analysis.m_dict_fromPlayer.count(static_cast<From>(c.fromPlayer)), 1u);
    EXPECT_EQ(analysis.m_dict_toPlayer.count(static_cast<To>(c.toPlayer)), 0u);
    // Skipping nine characters drops "owner vc ", so barrier's "owner vc 301" yields 301. The
    // value remembered under that code must be the two stacks just gained.
    EXPECT_FLOAT_EQ(owner_->m_actorHandler_event->Get_MemoryValue(
                        static_cast<ExecuteInfo::ValueChangeType>(std::stoi(c.gainCodes[1].substr(9)))),
                    2);

    // Ended by its own rule: the counters spent stack by stack, the timed kinds run out of time.
    if (c.kind == Kind::屏障 || c.kind == Kind::净化 || c.kind == Kind::抵御) {
        // Two stacks allow two uses: the first leaves 1, the second leaves 0 and still returns
        // true because it spent a stack, and the third finds nothing and returns false.
        EXPECT_TRUE(Stacks().UseState(c.kind));
        EXPECT_EQ(Stacks().GetCount(c.kind), 1);
        EXPECT_TRUE(Stacks().UseState(c.kind));
        EXPECT_FALSE(Stacks().UseState(c.kind));
        EXPECT_TRUE(owner_->m_actorHandler_state->BodyRotateItems().empty());
    } else {
        // Shortens the time left instead of waiting out the full duration. The poison tests put
        // one second between 55 and 65 frames, so five frames last at least 0.07 s and outrun the
        // 0.05 s.
        Handler<Quor::StateHandler_OnlyCount_Timed>(c.kind).set_DuringTimer(0.05f);
        Frames(5);
    }
    EXPECT_EQ(Lines("owner ex " + std::to_string(c.endCode)), 1);
    EXPECT_EQ(Stacks().GetCount(c.kind), 0);
    EXPECT_FALSE(owner_->m_actorHandler_state->HasKeyword(c.keyword));
    journal.lines.clear();
    Stacks().RemoveAll(c.kind);
    EXPECT_TRUE(Codes().empty()) << "a second end raises nothing";
}

// Builds the expected lines in the order a gain writes them: value changes of the owner, then of
// the source, the time pair, then the executes of the owner and of the source. For poison that is
// owner vc 309 and 310, source vc 331 and 332, owner vc 314, source vc 334, owner ex 308 and 309,
// source ex 326 and 327.
std::vector<std::string> GainLines(std::vector<int> owner, std::vector<int> source, std::vector<int> time,
                                   std::vector<int> ownerEx, std::vector<int> sourceEx) {
    std::vector<std::string> lines;
    for (int code : owner) lines.push_back("owner vc " + std::to_string(code));
    for (int code : source) lines.push_back("source vc " + std::to_string(code));
    // A timed kind gives exactly two codes, the owner's and then the source's; a kind without a
    // duration passes an empty list.
    if (!time.empty()) {
        lines.push_back("owner vc " + std::to_string(time[0]));
        lines.push_back("source vc " + std::to_string(time[1]));
    }
    for (int code : ownerEx) lines.push_back("owner ex " + std::to_string(code));
    for (int code : sourceEx) lines.push_back("source ex " + std::to_string(code));
    return lines;
}

// In each two-number list the first code is shared by the kinds with the same end code and the
// second belongs to the kind alone. A new kind needs its own second codes and its own pair of
// statistics numbers.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StateKindTest,
    ::testing::Values(
        KindCase{"barrier", Kind::屏障, Keyword::屏障,
                 GainLines({300, 301}, {322, 323}, {}, {300, 303}, {318, 321}), Particle::屏障, 336, 16, 5},
        KindCase{"purify", Kind::净化, Keyword::净化,
                 GainLines({300, 302}, {322, 324}, {}, {300, 304}, {318, 322}), Particle::净化, 336, 17, 6},
        KindCase{"resist", Kind::抵御, Keyword::抵御,
                 GainLines({300, 303}, {322, 325}, {}, {300, 305}, {318, 323}), Particle::抵御, 336, 18, 7},
        KindCase{"lifesteal", Kind::吸血, Keyword::吸血,
                 GainLines({300, 304}, {322, 326}, {306, 328}, {300, 306}, {318, 324}), Particle::吸血, 336,
                 19, 8},
        KindCase{"thorns", Kind::反伤, Keyword::反伤,
                 GainLines({300, 305}, {322, 327}, {306, 328}, {300, 307}, {318, 325}), std::nullopt, 336, 20,
                 9},
        KindCase{"poison", Kind::中毒, Keyword::中毒,
                 GainLines({309, 310}, {331, 332}, {314, 334}, {308, 309}, {326, 327}), Particle::中毒, 337,
                 21, 10},
        KindCase{"bleed", Kind::出血, Keyword::出血,
                 GainLines({309, 311}, {331, 333}, {314, 334}, {308, 310}, {326, 328}), std::nullopt, 337, 22,
                 11}),
    quor::test::ByName());

// ---- Gains: targets, rounding, event-run gains, removal ----

TEST_F(StateTest, GainsOnlyRaiseAndRoundUpWhileReportingTheAddedNumber) {
    Activate();
    std::vector<std::optional<float>> numbers;
    // Collects only barrier's own gain event. A gain raises a general execute as well, which would
    // otherwise add a second number.
    owner_->m_actorHandler_event->_onEvent_execute.AddListener_NonPersistent(
        Quor::Tools::Listener<ExecuteInfo::InvokeParams_Execute>::Callable(
            [&](const ExecuteInfo::InvokeParams_Execute& p) {
                if (p.m_eventType == ExecuteInfo::ExecuteEventType::自身获得屏障时)
                    numbers.push_back(p.m_float);
            }));
    // The stacks round up from 2.5 to 3, while the event still reports the 2.5 that was asked for.
    Gain(Kind::屏障, 2.5f);
    EXPECT_EQ(Stacks().GetCount(Kind::屏障), 3);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_FLOAT_EQ(*numbers[0], 2.5f);

    journal.lines.clear();
    // With three barrier stacks held, the three targets are 3 + 0 = 3, 2, and 0 × 4 = 0 for
    // resist. None lies above what the unit has, so no line is written.
    Gain(Kind::屏障, 0);                        // Plus 0
    Gain(Kind::屏障, 2, ChangeType::Set);       // Set below the current stacks
    Gain(Kind::抵御, 4, ChangeType::Multiple);  // Multiple of no stacks
    EXPECT_TRUE(Codes().empty()) << "a gain that does not raise the stacks raises nothing";

    Gain(Kind::屏障, 2, ChangeType::Multiple);  // 3 × 2
    EXPECT_EQ(Stacks().GetCount(Kind::屏障), 6);
    journal.lines.clear();
    // Goes from 6 to 7 stacks. The value-change codes are the same as in a skill's gain; only the
    // two execute lists stay empty.
    Gain(Kind::屏障, 1, ChangeType::Plus, ExecuteInfo::Info::ExecuteType::FromEvent);
    EXPECT_EQ(Stacks().GetCount(Kind::屏障), 7);
    EXPECT_EQ(Codes(), GainLines({300, 301}, {322, 323}, {}, {}, {}))
        << "an event run's gain raises no execute";

    // A value-change listener lowering the gain to 0.2 still adds one stack (the clamp's minimum).
    owner_->m_actorHandler_event->_onEvent_valueChange.AddListener_NonPersistent(
        Quor::Tools::Listener<ExecuteInfo::InvokeParams_ValueChange>::Callable(
            [](const ExecuteInfo::InvokeParams_ValueChange& p) {
                if (p.m_eventType == ExecuteInfo::ValueChangeType::自身获得的净化层数) {
                    // The listener receives its parameters as const, so it changes the gain by
                    // queueing a Set. The 5 becomes 0.2, which lands as one stack.
                    Quor::Data::ValueChanger::Enqueue(ChangeType::Set,
                                                      Quor::Data::ValueChanger::ValueItem(0.2f, {}));
                }
            }));
    Gain(Kind::净化, 5);
    EXPECT_EQ(Stacks().GetCount(Kind::净化), 1);
}

// Each row starts from three stacks. The number to remove is rounded up: Multiple 0.5 aims at 1.5,
// so 1.5 becomes 2 and one stack stays; Set 0.5 removes 2.5, which becomes 3 and ends the state.
// Set 0 and Set 5 leave all three stacks in place.
TEST_F(StateTest, RemovalLowersToItsTargetAndEndsOnlyWhenItRoundsToAll) {
    Activate();
    struct Case {
        ChangeType type;
        float count;
        int left;
    };
    for (const Case& c :
         {Case{ChangeType::Set, 0, 3}, Case{ChangeType::Set, 5, 3}, Case{ChangeType::Plus, -1, 2},
          Case{ChangeType::Multiple, 0.5f, 1}, Case{ChangeType::Set, 0.5f, 0}}) {
        // Clears what the previous row left; otherwise the two stacks after Plus -1 would turn the
        // next gain of 3 into 5.
        Stacks().RemoveAll(Kind::出血);
        Gain(Kind::出血, 3);
        Stacks().Remove(Kind::出血, c.type, c.count);
        EXPECT_EQ(Stacks().GetCount(Kind::出血), c.left) << static_cast<int>(c.type) << " " << c.count;
    }
    EXPECT_THROW(Stacks().UseState(Kind::中毒), Quor::Data::NotImplementedError);
    // Written out rather than as EXPECT_THROW because the message, which names the kind, is
    // checked too.
    try {
        Stacks().GetRemainDamage(Kind::屏障);
        ADD_FAILURE() << "no error";
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "State type cannot match,the type is 屏障.");
    }
    // A change type with no matching case must throw instead of falling through to some default.
    EXPECT_THROW(Stacks().Add(source_, ExecuteInfo::Info(), Kind::屏障, static_cast<ChangeType>(7), 1),
                 Quor::Data::NotImplementedError);
}

// ---- Gates ----

TEST_F(StateTest, GatesRefuseBeforeAnyHandlerIsTouched) {
    Activate();
    // Invincible: poison refused, no purify spent.
    Gain(Kind::净化, 2);
    // Set directly as a keyword, so no state gain writes lines or touches the stacks being
    // checked.
    owner_->m_actorHandler_state->AddKeyword(Keyword::无敌);
    journal.lines.clear();
    Gain(Kind::中毒, 3);
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(Stacks().GetCount(Kind::净化), 2) << "invincibility refuses first";
    Quor::StateHandler_OnlyCount* none = nullptr;
    EXPECT_FALSE(Stacks().TryGetHandler(Kind::中毒, none)) << "a refused gain leaves no handler";
    // Must go before the next part, or invincibility would refuse the gains before purify is
    // asked.
    owner_->m_actorHandler_state->RemoveKeyword(Keyword::无敌);

    // Purify spends one stack per refused negative gain; the last one ends purify (336).
    Gain(Kind::出血, 1);
    EXPECT_EQ(Stacks().GetCount(Kind::净化), 1);
    Gain(Kind::中毒, 1);
    EXPECT_EQ(Stacks().GetCount(Kind::净化), 0);
    EXPECT_EQ(Lines("owner ex 336"), 1);
    EXPECT_EQ(Stacks().GetCount(Kind::中毒) + Stacks().GetCount(Kind::出血), 0);
    Gain(Kind::中毒, 1);
    EXPECT_EQ(Stacks().GetCount(Kind::中毒), 1) << "without purify the poison lands";

    // Toughness exactly 1 refuses negative kinds only.
    owner_->bases[8] = 1;
    // The base was changed while the unit is alive, so the totals must be recomputed before the
    // gate can see it. Tests that write bases before Activate() do not need this call.
    owner_->Update_PropertyTotalValue();
    journal.lines.clear();
    Gain(Kind::出血, 2);
    EXPECT_TRUE(Codes().empty());
    // The same toughness does not hinder thorns, a positive kind.
    Gain(Kind::反伤, 2);
    EXPECT_EQ(Stacks().GetCount(Kind::反伤), 2);
}

// ---- Values and ticks of poison and bleed ----

TEST_F(StateTest, PoisonAndBleedValuesAndDurations) {
    // Written before Activate(), so the unit comes alive with these values.
    owner_->bases[0] = 1000;
    owner_->bases[8] = 0.5f;
    Activate();
    Gain(Kind::中毒, 3);
    auto& poison = Handler<Quor::StateHandler_OnlyCount_Dot>(Kind::中毒);
    EXPECT_FLOAT_EQ(poison.Get_Value(), 3) << "1000 health × 3 stacks × 0.001";
    EXPECT_FLOAT_EQ(Handler<Quor::StateHandler_OnlyCount_Timed>(Kind::中毒).DuringTimer(), 5)
        << "10 s at toughness 0.5";
    // About two seconds pass, leaving roughly 3 s. The next gain must bring the timer back to 5;
    // adding the time would give about 8.
    Frames(120);
    Gain(Kind::中毒, 1);
    EXPECT_FLOAT_EQ(Handler<Quor::StateHandler_OnlyCount_Timed>(Kind::中毒).DuringTimer(), 5)
        << "a gain restarts the time, it does not add";

    Gain(Kind::出血, 4);
    // With 3.7 s left only three whole seconds count. Four stacks deal 4 in each, so 12 remains
    // and the part second adds nothing.
    Handler<Quor::StateHandler_OnlyCount_Timed>(Kind::出血).set_DuringTimer(3.7f);
    EXPECT_FLOAT_EQ(Stacks().GetRemainDamage(Kind::出血), 12);
    // The unit's own query takes the kind as a byte and must agree with the manager.
    EXPECT_FLOAT_EQ(owner_->OnlyCount_GetRemainDamage(static_cast<std::uint8_t>(Kind::出血)), 12);
    // States are counted, not stacks: poison and bleed hold four stacks each and give 2. Naming
    // bleed in the first argument narrows the result to 1.
    EXPECT_EQ(owner_->Get_NegativeCount(255, 255), 2);
    EXPECT_EQ(owner_->Get_PositiveCount(255, 255), 0);
    EXPECT_EQ(owner_->Get_NegativeCount(static_cast<std::uint8_t>(Kind::出血), 0), 1);

    TestUnit* small = MakeUnit("small");
    small->bases[0] = 500;
    small->Active({2, 0});
    ExecuteInfo::Info info;
    // Goes to the manager directly, since Gain() reaches the owner only.
    Stacks(small).Add(source_, info, Kind::中毒, ChangeType::Plus, 1);
    // Handler() reads the owner, whose 3 + 1 stacks give 1000 × 4 × 0.001 = 4. The gain on the
    // other unit must leave that alone.
    EXPECT_FLOAT_EQ(Handler<Quor::StateHandler_OnlyCount_Dot>(Kind::中毒).Get_Value(), 4);
    Quor::StateHandler_OnlyCount_Dot* smallPoison = nullptr;
    ASSERT_TRUE(Stacks(small).TryGetHandler(Kind::中毒, smallPoison));
    EXPECT_FLOAT_EQ(smallPoison->Get_Value(), 1) << "0.5 is raised to the minimum of 1";
}

// Checks that a death in the middle of a state tick ends both states, leaves the tick without
// listeners and is reported once, even though bleed was due in the same frame.
TEST_F(StateTest, APoisonTickThatKillsEndsTheLifeOnce) {
    Activate();
    Gain(Kind::中毒, 1000);  // 100 health × 1000 × 0.001 = 100 a tick
    Gain(Kind::出血, 1000);  // would tick in the same frame, after the poison
    journal.lines.clear();
    Frames(55);
    EXPECT_EQ(Lines("owner health"), 0) << "no damage before a full second";
    // Brings the total to 65 frames, just past the first full second, so exactly one tick has run.
    Frames(10);
    EXPECT_EQ(Lines("owner death"), 1);
    EXPECT_FALSE(owner_->Alive());
    // Roughly two more seconds, enough for further ticks if a state were still attached to the
    // dead unit.
    Frames(120);
    EXPECT_EQ(Lines("owner death"), 1) << "the unit dies once";
    EXPECT_EQ(Lines("owner dispose"), 1);
    EXPECT_EQ(Stacks().GetCount(Kind::中毒), 0);
    EXPECT_EQ(Stacks().GetCount(Kind::出血), 0);
    EXPECT_EQ(owner_->m_actorHandler_event->_onTick_state.NonPersistentActionCount(), 0);
}

// Sends real hits through ToDamage_Health, so lifesteal, thorns and barrier are tested by their
// effect on health and on the damage value rather than by their stacks.
TEST_F(StateTest, LifestealAndThornsFeedTheDamageRoad) {
    Activate();
    // The attacker is a monster of the other team (a player's unit would fetch its HUD icon's picture).
    TestUnit* thief =
        MakeUnit("thief", Controller_Base::ActorType::Monster, Quor::ActorHelper::ActorTeam::TeamA);
    thief->Active({2, 0});
    Stacks(thief).Add(owner_, ExecuteInfo::Info(), Kind::吸血, ChangeType::Plus, 50);
    Gain(Kind::反伤, 10);
    // Half health leaves room for the heal to show: 50 + 20 - 4 gives the 66 checked below.
    thief->set_CurrentHealth(50);
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromEvent);
    float damage = 40;
    using InfoType = ExecuteInfo::AtkRecInfo::InfoType;
    // This hit carries the flags that let lifesteal and thorns react; the barrier hits further
    // down carry only the source flag.
    owner_->ToDamage_Health(
        ExecuteInfo::AtkRecInfo(InfoType::考虑吸血的 | InfoType::考虑反伤的 | InfoType::有来源的, thief),
        info, damage);
    // The owner takes 40 (no defence), the thief heals 20 and takes max(4 × 0.3, 4, 1) = 4 back.
    EXPECT_FLOAT_EQ(owner_->CurrentHealth(), 60);
    EXPECT_FLOAT_EQ(thief->CurrentHealth(), 66);
    // Three barrier stacks cancel three hits; the third ends the barrier and its rotating icon.
    Gain(Kind::屏障, 3);
    EXPECT_EQ(owner_->m_actorHandler_state->BodyRotateItems(), std::vector<Keyword>{Keyword::屏障});
    for (int hit = 0; hit < 3; ++hit) {
        // ToDamage_Health changes the number it is given, so each hit needs a fresh 10, and 0
        // afterwards means the barrier took it.
        float blocked = 10;
        owner_->ToDamage_Health(ExecuteInfo::AtkRecInfo(InfoType::有来源的, thief), info, blocked);
        EXPECT_FLOAT_EQ(blocked, 0) << hit;
    }
    EXPECT_TRUE(owner_->m_actorHandler_state->BodyRotateItems().empty());
    float lands = 10;
    // The fourth hit finds no barrier left and keeps its full 10.
    owner_->ToDamage_Health(ExecuteInfo::AtkRecInfo(InfoType::有来源的, thief), info, lands);
    EXPECT_FLOAT_EQ(lands, 10);
}

// ---- Walking while handlers change the table; icons ----

TEST_F(StateTest, ClearingSurvivesEndListenersThatGainAndEndStates) {
    Activate();
    // Measured before any gain, so the check after clearing compares with the unit's own listeners
    // instead of assuming there are none.
    const int listenersBefore = owner_->m_actorHandler_event->_onTick_state.NonPersistentActionCount();
    for (Kind kind : {Kind::屏障, Kind::净化, Kind::吸血, Kind::中毒}) Gain(kind, 2);
    int ends = 0;
    owner_->m_actorHandler_event->_onEvent_execute.AddListener_NonPersistent(
        Quor::Tools::Listener<ExecuteInfo::InvokeParams_Execute>::Callable(
            [&](const ExecuteInfo::InvokeParams_Execute& p) {
                if (p.m_eventType != ExecuteInfo::ExecuteEventType::当自身某增益状态结束时) return;
                // Only the first end changes the table. Without this guard the end of the regained
                // barrier would gain another one, and clearing would never finish.
                if (++ends > 1) return;
                // The first end (barrier) ends a later kind and gains one already walked and a new one.
                Stacks().RemoveAll(Kind::中毒);
                // Barrier's slot has already been walked at this moment, so Clear() must come back
                // to it for the table to end up empty.
                Gain(Kind::屏障, 1);
                Gain(Kind::出血, 1);
            }));
    Stacks().Clear();
    // Looks at the slots themselves: a null entry is stricter than a count of 0, which an ended
    // handler also gives.
    for (int index = 0; index < StateManager_OnlyCount::kKindCount; ++index)
        EXPECT_EQ(Stacks().EntryAt(index), nullptr) << index;
    EXPECT_EQ(owner_->m_actorHandler_state->m_keywordType, Keyword{});
    EXPECT_TRUE(owner_->m_actorHandler_state->BodyRotateItems().empty());
    EXPECT_EQ(owner_->m_actorHandler_event->_onTick_state.NonPersistentActionCount(), listenersBefore)
        << "emptied handlers leave the state tick";
    EXPECT_EQ(ends, 4) << "barrier, purify, lifesteal, and the barrier gained back in a walked slot";
}

// Puts recording icons into live handlers, ends one state by removal and the other by time, then
// gains both again to see that the old icons stay untouched.
TEST_F(StateTest, IconsAreDisposedOnceAndNeverWrittenAfterwards) {
    Activate();
    // The handlers point at these locals, so both states must end, and let go of their icons,
    // before the test body returns.
    RecordingIcon timed, counted;
    Gain(Kind::中毒, 2);
    Handler<Quor::StateHandler_OnlyCount>(Kind::中毒).m_stateItem = &timed;
    Gain(Kind::屏障, 2);
    Handler<Quor::StateHandler_OnlyCount>(Kind::屏障).m_stateItem = &counted;
    Gain(Kind::屏障, 1);
    // The icon was attached after the first gain, so it sees only the second one, written as the
    // new total 3 and not as the added 1.
    EXPECT_EQ(counted.counts, std::vector<int>{3});
    Stacks().Remove(Kind::屏障, ChangeType::Set, 0.5f);  // rounds up to every stack: ends
    EXPECT_EQ(counted.disposed, 1);
    Handler<Quor::StateHandler_OnlyCount_Timed>(Kind::中毒).set_DuringTimer(0.02f);
    Frames(3);
    EXPECT_EQ(timed.disposed, 1);
    // The handler outlives its ended state, so its pointer must be cleared for the next gain not
    // to reach the old icon.
    EXPECT_EQ(Handler<Quor::StateHandler_OnlyCount>(Kind::中毒).m_stateItem, nullptr);
    Gain(Kind::中毒, 1);
    Gain(Kind::屏障, 1);
    // Lets the restarted poison timer run, which would write to the old icon if it were still
    // attached.
    Frames(2);
    EXPECT_EQ(timed.disposed + counted.disposed, 2) << "a new gain does not reach a disposed icon";
}

// ---- Lives ----

TEST_F(StateTest, ARecycledUnitStartsItsNextLifeWithoutStates) {
    Activate();
    // Purify is not in the list because it would spend its stacks refusing the poison and bleed
    // that follow.
    for (Kind kind : {Kind::屏障, Kind::抵御, Kind::吸血, Kind::反伤, Kind::中毒, Kind::出血}) Gain(kind, 3);
    owner_->m_actorHandler_event->ToRecycle();
    journal.lines.clear();
    // The same object comes alive again, so whatever the recycling left behind would show up in
    // the checks below.
    owner_->Active({0, 0});
    for (int index = 0; index < StateManager_OnlyCount::kKindCount; ++index)
        EXPECT_EQ(Stacks().EntryAt(index), nullptr) << index;
    EXPECT_EQ(owner_->m_actorHandler_state->m_keywordType, Keyword{});
    EXPECT_TRUE(owner_->m_actorHandler_state->BodyRotateItems().empty());
    EXPECT_EQ(owner_->Get_PositiveCount(255, 255) + owner_->Get_NegativeCount(255, 255), 0);
    EXPECT_FALSE(Quor::ActorToCombat::Get().UseOnlyCountState(*owner_, Kind::屏障));
    // Longer than a full second, so a leftover poison would have ticked at least once.
    Frames(90);
    EXPECT_EQ(Lines("owner health"), 0) << "no poison of the former life ticks";

    // The next life's poison joins the state tick again.
    Gain(Kind::中毒, 10);
    // Poison must be the only listener on the state tick: 0 would mean it never joined again, 2
    // that an old one stayed.
    EXPECT_EQ(owner_->m_actorHandler_event->_onTick_state.NonPersistentActionCount(), 1);
    Frames(65);
    // One tick fits into 65 frames: 100 × 10 × 0.001 = 1, which takes the health from 100 to 99.
    EXPECT_FLOAT_EQ(owner_->CurrentHealth(), 99);
}

}  // namespace
