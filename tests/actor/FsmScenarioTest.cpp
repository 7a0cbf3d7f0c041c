// The AI state machine over whole cycles on engine frames: a monster on a round map walks to the player,
// casts its three-item combo in order, steps back by its personality and comes back for the next item; the
// retreat of each personality and a retreat held by the map's edge; the boss's weighted pick of a combo;
// a summoned unit walking back to its master and refusing targets beyond its return range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_FSM.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/FSM_States.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "tests/actor/FsmFixture.h"

namespace {

using fsmtest::Lines;
using Quor::Controller_Base;
using ID = Quor::FSM_Base::FSMID;
using Personality = Quor::ActorHandler_FSM::AIType_Personality;
using Vector2 = engine::Vector2;

// One stretch of frames in one state: its id, how many frames the unit stayed, and the unit's x after the
// first of them.
struct Stretch {
    int id;
    int frames;
    float x;
    bool operator==(const Stretch& o) const {
        return id == o.id && frames == o.frames && std::abs(x - o.x) < 1e-3f;
    }
};
void PrintTo(const Stretch& s, std::ostream* os) {
    *os << "{" << s.id << ", " << s.frames << ", " << s.x << "}";
}

class FsmScenarioTest : public fsmtest::FsmTestBase {
  protected:
    // A round battlefield of `radius` around the origin.
    void RoundMap(float radius) {
        actorSeams.battle.limit = [radius](Vector2 p) {
            const float length = p.magnitude();
            return length > radius ? p * (radius / length) : p;
        };
    }
    // `count` frames of the unit's states, folded into stretches.
    std::vector<Stretch> Run(const Controller_Base& unit, int count) {
        std::vector<Stretch> stretches;
        for (int i = 0; i < count; ++i) {
            Frames(1);
            const int id = StateId(unit);
            if (!stretches.empty() && stretches.back().id == id) {
                ++stretches.back().frames;
            } else {
                stretches.push_back({id, 1, unit.Position().x});
            }
        }
        return stretches;
    }
    // The player's unit P, standing at the origin (its own machine does not run).
    actortest::TestUnit* Player() {
        actortest::TestUnit* player =
            MakeUnit("P", Controller_Base::ActorType::LocalPlayer, actortest::ActorHelper::ActorTeam::TeamA);
        player->Active({0, 0});
        combat.found = player;
        return player;
    }
    // A monster M walking 6 units a second (0.1 a frame) at `at`.
    fsmtest::AiUnit* Monster(Personality personality, Vector2 at) {
        fsmtest::AiUnit* monster = MakeAiUnit("M");
        monster->personality = personality;
        monster->bases[9] = 6;
        monster->Active(at);
        return monster;
    }
};

TEST_F(FsmScenarioTest, AMonsterWalksToThePlayerCastsItsComboInOrderStepsBackAndReturns) {
    RoundMap(12);
    Player();
    fsmtest::AiUnit* monster = Monster(Personality::风筝战术的, {10, 0});
    // Reach 2.05 (no bodies), less one frame's walk: in range below 1.95. Chants of 0.26 s.
    combat.range = 2.05f;
    combat.cast.chantTime = 0.26f;
    GiveCombo(*monster, {{1, 0}, {2, 0.5f}, {3, 0}});
    monster->m_actorHandler_fsm->Active();

    const std::vector<Stretch> expected{
        {2, 30, 10},    // the pick's half-second wait
        {4, 1, 10},     // item 1 waits 0
        {5, 81, 10},    // 81 steps of 0.1 to x 1.9
        {7, 16, 1.9f},  // the chant's 16 frames
        {8, 1, 1.9f},   //
        {6, 16, 1.9f},  // 风筝战术的: back by 2.05 − 0.5, in 16 steps
        {1, 1, 3.5f},   //
        {0, 1, 3.5f},   // the entry resumes the combo at item 2
        {4, 30, 3.5f},  // item 2 waits half a second
        {5, 16, 3.5f},  // and walks the 1.6 back
        {7, 16, 1.9f}, {8, 1, 1.9f},  {6, 16, 1.9f},
        {1, 1, 3.5f},  {0, 1, 3.5f},  {4, 1, 3.5f},  // item 3 waits 0
        {5, 16, 3.5f}, {7, 16, 1.9f}, {8, 1, 1.9f},
        {6, 16, 1.9f}, {1, 1, 3.5f},  {0, 1, 3.5f},  // the combo is done: the entry picks again
        {2, 30, 3.5f},
    };
    int frames = 0;
    for (const Stretch& s : expected) frames += s.frames;
    EXPECT_EQ(Run(*monster, frames), expected);
    EXPECT_EQ(combat.log, (Lines{"cooldown 1 3", "use 1", "particle", "cast 1 at target",  //
                                 "cooldown 2 3", "use 2", "particle", "cast 2 at target",  //
                                 "cooldown 3 3", "use 3", "particle", "cast 3 at target"}));
}

TEST_F(FsmScenarioTest, EachPersonalityStepsBackItsOwnDistanceAndTheMapsEdgeHoldsTheRetreat) {
    struct Case {
        Personality personality;
        float least, most;  // the distance walked back
    };
    // Range 2.05 with no bodies: 勇猛的 none, 风筝战术的 2.05 − 0.5 (16 steps of 0.1), 胆小的 2.05 + 0.5 to
    // 2.05 + 2, the last step counted whole.
    for (const Case c : {Case{Personality::勇猛的, 0, 0}, Case{Personality::风筝战术的, 1.6f, 1.6f},
                         Case{Personality::胆小的, 2.55f, 4.15f}}) {
        SCOPED_TRACE(static_cast<int>(c.personality));
        Player();
        combat.range = 2.05f;
        fsmtest::AiUnit* monster = Monster(c.personality, {1, 0});
        GiveCombo(*monster, {{1, 0}});
        monster->m_actorHandler_fsm->Active();
        int guard = 0;
        while (StateId(*monster) != static_cast<int>(ID::远离目标) && guard++ < 100) Frames(1);
        const float from = monster->Position().x;
        while (StateId(*monster) == static_cast<int>(ID::远离目标) && guard++ < 200) Frames(1);
        EXPECT_EQ(StateId(*monster), static_cast<int>(ID::状态机出口));
        EXPECT_GE(monster->Position().x - from, c.least - 1e-3f);
        EXPECT_LE(monster->Position().x - from, c.most + 1e-3f);
        EXPECT_EQ(monster->m_actorHandler_skill->m_normalAtkMotionCoolingTimer,
                  static_cast<float>(c.personality));
        monster->m_actorHandler_event->ToRecycle();
    }

    // At the map's edge nothing is walked, so the retreat lasts until the target is lost.
    RoundMap(1);
    actortest::TestUnit* player = Player();
    fsmtest::AiUnit* monster = Monster(Personality::胆小的, {1, 0});
    GiveCombo(*monster, {{1, 0}});
    monster->m_actorHandler_fsm->Active();
    Frames(40);
    ASSERT_EQ(StateId(*monster), static_cast<int>(ID::远离目标));
    EXPECT_EQ(Run(*monster, 120), (std::vector<Stretch>{{6, 120, 1}}));
    player->set_Alive(false);
    EXPECT_EQ(Run(*monster, 2), (std::vector<Stretch>{{1, 1, 1}, {0, 1, 1}}));
}

TEST_F(FsmScenarioTest, ABossDrawsItsUsableCombosByPriority) {
    Player();
    fsmtest::AiUnit* boss = MakeAiUnit("B", Controller_Base::ActorType::Boss);
    boss->Active({5, 0});
    auto light = GiveCombo(*boss, {{1, 0}});
    auto heavy = GiveCombo(*boss, {{2, 0}});
    auto unusable = GiveCombo(*boss, {{3, 0}});
    unusable->priority = 100;
    unusable->usable = false;
    heavy->priority = 3;
    Quor::ActorHandler_FSM& fsm = *boss->m_actorHandler_fsm;
    fsm.Active();
    Quor::FSM_Base* picker = nullptr;
    EXPECT_FALSE(fsm.TryGetChild(ID::挑选技能_遍历, picker));
    Quor::FSM_SearchCombo_Random* random = nullptr;
    ASSERT_TRUE(fsm.TryGetChild(ID::挑选技能_随机, random));

    Quor::ActorHandler_Skill& skills = *boss->m_actorHandler_skill;
    int heavyPicks = 0;
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) {
        random->OnEnter();
        random->m_waitTimer = 0;
        random->OnExecute();
        ASSERT_NE(skills.m_skillCombo_current, unusable);
        if (skills.m_skillCombo_current == heavy) ++heavyPicks;
        random->OnExit();
    }
    // Three in four on average (a fixed seed; 300 ± 30 is 3.5 standard deviations).
    EXPECT_NEAR(heavyPicks, 300, 30);
    EXPECT_EQ(skills.m_queue_skillCombo,
              (std::deque<std::shared_ptr<engine::DataObject>>{light, heavy, unusable}))
        << "the queue keeps its order";

    // All weights 0: nothing is drawn and, with no combo yet, the cycle ends at the exit.
    boss->m_actorHandler_event->ToRecycle();
    boss = MakeAiUnit("B0", Controller_Base::ActorType::Boss);
    boss->Active({5, 0});
    GiveCombo(*boss, {{1, 0}})->priority = 0;
    GiveCombo(*boss, {{2, 0}})->priority = 0;
    boss->m_actorHandler_fsm->Active();
    EXPECT_EQ(Run(*boss, 64), (std::vector<Stretch>{{3, 61, 5}, {1, 1, 5}, {0, 1, 5}, {3, 1, 5}}));
    EXPECT_EQ(boss->m_actorHandler_skill->m_skillCombo_current, nullptr);
}

TEST_F(FsmScenarioTest, ASummonedUnitWalksBackToItsMasterAndLeavesTargetsBeyondItsReturnRange) {
    actortest::TestUnit* master =
        MakeUnit("O", Controller_Base::ActorType::LocalPlayer, actortest::ActorHelper::ActorTeam::TeamA);
    master->Active({0, 0});
    auto kind = std::make_shared<Quor::Data_Actor_Summoned>();
    kind->m_name = "小鬼";
    kind->m_maxNumber = 1;
    kind->m_motionSpeed = 6;
    kind->m_aiType_saveMaster = Quor::ActorHandler_FSM::AIType_SaveMaster::极度护主的;
    auto* summoned = engine::GameObject::CreateUI("S")->AddComponent<Quor::Controller_Summoned>();
    summoned->EnsureCreated();
    summoned->set_Data_Actor(kind);
    summoned->set_Master(master);
    summoned->Active({10.05f, 0});
    ASSERT_FLOAT_EQ(summoned->Get_ReturnRange(), 3);  // no bodies: 0 + 0 + 3
    actortest::TestUnit* far = MakeUnit("far");
    far->Active({6, 0});
    combat.found = far;
    GiveCombo(*summoned, {{1, 0}});
    summoned->m_actorHandler_fsm->Active();

    // Beyond 3 of its master it walks back until within 1.5 (87 steps, measured before each), then its
    // combo finds a target 4.65 away from it: beyond the return range, so the cycle ends there.
    EXPECT_EQ(Run(*summoned, 126), (std::vector<Stretch>{{11, 87, 10.05f},
                                                         {1, 1, 1.35f},
                                                         {0, 1, 1.35f},
                                                         {2, 30, 1.35f},
                                                         {4, 1, 1.35f},
                                                         {1, 1, 1.35f},
                                                         {0, 1, 1.35f},
                                                         {2, 4, 1.35f}}));

    // A target within the return range is approached.
    combat.range = 0.5f;
    far->m_actorHandler_motion->传送({3, 0});
    Frames(30);
    EXPECT_EQ(StateId(*summoned), static_cast<int>(ID::接近目标));
}

}  // namespace
