// A unit's motion: forced movements (dash, pull, push) running over frames to their end with their events,
// lists and statistics, the battlefield limit, teleports, immunity, the clearing between lives and the dash's
// contact trigger; the execute transfers and the generated-object transfers' life and motion figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_GeneraterTransfer.h"
#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Motion.h"
#include "actor/statistics/AnalysisHandler.h"
#include "data/armor_effects/Data_ArmorEffect_ExecuteTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_GeneraterTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_Immunity.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/rules/ValueChanger.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "tests/actor/ActorFixture.h"

namespace {

using actortest::TestUnit;
using Quor::ActorHandler_ExecuteTransfer;
using Quor::ActorHandler_GeneraterTransfer;
using Quor::ActorHandler_Motion;
using Quor::Data_Motion;
using Quor::ExecuteInfo;
using Quor::Data::ValueChanger;

// Stands in for an execute list: the fake combat layer only records which object it was asked to run.
class ListStandIn : public engine::DataObject {};

// Builds a movement record of the given type, leaving its speed, distance and contact settings at
// their defaults. Those defaults give the figures the tests count on: 20 units a second, and at
// most 4 units for a dash.
std::shared_ptr<Data_Motion> MotionOf(Data_Motion::Type type) {
    auto motion = std::make_shared<Data_Motion>();
    motion->m_type = type;
    motion->m_container_execute = Quor::Data::InlineObject(std::make_shared<ListStandIn>());
    motion->m_container_execute2 = Quor::Data::InlineObject(std::make_shared<ListStandIn>());
    return motion;
}

// Drives one unit's motion component directly and reads the outcome from three places: the journal
// of its events, the statistics of what the player suffered, and the lists handed to the fake
// combat layer. A test that makes several movements has to clear these between them.
class MotionTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        // The moved unit is the player's, whose forced movements the statistics count.
        unit =
            MakeUnit("u", Quor::Controller_Base::ActorType::LocalPlayer, Quor::ActorHelper::ActorTeam::TeamA);
        source = MakeUnit("s");
        unit->Active({0, 0});
        source->Active({-5, 0});
        // Listening starts after activation, so nothing raised while the unit comes to life gets
        // into the expected event lists.
        journal.Listen(*unit);
    }

    // The unit's value-change and execute events so far.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& line : journal.lines) {
            // A search from position 0 that answers 0 is a test for the prefix. Journal lines of
            // other kinds are dropped, so the expected lists hold only value changes ("vc") and
            // execute events ("ex").
            if (line.rfind("u vc", 0) == 0 || line.rfind("u ex", 0) == 0) events.push_back(line);
        }
        return events;
    }
    // The kinds of what the player's unit suffered that the statistics counted.
    static std::vector<int> ToPlayerStats() {
        std::vector<int> types;
        // The kinds come out in the dictionary's order, not the order of the events: a pull (8)
        // followed by a teleport (1) reads as {1, 8}. The totals are ignored.
        for (const auto& [type, total] : Quor::GameManager::AnalysisHandler().m_dict_toPlayer) {
            types.push_back(static_cast<int>(type));
        }
        return types;
    }
    ActorHandler_Motion& Motion() { return *unit->m_actorHandler_motion; }
    // Pushes or pulls the unit with a motion record of that type. The unit keeps the record while it moves,
    // as it keeps the package's records, so the fixture holds every record it made.
    void Push(Data_Motion::Type type, engine::Vector2 direct, float distance) {
        // The vector owns shared pointers, so its growth moves the pointers and not the records; a
        // reference given to an earlier movement stays valid.
        motions.push_back(MotionOf(type));
        Motion().拉近击退(*source, *motions.back(), info, direct, distance);
    }
    std::vector<std::shared_ptr<Data_Motion>> motions;

    TestUnit* unit = nullptr;
    TestUnit* source = nullptr;
    ExecuteInfo::Info info{ExecuteInfo::Info::ExecuteType::FromCommonSkill};
};

// One table for the three movements that run over frames. Each case checks the events raised at
// the call itself, the position part of the way, and the final state once there have been more
// frames than the distance needs.
TEST_F(MotionTest, PullPushAndDashRunOverFramesToTheirEndWithTheirEventsListAndStatistic) {
    struct Case {
        const char* name;
        Data_Motion::Type type;
        engine::Vector2 end;
        std::vector<std::string> startEvents;
        std::string endEvent;
        int stat;
    };
    // A pull or push raises one value change at its start, while a dash raises two and then its
    // start event. The dash ends at 4 because the 10 it asks for is cut to the maximum.
    const std::vector<Case> cases = {
        {"pull", Data_Motion::Type::拉近, {3, 0}, {"u vc 602"}, "u ex 605", 8},
        {"push", Data_Motion::Type::击退, {3, 0}, {"u vc 602"}, "u ex 604", 7},
        {"dash", Data_Motion::Type::冲刺, {4, 0}, {"u vc 600", "u vc 601", "u ex 600"}, "u ex 601", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position is set on the transform because 传送 would raise an execute event of its own
        // and add a teleport to the statistics.
        unit->RootTransform()->set_anchoredPosition({0, 0});
        journal.lines.clear();
        Quor::GameManager::AnalysisHandler().Clear();
        actorSeams.combat.executes.clear();
        const std::shared_ptr<Data_Motion> motion = MotionOf(c.type);
        if (c.type == Data_Motion::Type::冲刺) {
            Motion().冲刺(nullptr, *motion, {10, 0});  // beyond the maximum distance of 4
        } else {
            Motion().拉近击退(*source, *motion, info, {1, 0}, 3);
        }
        // No frame has run yet, so the start events and the statistic must come from the call
        // itself.
        EXPECT_EQ(Events(), c.startEvents);
        EXPECT_EQ(ToPlayerStats(), std::vector<int>{c.stat});

        Frames(5);  // 20 units a second: 5/3 of the way
        EXPECT_TRUE(Motion().InForcedMotion());
        EXPECT_NEAR(unit->Position().x, 5.0f / 3.0f, 1e-3f);
        EXPECT_EQ(Events(), c.startEvents) << "no end before the distance is used up";

        // Fifteen frames at a third of a unit would cover 5 units. Distance 3 is used up after 9
        // frames and distance 4 after 12, so the exact end position shows that the movement stops
        // at its distance and that later frames add nothing.
        Frames(10);
        EXPECT_FALSE(Motion().InForcedMotion());
        EXPECT_NEAR(unit->Position().x, c.end.x, 1e-4f);
        EXPECT_NEAR(unit->Position().y, c.end.y, 1e-4f);
        std::vector<std::string> expected = c.startEvents;
        expected.push_back(c.endEvent);
        EXPECT_EQ(Events(), expected) << "the end is raised once";

        if (c.type == Data_Motion::Type::冲刺) {
            // Only the dash runs its end list, with the unit as both source and target and the
            // point of arrival as the remembered position. Pull and push carry the same two lists
            // in their record and run neither.
            ASSERT_EQ(actorSeams.combat.executes.size(), 1u) << "the end list on the dasher";
            const auto& run = actorSeams.combat.executes[0];
            EXPECT_EQ(run.source, unit);
            EXPECT_EQ(run.target, unit);
            EXPECT_EQ(run.container, motion->m_container_execute2.get());
            EXPECT_NEAR(run.memoryPosition.x, 4, 1e-4f);
        } else {
            EXPECT_TRUE(actorSeams.combat.executes.empty());
        }
    }
}

TEST_F(MotionTest, AZeroLengthDashEndsAtOnceWithoutATriggerAndANewDashEndsTheRunningOneFirst) {
    std::shared_ptr<Data_Motion> motion = MotionOf(Data_Motion::Type::冲刺);
    // Contact is switched on so that the absent trigger can only be due to the zero length, not to
    // the record's settings. The events still come in full, start and end, within the one call.
    motion->m_contactActive = true;
    Motion().冲刺(nullptr, *motion, {0, 0});
    EXPECT_FALSE(Motion().InForcedMotion());
    EXPECT_FALSE(Motion().m_dashing);
    EXPECT_FALSE(Motion().m_circleTrigger) << "no trigger for a dash that goes nowhere";
    EXPECT_EQ(Events(), (std::vector<std::string>{"u vc 600", "u vc 601", "u ex 600", "u ex 601"}));
    EXPECT_EQ(actorSeams.combat.executes.size(), 1u) << "the end list runs";

    journal.lines.clear();
    actorSeams.combat.executes.clear();
    const std::shared_ptr<Data_Motion> first = MotionOf(Data_Motion::Type::冲刺);
    const std::shared_ptr<Data_Motion> second = MotionOf(Data_Motion::Type::冲刺);
    Motion().冲刺(nullptr, *first, {1, 0});
    // A dash of 1 unit needs three frames at 20 units a second, so after two it is still running
    // when the next one begins.
    Frames(2);
    // The journal and the executed lists are separate records, so their order relative to each
    // other has to be checked from inside an event. The listener is added after the first dash has
    // started and therefore hears only the second one's start.
    unit->m_actorHandler_event->_onEvent_execute.AddListener_Persistent(
        [this](const ExecuteInfo::InvokeParams_Execute& p) {
            if (p.m_eventType == ExecuteInfo::ExecuteEventType::冲刺开始时) {
                EXPECT_EQ(actorSeams.combat.executes.size(), 1u) << "the first end list ran before";
            }
        });
    Motion().冲刺(nullptr, *second, {0, 1});
    // The running dash's end event comes before the new dash asks for its distance and speed, not
    // merely before its start event.
    EXPECT_EQ(Events(), (std::vector<std::string>{"u vc 600", "u vc 601", "u ex 600", "u ex 601", "u vc 600",
                                                  "u vc 601", "u ex 600"}));
    ASSERT_EQ(actorSeams.combat.executes.size(), 1u);
    EXPECT_EQ(actorSeams.combat.executes[0].container, first->m_container_execute2.get());
    EXPECT_EQ(Motion().m_data_motion, second.get());
}

// The listener multiplies every changed value by 0. The dash's distance of 4 and its speed would
// both become 0, and are held at 0.1 instead; a movement with no speed could never use up its
// distance. For the push only the speed is checked.
TEST_F(MotionTest, ListenersCannotTakeADashsDistanceOrSpeedBelowATenth) {
    unit->m_actorHandler_event->_onEvent_valueChange.AddListener_Persistent(
        [](const ExecuteInfo::InvokeParams_ValueChange&) {
            ValueChanger::Enqueue(ValueChanger::ChangeType::Multiple,
                                  ValueChanger::ValueItem(0, ValueChanger::ValueLimit{}));
        });
    const std::shared_ptr<Data_Motion> motion = MotionOf(Data_Motion::Type::冲刺);
    Motion().冲刺(nullptr, *motion, {10, 0});
    EXPECT_FLOAT_EQ(Motion().m_motionDistance, 0.1f);
    EXPECT_FLOAT_EQ(Motion().m_motionSpeed, 0.1f);
    Push(Data_Motion::Type::击退, {1, 0}, 2);
    EXPECT_FLOAT_EQ(Motion().m_motionSpeed, 0.1f);
}

TEST_F(MotionTest, AnImmuneUnitIsNeitherMovedNorCountedAndAnotherTypeIsAnError) {
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = unit;
    Quor::Data::Data_ArmorEffect_Immunity immunity;
    immunity.m_immunityType =
        static_cast<std::uint8_t>(Quor::ActorHandler_Immunity::ImmunityType::无法受到击退);
    unit->m_actorHandler_immunity->Register(&piece, &immunity);

    // The immunity is tested before anything else shows: no value change is offered to listeners
    // and the statistics stay empty, so an immune unit leaves no trace of the push.
    Push(Data_Motion::Type::击退, {1, 0}, 3);
    EXPECT_FALSE(Motion().InForcedMotion());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(ToPlayerStats().empty());

    Push(Data_Motion::Type::拉近, {1, 0}, 3);
    EXPECT_TRUE(Motion().InForcedMotion()) << "immune to pushes only";
    // 传送 is a type of the record but not one that 拉近击退 carries out, so it throws rather than doing
    // nothing.
    EXPECT_THROW(Push(Data_Motion::Type::传送, {1, 0}, 3), Quor::Data::NotImplementedError);
}

// Distance is spent by the steps attempted, not by the ground gained. After 5 frames the push has
// used 1.67 of its 3 units while the unit stands at 1; after 9 it is used up and ends normally. If
// only real progress counted, a unit held at the edge would be pushed for ever.
TEST_F(MotionTest, APushAgainstTheEdgeKeepsItsDistanceAndEndsWhenItIsUsedUp) {
    actorSeams.battle.limit = [](engine::Vector2 p) { return engine::Vector2{std::min(p.x, 1.0f), p.y}; };
    Push(Data_Motion::Type::击退, {1, 0}, 3);
    Frames(5);
    EXPECT_FLOAT_EQ(unit->Position().x, 1) << "held at the edge";
    EXPECT_TRUE(Motion().InForcedMotion());
    Frames(10);
    EXPECT_FALSE(Motion().InForcedMotion());
    EXPECT_EQ(Events(), (std::vector<std::string>{"u vc 602", "u ex 604"}));

    Motion().Translate({3, 4});  // 1 unit a second: 1/60 along (0.6, 0.8)
    EXPECT_FLOAT_EQ(unit->Position().x, 1) << "walking is limited too";
    EXPECT_NEAR(unit->Position().y, 0.8f / 60.0f, 1e-6f);
}

TEST_F(MotionTest, ATeleportPlacesAtOnceAndLetsARunningMovementGoOn) {
    actorSeams.battle.limit = [](engine::Vector2 p) { return engine::Vector2{std::min(p.x, 50.0f), p.y}; };
    // The pull runs along y and the teleport changes x, so the two can be told apart: x jumps to
    // the limit of 50 at once, while y still reaches the full 3 over the next frames.
    Push(Data_Motion::Type::拉近, {0, 1}, 3);
    Motion().传送({80, 0});
    EXPECT_FLOAT_EQ(unit->Position().x, 50) << "on the battlefield";
    EXPECT_EQ(Events(), (std::vector<std::string>{"u vc 602", "u ex 603"}));
    EXPECT_EQ(ToPlayerStats(), (std::vector<int>{1, 8})) << "the teleport and the pull, by kind";
    EXPECT_TRUE(Motion().InForcedMotion());
    Frames(15);
    EXPECT_NEAR(unit->Position().y, 3, 1e-4f);
    EXPECT_FLOAT_EQ(unit->Position().x, 50);
}

TEST_F(MotionTest, ALifeEndedMidMovementLeavesNothingForTheNextLife) {
    // The player's unit keeps its components between lives: its last disposal rebuilds it from the
    // loadout, which clears them first.
    actorSeams.battle.rebuild = [this] { unit->ClearHandlersData(); };
    Push(Data_Motion::Type::击退, {1, 0}, 3);
    // Two frames cover two thirds of a unit, so the life ends with most of the push still to come.
    Frames(2);
    unit->m_actorHandler_event->ToRecycle();
    EXPECT_FALSE(Motion().InForcedMotion());
    EXPECT_EQ(Motion().m_data_motion, nullptr);
    EXPECT_EQ(Motion().m_motionSource.Get(), nullptr);
    // Only the start's value change is there; 604, the push's end event, is missing.
    EXPECT_EQ(Events(), (std::vector<std::string>{"u vc 602"})) << "forgotten without its end event";

    unit->Active({0, 0});
    journal.lines.clear();
    // The journal has to listen again for the second life. The count of 2 below depends on it: a
    // subscription left over from the first life would make it higher.
    journal.Listen(*unit);
    // Twenty frames would be ample for the 2.33 units left of the old push, so a remainder carried
    // over would show in the position.
    Frames(20);
    EXPECT_FLOAT_EQ(unit->Position().x, 0);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(unit->m_actorHandler_event->_onTick_motion.NonPersistentActionCount(), 2)
        << "the motion tick subscribed once again, and the journal's";
}

// Dashes through real bodies: the contact trigger meets the bodies it passes.
class DashContactTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        UseDefaultPackage();
        Quor::BattleHelper::Start(Quor::BattleScene::试炼秘境, 1);
    }
    // Sets the monster's data before activating it. The fixed body radius of 0.5 makes the
    // distances known: a body at 2 begins at 1.5 and one at 3.5 begins at 3, both short of a
    // dash's end at 4.
    Quor::Controller_Monster* Spawn(const std::string& name, engine::Vector2 at) {
        auto* monster = Quor::Tools::BundlePool::Get<Quor::Controller_Monster>();
        monster->set_Data_Actor(Quor::ActorSetup::m_list_allMonster()->front());
        monster->Active(at);
        monster->gameObject()->set_name(name);
        monster->m_actorBody->set_Radius(0.5f);
        return monster;
    }
    // Names the target of each list run, in order. The end list runs on the dasher itself, so its
    // own name marks the end of the dash among the contacts.
    std::vector<std::string> Contacts() const {
        std::vector<std::string> hits;
        for (const auto& run : actorSeams.combat.executes) hits.push_back(run.target->gameObject()->name());
        return hits;
    }
};

TEST_F(DashContactTest, EachUnitTouchedRunsTheContactListOnceAndAStoppingDashEndsAtTheFirstTouch) {
    Quor::Controller_Monster* dasher = Spawn("dasher", {0, 0});
    Spawn("near", {2, 0});
    Spawn("far", {3.5f, 0});
    journal.Listen(*dasher);
    std::shared_ptr<Data_Motion> motion = MotionOf(Data_Motion::Type::冲刺);
    motion->m_contactActive = true;
    ActorHandler_Motion& dash = *dasher->m_actorHandler_motion;
    dash.冲刺(nullptr, *motion, {1000, 0});
    ASSERT_TRUE(dash.m_circleTrigger);
    Frames(20);
    EXPECT_FALSE(dash.InForcedMotion());
    EXPECT_FALSE(dash.m_circleTrigger) << "returned at the end";
    const std::vector<std::string> hits = Contacts();
    // Stops the test here on a wrong count, since the lines below index the three entries.
    ASSERT_EQ(hits.size(), 3u) << "two contacts and the end list";
    EXPECT_EQ(hits[0], "near");
    EXPECT_EQ(hits[1], "far");
    EXPECT_EQ(hits[2], "dasher");
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "dasher ex 602"), 2);

    actorSeams.combat.executes.clear();
    dasher->RootTransform()->set_anchoredPosition({0, 0});
    Frames(2);
    // The same record is used again with only this flag changed, so the different outcome is due
    // to it alone. The end list still runs after the early stop, and the dasher halts short of the
    // near unit's centre instead of going on to 4.
    motion->m_contactStopDash = true;
    dash.冲刺(nullptr, *motion, {1000, 0});
    Frames(20);
    EXPECT_EQ(Contacts(), (std::vector<std::string>{"near", "dasher"})) << "ended at the first touch";
    EXPECT_LT(dasher->Position().x, 2.0f);
}

// ---- transfers ----

using TransferTest = actortest::ActorTest;

TEST_F(TransferTest, TheLastExecuteTransferOfEachKindWinsUntilCleared) {
    using Effect = Quor::Data::Data_ArmorEffect_ExecuteTransfer;
    TestUnit* unit = MakeUnit("u");
    ActorHandler_ExecuteTransfer& transfer = *unit->m_actorHandler_executeTransfer;
    Effect dash;
    dash.m_transferType = Effect::TransferType::冲刺传送转换;
    dash.m_dashTransfer = Effect::DashTransfer::ToTeleport;
    dash.m_chantTransfer = Effect::ChantTransfer::ToChant;  // not this kind's
    Effect back = dash;
    back.m_dashTransfer = Effect::DashTransfer::ToDash;
    Effect chant;
    chant.m_transferType = Effect::TransferType::吟唱瞬发转换;
    chant.m_chantTransfer = Effect::ChantTransfer::ToInstant;
    transfer.Register(dash);
    transfer.Register(chant);
    // The second dash effect comes last and, being a copy, also carries ToChant. The chant
    // transfer staying at ToInstant shows that an effect sets only the field of its own kind.
    transfer.Register(back);
    EXPECT_EQ(transfer.DashTransfer_Current, Effect::DashTransfer::ToDash);
    EXPECT_EQ(transfer.ChantTransfer_Current, Effect::ChantTransfer::ToInstant);
    unit->Active({0, 0});
    unit->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(transfer.DashTransfer_Current, Effect::DashTransfer::None);
    EXPECT_EQ(transfer.ChantTransfer_Current, Effect::ChantTransfer::None);
}

class GeneraterTransferTest : public actortest::ActorTest {
  protected:
    using Effect = Quor::Data::Data_ArmorEffect_GeneraterTransfer;
    using Formula = Quor::Data::Container_Formula_Simple::Formula;

    void SetUp() override {
        ActorTest::SetUp();
        unit = MakeUnit("u");
        piece.m_owner = unit;
    }
    // A rewrite of `kind` to `type` whose formula multiplies the value by `factor`.
    Effect& Rewrite(Effect::TransferType kind, std::uint8_t type, float factor) {
        // A deque keeps references to its elements valid when it grows at the end, so effects
        // already registered by address, or held by a test as a reference, survive later calls.
        Effect& effect = effects.emplace_back();
        effect.m_transferType = kind;
        // The type goes into both fields, so one helper serves life and motion rewrites; `kind`
        // decides which of them counts.
        effect.m_lifeType = type;
        effect.m_motionType = type;
        Formula formula;
        formula.m_calculateSymbol = Quor::Data::FormulaHelper::CalculateSymbol::Multiply;
        formula.m_list_item.emplace_back();
        formula.m_list_item.back().m_valueType = Formula::Item::ValueType::纯数值;
        formula.m_list_item.back().m_float = factor;
        effect.m_container_formula_simple.m_list_formula.push_back(formula);
        return effect;
    }
    ActorHandler_GeneraterTransfer& Transfer() { return *unit->m_actorHandler_generaterTransfer; }

    TestUnit* unit = nullptr;
    Quor::Data::Slot_Handler_Armor piece;
    std::deque<Effect> effects;
};

// Each rewrite turns the current figure into the other type, starting from what the previous
// rewrite left. There and back: 5 uses times 2 give 10 s, and 10 times 0.5 give 5 uses again, with
// the 10 s kept. A time is held to at most 30 and a count to at least 1.
TEST_F(GeneraterTransferTest, LifeRewritesConvertCountsAndTimesWithinTheirBoundsInOrder) {
    using Life = ActorHandler_GeneraterTransfer::LifeInfo;
    // The allowed types are a bit mask: 1 and 2 together make 3.
    constexpr std::uint8_t kCount = 1, kTime = 2, kBoth = 3;
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint8_t, float>> rewrites;  // (to type, factor)
        std::uint8_t allow;
        Life data, result;
    };
    const std::vector<Case> cases = {
        {"count of 5 to a time of 45 holds 30, unlimited uses",
         {{kTime, 9}},
         kBoth,
         {kCount, 5, 1},
         {kTime, 2147483648.0f, 30}},
        {"time to 0.2 uses gives 1 use and 10 s", {{kCount, 0.2f}}, kBoth, {kTime, 1, 1}, {kCount, 1, 10}},
        {"a second rewrite to the same type is skipped",
         {{kTime, 2}, {kTime, 3}},
         kBoth,
         {kCount, 5, 1},
         {kTime, 2147483648.0f, 10}},
        {"there and back", {{kTime, 2}, {kCount, 0.5f}}, kBoth, {kCount, 5, 1}, {kCount, 5, 10}},
        {"a type the object does not allow is skipped", {{kTime, 9}}, kCount, {kCount, 5, 1}, {kCount, 5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the registrations before the deque is emptied, so no registered address outlives
        // its effect. Without it the rewrites of earlier cases would also apply to this one.
        Transfer().ClearData();
        effects.clear();
        for (const auto& [type, factor] : c.rewrites) {
            Transfer().Register(&piece, &Rewrite(Effect::TransferType::转换生命类型, type, factor));
        }
        Life life;
        Transfer().Get_LifeInfo(nullptr, c.data, c.allow, life);
        EXPECT_EQ(life.m_lifeType, c.result.m_lifeType);
        EXPECT_FLOAT_EQ(life.m_lifeCount, c.result.m_lifeCount);
        EXPECT_FLOAT_EQ(life.m_lifeTime, c.result.m_lifeTime);
        // The final figures are also left in the unit's event hub as memory values, even with a
        // null first argument and even when no rewrite applied, as in the last case.
        auto& hub = *unit->m_actorHandler_event;
        EXPECT_FLOAT_EQ(hub.Get_MemoryValue(ExecuteInfo::ValueChangeType::生成物生效次数),
                        c.result.m_lifeCount);
        EXPECT_FLOAT_EQ(hub.Get_MemoryValue(ExecuteInfo::ValueChangeType::生成物存活时间),
                        c.result.m_lifeTime);
    }
}

TEST_F(GeneraterTransferTest, MotionFiguresGoThroughTheUnitOnlyWithATargetAndIncludeItsBodyRadius) {
    using Motion = ActorHandler_GeneraterTransfer::MotionInfo;
    journal.Listen(*unit);
    Effect& orbit = Rewrite(Effect::TransferType::转换运动方式, 8, 1);
    orbit.m_speed = 3;
    orbit.m_commonValue_radius.m_valueType = Quor::Tools::ValueHelper::ValueType::技能范围;
    Transfer().Register(&piece, &orbit);

    Motion motion;
    // The mask 15 contains the bit 8, so the orbit rewrite replaces the type 4, the speed 0.1 and
    // the radius 1 of the object's own data.
    Transfer().Get_MotionInfo(nullptr, 2.5f, {4, 0.1f, 1}, 15, motion);
    EXPECT_EQ(motion.m_motionType, 8);
    EXPECT_FLOAT_EQ(motion.m_speed, 3);
    EXPECT_FLOAT_EQ(motion.m_radius, 2.5f) << "the skill's range; no body, radius 0";
    EXPECT_TRUE(journal.lines.empty()) << "no value change without a target";

    // The mask 4 lacks the bit 8, so the rewrite is passed over and the object's own type and
    // speed stand. With a target given, the unit now raises a value change.
    Transfer().Get_MotionInfo(unit, 2.5f, {4, 0.1f, 1}, 4, motion);
    EXPECT_EQ(motion.m_motionType, 4) << "orbiting not allowed";
    EXPECT_FLOAT_EQ(motion.m_speed, 0.1f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"u vc 403"}));
    EXPECT_THROW(Transfer().Get_MotionInfo(nullptr, std::nullopt, {4, 0.1f, 1}, 15, motion),
                 std::invalid_argument)
        << "the rewrite reads the range of a skill there is none of";

    Effect& size = Rewrite(Effect::TransferType::转换体积, 0, 4);
    Transfer().Register(&piece, &size);
    // A factor of 4 gives a scale of 2, its square root: the rewrite multiplies the object's area,
    // not its width.
    EXPECT_FLOAT_EQ(Transfer().ScaleMultiple_Generater(), 2);
    Transfer().Register(&piece, &Rewrite(Effect::TransferType::转换体积, 0, 0));
    // Reads the stored multiple rather than the scale made from it. The factor 0 would bring it to
    // 0, and it is held at 0.1.
    EXPECT_FLOAT_EQ(Transfer().m_scaleMultiple_generater, 0.1f);
    Transfer().ClearData();
    EXPECT_FLOAT_EQ(Transfer().ScaleMultiple_Generater(), 1);
}

}  // namespace
