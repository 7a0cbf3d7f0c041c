// The AI state machine: one monster's cycles frame by frame through a two-item combo, the way out of the
// entry state after a combo break, the cast payment in its order, and ClearData leaving no old state.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_FSM.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/FSM_States.h"
#include "actor/events/ActorHandler_Event.h"
#include "data/records/NotImplementedError.h"
#include "data/records/SoDataBase.h"
#include "engine/core/Time.h"
#include "foundation/tools/Listener.h"
#include "tests/actor/ActorFixture.h"
#include "tests/actor/FsmFixture.h"

namespace {

using Quor::ActorHandler_FSM;
using Quor::ActorHandler_Skill;
using Quor::ActorToCombat;
using Quor::Controller_Base;
using Quor::ExecuteInfo;
using ID = Quor::FSM_Base::FSMID;
using fsmtest::Lines;

class FsmTest : public fsmtest::FsmTestBase {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        monster = MakeUnit("M");
        monster->Active({0, 0});
        target = MakeUnit("T", Controller_Base::ActorType::Monster, actortest::ActorHelper::ActorTeam::TeamA);
        target->Active({1, 0});
        combat.found = target;
    }

    // Gives the unit handlers for skills 1 and 2 and one combo of both (no waits).
    void GiveCombo(Controller_Base* unit) { FsmTestBase::GiveCombo(*unit, {{1, 0}, {2, 0}}); }
    static void Advance(double seconds) {
        static double now = 0;
        now += seconds;
        engine::Time::Advance(seconds, now);
    }
    // One battle frame of a quarter second for the unit's skill and machine ticks; the state id after it.
    static int Frame(Controller_Base* unit) {
        Advance(0.25);
        unit->m_actorHandler_event->_onTick_skill.Invoke();
        unit->m_actorHandler_event->_onTick_fsm.Invoke();
        return static_cast<int>(unit->m_actorHandler_fsm->CurrentChildID());
    }
    static std::vector<int> Frames(Controller_Base* unit, int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) ids.push_back(Frame(unit));
        return ids;
    }
    // Writes the unit's value-change and execute events of the cast to the combat journal.
    void Listen(Controller_Base* unit) {
        unit->m_actorHandler_event->_onEvent_valueChange.AddListener_NonPersistent(
            Quor::Tools::Listener<ExecuteInfo::InvokeParams_ValueChange>::Callable(
                [this](const ExecuteInfo::InvokeParams_ValueChange& p) {
                    combat.log.push_back("value " + std::to_string(static_cast<int>(p.m_eventType)));
                }));
        unit->m_actorHandler_event->_onEvent_execute.AddListener_NonPersistent(
            Quor::Tools::Listener<ExecuteInfo::InvokeParams_Execute>::Callable(
                [this](const ExecuteInfo::InvokeParams_Execute& p) {
                    combat.log.push_back("execute " + std::to_string(static_cast<int>(p.m_eventType)));
                }));
    }

    actortest::TestUnit* monster = nullptr;
    actortest::TestUnit* target = nullptr;
};

TEST_F(FsmTest, AMonsterCastsItsComboItemsInOrderFrameByFrameThenPicksAgain) {
    GiveCombo(monster);
    ActorHandler_FSM& fsm = *monster->m_actorHandler_fsm;
    fsm.Active();
    EXPECT_EQ(fsm.CurrentChildID(), ID::状态机入口);
    // entry → pick (waits 0.5 s) → target → approach → chant (instant) → animation → retreat (勇猛的: none)
    // → exit → entry with the next item → ... → entry → pick again.
    const std::vector<int> expected{2, 2, 4, 5, 7, 8, 6, 1, 0, 4, 5, 7, 8, 6, 1, 0, 2};
    EXPECT_EQ(Frames(monster, static_cast<int>(expected.size())), expected);
    EXPECT_EQ(combat.log, (Lines{"cooldown 1 3", "use 1", "cast 1 at target", "cooldown 2 3", "use 2",
                                 "cast 2 at target"}));
    EXPECT_EQ(monster->m_actorHandler_skill->FirstTarget(), target);

    Quor::FSM_Base* child = nullptr;
    EXPECT_TRUE(fsm.TryGetChild(ID::挑选技能_遍历, child));
    EXPECT_FALSE(fsm.TryGetChild(ID::挑选技能_随机, child));
    EXPECT_EQ(child, nullptr);
    Quor::FSM_Entry* entry = nullptr;
    EXPECT_THROW(fsm.TryGetChild(ID::状态机出口, entry), std::bad_cast);
}

TEST_F(FsmTest, AnEmptyQueueHoldsTheEntryAndAComboBrokenAtTheEntryPicksANewCombo) {
    ActorHandler_FSM& fsm = *monster->m_actorHandler_fsm;
    fsm.Active();
    EXPECT_EQ(Frames(monster, 3), (std::vector<int>{0, 0, 0}));
    fsm.ClearData();

    GiveCombo(monster);
    fsm.Active();
    // After the first item's cycle the entry holds the second item as pending; the break clears the combo.
    Frames(monster, 9);
    ASSERT_EQ(fsm.CurrentChildID(), ID::状态机入口);
    monster->m_actorHandler_skill->BreakCombo();
    EXPECT_EQ(Frames(monster, 3), (std::vector<int>{2, 2, 4}));
}

TEST_F(FsmTest, TheChantPaysEnergyThenHealthThenAUseAndCastsOnCompletion) {
    using VC = ExecuteInfo::ValueChangeType;
    using EX = ExecuteInfo::ExecuteEventType;
    const std::string value500 = "value " + std::to_string(static_cast<int>(VC::技能释放消耗的能量值));
    const std::string value501 = "value " + std::to_string(static_cast<int>(VC::技能释放消耗的生命值));
    const std::string execute500 = "execute " + std::to_string(static_cast<int>(EX::技能释放成功时));
    const std::string execute501 = "execute " + std::to_string(static_cast<int>(EX::技能释放消耗能量时));
    const std::string execute502 = "execute " + std::to_string(static_cast<int>(EX::技能释放消耗生命时));
    struct Case {
        const char* name;
        Controller_Base::ActorType type;
        float health;  // before the cast (of 100)
        Lines paid;    // the journal once the chant has started
        float energyAfter, healthAfter;
    };
    const std::vector<Case> cases{
        {"player pays energy then health",
         Controller_Base::ActorType::LocalPlayer,
         100,
         {value500, execute501, value501, execute502, "use 1", "particle"},
         40,
         70},
        {"monster pays health only",
         Controller_Base::ActorType::Monster,
         100,
         {value501, execute502, "use 1", "particle"},
         50,
         70},
        {"a cast never takes the last point",
         Controller_Base::ActorType::Monster,
         20,
         {value501, execute502, "use 1", "particle"},
         50,
         1},
        {"at 1 health nothing is paid",
         Controller_Base::ActorType::Monster,
         1,
         {value501, "use 1", "particle"},
         50,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combat.log.clear();
        auto* unit = MakeUnit(std::string("U") + c.name, c.type, actortest::ActorHelper::ActorTeam::TeamB);
        unit->Active({0, 0});
        unit->set_CurrentEnergy(50);
        unit->set_CurrentHealth(c.health);
        GiveCombo(unit);
        combat.cast = {3, 0.5f, 10, 30, 0, nullptr};
        Listen(unit);
        unit->m_actorHandler_fsm->Active();
        for (int i = 0; i < 4; ++i) Frame(unit);  // into 接近目标
        combat.log.clear();
        EXPECT_EQ(Frame(unit), static_cast<int>(ID::吟唱));
        Lines paid(combat.log.begin() + 1, combat.log.end());  // after the cooldown
        EXPECT_EQ(combat.log.front(), "cooldown 1 3");
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(unit->CurrentEnergy(), c.energyAfter);
        EXPECT_EQ(unit->CurrentHealth(), c.healthAfter);
        combat.log.clear();
        // The chant's half second runs out on the second frame; the machine leaves on that frame.
        EXPECT_EQ(Frames(unit, 2), (std::vector<int>{7, 8}));
        EXPECT_EQ(combat.log, (Lines{"cast 1 at target", execute500}));
        unit->ClearHandlersData();
    }
}

TEST_F(FsmTest, ATargetLostDuringTheChantCancelsTheCastAndLeavesThroughTheExit) {
    GiveCombo(monster);
    combat.cast = {3, 0.5f, 0, 0, 0, nullptr};
    monster->m_actorHandler_fsm->Active();
    for (int i = 0; i < 5; ++i) Frame(monster);
    ASSERT_EQ(monster->m_actorHandler_fsm->CurrentChildID(), ID::吟唱);
    target->set_Alive(false);
    combat.log.clear();
    EXPECT_EQ(Frames(monster, 3), (std::vector<int>{7, 1, 0}));
    EXPECT_TRUE(combat.log.empty());
}

TEST_F(FsmTest, ClearDataLeavesNoStateAndTheNextActiveDoesNotExitTheOldOne) {
    GiveCombo(monster);
    ActorHandler_FSM& fsm = *monster->m_actorHandler_fsm;
    ActorHandler_Skill& skills = *monster->m_actorHandler_skill;
    fsm.Active();
    for (int i = 0; i < 4; ++i) Frame(monster);
    ASSERT_EQ(fsm.CurrentChildID(), ID::接近目标);
    // Leaving 接近目标 would set the cooling by personality (勇猛的: 0).
    skills.m_normalAtkMotionCoolingTimer = 5;

    fsm.ClearData();
    EXPECT_EQ(fsm.CurrentChild(), nullptr);
    EXPECT_EQ(fsm.CurrentChildID(), ID::状态机入口);
    Quor::FSM_Base* child = nullptr;
    EXPECT_FALSE(fsm.TryGetChild(ID::接近目标, child));
    EXPECT_FALSE(fsm.TryTranslate(Quor::FSM_Base::Transition::打断连招));
    Frame(monster);  // no longer on the tick
    EXPECT_EQ(fsm.CurrentChild(), nullptr);

    fsm.Active();
    EXPECT_EQ(fsm.CurrentChildID(), ID::状态机入口);
    EXPECT_EQ(skills.m_normalAtkMotionCoolingTimer, 5);
    // The holder's combo survives the machine's clean-up, so the entry goes on with its next item.
    EXPECT_EQ(Frame(monster), static_cast<int>(ID::挑选目标));
}

TEST_F(FsmTest, ClearingTheMachineDuringAChantStopsThatChant) {
    GiveCombo(monster);
    combat.cast = {3, 5, 0, 0, 0, nullptr};
    ActorHandler_FSM& fsm = *monster->m_actorHandler_fsm;
    fsm.Active();
    for (int i = 0; i < 5; ++i) Frame(monster);
    ASSERT_TRUE(monster->m_actorHandler_skill->InChant());
    combat.log.clear();
    fsm.ClearData();
    EXPECT_FALSE(monster->m_actorHandler_skill->InChant());
    for (int i = 0; i < 25; ++i) Frame(monster);
    EXPECT_TRUE(combat.log.empty());
}

TEST_F(FsmTest, LoadingAbilitiesStartsTheMachineAndTheUnitsCleanUpEmptiesIt) {
    GiveCombo(monster);
    monster->Load_AllAbilities();
    ActorHandler_FSM& fsm = *monster->m_actorHandler_fsm;
    ASSERT_NE(fsm.CurrentChild(), nullptr);
    EXPECT_EQ(fsm.CurrentChildID(), ID::状态机入口);
    monster->OnTick();
    EXPECT_EQ(fsm.CurrentChildID(), ID::挑选技能_遍历);
    monster->ClearHandlersData();
    EXPECT_EQ(fsm.CurrentChild(), nullptr);
    monster->Load_AllAbilities();  // the next life fills it again
    EXPECT_EQ(fsm.CurrentChildID(), ID::状态机入口);
}

TEST_F(FsmTest, AddChildRefusesUnknownAndDuplicateIds) {
    ActorHandler_FSM& fsm = *monster->m_actorHandler_fsm;
    fsm.AddChild(ID::吟唱);
    EXPECT_THROW(fsm.AddChild(ID::吟唱), std::invalid_argument);
    EXPECT_THROW(fsm.AddChild(static_cast<ID>(12)), Quor::Data::NotImplementedError);
}

}  // namespace
