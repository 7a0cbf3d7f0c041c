// Spawning: the rules record and its bands, the regular spawns per class by weight and cap, start waves,
// timed spawns and the low-count refill, elite rolls, the boss, trait spawns, summons beside their master,
// the live lists and the battle's end recycling everyone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Actor_Boss.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "battle/map/CameraHandler.h"
#include "battle/map/MapHandler.h"
#include "battle/seams/ActorToBattleImpl.h"
#include "battle/seams/CombatToBattleImpl.h"
#include "battle/spawn/Data_Config_Spawn.h"
#include "battle/spawn/SpawnHandler.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/PoolChild.h"
#include "tests/actor/ActorFixture.h"

namespace {

using Quor::BattleHelper;
using Quor::BattleScene;
using Quor::Controller_Monster;
using Quor::Data_Config_Spawn;
using Quor::GameManager;
using Quor::SpawnHandler;
using MonsterType = Quor::Data_Actor_Monster::MonsterType;
using StageType = Data_Config_Spawn::Data_Stage::SpawnType;
using SpawnType = SpawnHandler::SpawnType;

// The actor layer's battle seam with the live lists and summons of the battle layer (the HUD calls stay
// recorded, so no HUD is built).
class SpawnSeam : public actortest::FakeActorToBattle {
  public:
    // Each override hands the call to `real`, so units made in a test enter and leave the live
    // lists of the same spawn service the test inspects. Whatever is not overridden here keeps the
    // recording behaviour of the fake base.
    void AddLiveActor(Quor::Controller_Base& actor) override { real.AddLiveActor(actor); }
    void RemoveLiveActor(Quor::Controller_Base& actor) override { real.RemoveLiveActor(actor); }
    const std::vector<Quor::Controller_Base*>& AllActors() override { return real.AllActors(); }
    void RemoveLiveMonster(Controller_Monster& monster, bool elite) override {
        real.RemoveLiveMonster(monster, elite);
    }
    Quor::Controller_Summoned* AddSummoned(Quor::Controller_Base& owner,
                                           const Quor::Data_Actor_Summoned& data,
                                           Quor::ExecuteInfo::Info& info) override {
        return real.AddSummoned(owner, data, info);
    }
    Quor::ActorToBattleImpl real;
};

// Fixture that installs real spawn, map and camera handlers over the actor fixture. Tests usually
// call UseRules first, then StartBattle, then step frames; a test that runs several battles must
// call Close and BattleHelper::Stop between them.
class SpawnTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        Data_Config_Spawn::RegisterType();
        // The rules are a shared instance, so they are dropped here and again in TearDown;
        // otherwise a record set by UseRules would carry over into the next test.
        Quor::Data_Config_Spawn::ResetInstance();
        UseDefaultPackage();
        // Counting inside the factory records how often a service is really made. TearDown relies
        // on the count, and the last test uses it to show that one service is reused across calls.
        seams.battle.makeSpawnHandler = [this] {
            ++spawnersMade;
            return std::make_shared<SpawnHandler>();
        };
        seams.battle.makeMapHandler = [] { return std::make_shared<Quor::MapHandler>(); };
        seams.battle.makeCameraHandler = [] { return std::make_shared<Quor::CameraHandler>(); };
        // A camera seeing 24 units of height at the centre, as the game's.
        auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->orthographicSize = 12;
        Quor::CameraHelper::Initial(3);
        GameManager::CameraHandler().Initial();
        // A fixed seed makes every random draw repeat from run to run, so the statistical checks
        // below give the same result each time. Adding or removing a draw shifts all later ones.
        engine::Random::InitState(20240531);
    }
    void TearDown() override {
        // Asking for the spawner would create one, so the count is checked first: a test that
        // never used it has nothing to close. Closing comes before the base teardown, while the
        // game manager still exists.
        if (GameManager::Instance() != nullptr && spawnersMade > 0) Spawner().Close();
        Quor::Data_Config_Spawn::ResetInstance();
        ActorTest::TearDown();
    }

    static SpawnHandler& Spawner() { return GameManager::SpawnHandler(); }

    // Rules with the defaults, one start wave of the defaults (8 to 14 units away) and the first band set.
    static Data_Config_Spawn& UseRules(StageType type, int monsterCount = 50, float elitePercent = 0,
                                       int traits = 0) {
        auto rules = std::make_shared<Data_Config_Spawn>();
        // The single start wave has to be added by hand because a default record is built without
        // one; its other fields keep their defaults.
        rules->m_array_spawnInfo_start.emplace_back();
        rules->m_array_spawnInfo_start.back().m_spawnDistance = {8, 14};
        rules->m_spawnInfo_timer.m_spawnDistance = {12, 18};
        rules->m_spawnInfo_lowCount.m_spawnDistance = {10, 16};
        // Only the band for levels 1 to 9 is filled, which is enough because StartBattle always
        // starts at stage 1. A test at a higher stage would need its own band set.
        Data_Config_Spawn::Data_Stage& band = rules->m_data_stage_1to9;
        band.m_spawnType = type;
        band.m_monsterCount = monsterCount;
        band.m_elitePercent = elitePercent;
        band.m_eliteCharacteristicCount = traits;
        // With these values a common kill adds 0.01 and an elite kill 0.03 to the progress, so a
        // handful of kills stays far from the full 1 that calls the boss.
        band.m_monsterProcess_common = 0.01f;
        band.m_monsterProcess_elite = 0.03f;
        // The record must be installed before the spawner's Initial, which takes its kinds and
        // budgets from it. The returned reference lives only as long as the record stays
        // installed.
        Data_Config_Spawn::SetInstance(rules);
        return *rules;
    }

    // A battle of `scene` at stage 1 with the spawn service set up.
    static SpawnHandler& StartBattle(BattleScene scene = BattleScene::试炼秘境) {
        // The battle has to be running at its stage before Initial, since the stage level decides
        // which band the spawner reads.
        BattleHelper::Start(scene, 1);
        Spawner().Initial();
        return Spawner();
    }

    // Turns seconds into frames at 60 per second, rounded up with one frame to spare so a timer
    // due exactly then has fired. Seconds(4) runs 240 + 1 = 241 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60)) + 1); }

    // Returns a copy of the list. Tests kill or recycle units while walking the result, which
    // would otherwise change the list under the loop.
    static std::vector<Controller_Monster*> Monsters(Quor::EventLiveList<Controller_Monster>& list) {
        return list.Items();
    }
    // A location without a pool counts as 0 idle, the same as a pool whose objects are all in use.
    // A 0 therefore means nothing is waiting there, not that something is shown.
    static int IdleIn(const std::string& location) {
        const Quor::Tools::PoolChild* pool = Quor::Tools::BundlePool::Find(location);
        return pool != nullptr ? pool->IdleCount() : 0;
    }
    // Takes the first registered kind of the class, so the result follows the registry's order;
    // null when the class has no kind.
    static std::shared_ptr<Quor::Data_Actor_Monster> FirstMonsterOf(MonsterType type) {
        for (const auto& monster : *Quor::ActorSetup::m_list_allMonster()) {
            if (monster->m_monsterType == type) return monster;
        }
        return nullptr;
    }

    // Number of times the factory in SetUp ran during this test.
    int spawnersMade = 0;
    SpawnSeam spawnSeam;
    Quor::CombatToBattleImpl combatSeam;

  private:
    // The scoped seams are declared after the objects they point to. Members are destroyed in
    // reverse order, so each seam ends before its target does; moving them above would turn that
    // around.
    Quor::ScopedSeam<Quor::ActorToBattle> m_spawnSeam{&spawnSeam};
    Quor::ScopedSeam<Quor::CombatToBattle> m_combatSeam{&combatSeam};
};

// ---- The rules record ----

TEST_F(SpawnTest, TheGamesRulesFillEveryBandWithKindsTheRegistriesHold) {
    // No UseRules here: this test reads the record that comes with the default package, so it
    // checks the data and not the fixture's values.
    const Data_Config_Spawn& rules = Data_Config_Spawn::Instance();
    ASSERT_FALSE(rules.m_array_spawnInfo_start.empty());
    // The four class weights are 40, 20, 10 and 10. Every budget and share worked out in the tests
    // below rests on this total.
    EXPECT_EQ(rules.SpawnPriorityTotal(), 80);
    // Indexed by the numeric value of MonsterType: 0 melee, 1 ranged, 2 control, 3 support.
    // Reordering that enum would silently change what the checks below mean.
    int byClass[4] = {};
    for (const auto& monster : *Quor::ActorSetup::m_list_allMonster())
        ++byClass[static_cast<int>(monster->m_monsterType)];
    EXPECT_FALSE(Quor::ActorSetup::m_list_allBoss()->empty());
    EXPECT_FALSE(Quor::ActorSetup::m_list_allCharacteristicElite()->empty());
    // One level from each of the eleven bands: 1 for the first, 15 to 95 for the nine bands of ten
    // levels, and 120 for the open last one.
    for (int level : {1, 15, 25, 35, 45, 55, 65, 75, 85, 95, 120}) {
        const Data_Config_Spawn::Data_Stage& band = rules.Get_Data_Stage(level);
        SCOPED_TRACE("stage " + std::to_string(level));
        EXPECT_GT(band.m_monsterCount, 0);
        EXPECT_LE(static_cast<int>(band.m_spawnType), 3);
        EXPECT_GE(byClass[0], band.m_spawnType == StageType::近程1种_远程1种 ? 1 : 2) << "melee kinds";
        EXPECT_GE(byClass[1], 1) << "ranged kinds";
        // Band types 2 and 3 are the ones that may pick control or support kinds, so only they
        // require those classes to be filled. Type 2 draws just one of the two, but either can
        // come up.
        if (static_cast<int>(band.m_spawnType) >= 2) {
            EXPECT_GE(byClass[2], 1) << "control kinds";
            EXPECT_GE(byClass[3], 1) << "support kinds";
        }
        // Killing nine in ten of the band's monsters fills the progress, so the boss can come.
        EXPECT_GE(band.m_monsterProcess_common * std::ceil(band.m_monsterCount * 0.9f), 0.999f);
    }
}

TEST_F(SpawnTest, AStageLevelFindsItsBand) {
    const Data_Config_Spawn rules;
    const struct {
        int level;
        const Data_Config_Spawn::Data_Stage* band;
    } cases[] = {
        {-3, &rules.m_data_stage_1to9},   {0, &rules.m_data_stage_1to9},    {9, &rules.m_data_stage_1to9},
        {10, &rules.m_data_stage_10to19}, {19, &rules.m_data_stage_10to19}, {55, &rules.m_data_stage_50to59},
        {99, &rules.m_data_stage_90to99}, {100, &rules.m_data_stage_100to}, {999, &rules.m_data_stage_100to}};
    // Addresses are compared, not contents, because freshly built bands could hold equal values.
    // Levels below 1 fall into the first band and levels from 100 up into the last.
    for (const auto& c : cases) EXPECT_EQ(&rules.Get_Data_Stage(c.level), c.band) << c.level;
}

// ---- Regular spawns per class ----

// One row per band kind: the kinds picked and the regular spawns per class (melee, ranged, control,
// support) for 50 monsters; then, with nothing killed, what a long run of regular spawns brings: every
// class its budget, control and support at most their caps (5 and 10) alive.
TEST_F(SpawnTest, EachBandSpawnsItsClassesByWeightUpToTheCaps) {
    // Each budget is 50 × weight / sum of the weights in play, rounded up per class. With melee
    // and ranged only: 50 × 40/60 gives 34 and 50 × 20/60 gives 17. With all four: 25, 12.5 to 13,
    // and 6.25 to 7 twice.
    const struct {
        StageType type;
        std::array<int, 4> kinds;    // kinds picked per class (type 2: control or support)
        std::array<int, 4> remain;   // regular spawns per class
        std::array<int, 4> brought;  // spawned in a long run without kills
    } cases[] = {
        {StageType::近程1种_远程1种, {1, 1, 0, 0}, {34, 17, 0, 0}, {34, 17, 0, 0}},
        {StageType::近程2种_远程1种, {2, 1, 0, 0}, {34, 17, 0, 0}, {34, 17, 0, 0}},
        {StageType::近程2种_远程1种_控制和辅助全类型, {2, 1, 3, 3}, {25, 13, 7, 7}, {25, 13, 5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("spawn type " + std::to_string(static_cast<int>(c.type)));
        UseRules(c.type);
        // The free test does not start spawning by itself.
        SpawnHandler& spawner = StartBattle(BattleScene::训练测试);
        const auto& picks = spawner.m_spawnActorConfig;
        const std::array<std::size_t, 4> kinds{
            picks.m_list_allMeleeMonster.size(), picks.m_list_allRangedMonster.size(),
            picks.m_list_allControlMonster.size(), picks.m_list_allSupportMonster.size()};
        // A reference, so it follows the spawner's counts as they change, while `remain` below is
        // a copy of the starting budgets. The difference between the two is what was spawned.
        const auto& info = spawner.m_spawnCurrentInfo;
        const std::array<int, 4> remain{info.m_remainCount_melee, info.m_remainCount_ranged,
                                        info.m_remainCount_control, info.m_remainCount_support};
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(kinds[i], static_cast<std::size_t>(c.kinds[i])) << i;
        EXPECT_EQ(remain, c.remain);
        // The total is the sum of the rounded classes, so it comes to 51 or 52 and not to the
        // band's 50.
        EXPECT_EQ(info.m_remainCount_all, c.remain[0] + c.remain[1] + c.remain[2] + c.remain[3]);
        EXPECT_EQ(spawner.GameTimer(), 300);

        // Far more calls than the budget of at most 52, so the run ends because nothing is
        // eligible any more. Control stops at 5 of its 7 as none is killed; support's cap of 10 is
        // never reached with 7.
        for (int i = 0; i < 200; ++i)
            spawner.AddMonster(SpawnType::常规刷怪, Data_Config_Spawn::Instance().m_spawnInfo_timer);
        const std::array<int, 4> brought{
            remain[0] - info.m_remainCount_melee, remain[1] - info.m_remainCount_ranged,
            remain[2] - info.m_remainCount_control, remain[3] - info.m_remainCount_support};
        EXPECT_EQ(brought, c.brought);
        EXPECT_EQ(info.m_monsterInScene_control, c.brought[2]);
        EXPECT_EQ(info.m_monsterInScene_support, c.brought[3]);
        // No frame has run since the spawns, so this shows that a monster counts as in the scene
        // from the moment it is ordered, before it appears.
        EXPECT_EQ(info.m_monsterInScene_all, c.brought[0] + c.brought[1] + c.brought[2] + c.brought[3]);
        // Close and Stop end this battle so the next row starts from fresh counts and newly picked
        // kinds.
        spawner.Close();
        BattleHelper::Stop();
    }
}

TEST_F(SpawnTest, TheControlOrSupportBandDrawsOneOfTheTwoHalfTheTime) {
    UseRules(StageType::近程2种_远程1种_控制或辅助全类型);
    int control = 0;
    int support = 0;
    for (int battle = 0; battle < 200; ++battle) {
        SpawnHandler& spawner = StartBattle(BattleScene::训练测试);
        const bool hasControl = !spawner.m_spawnActorConfig.m_list_allControlMonster.empty();
        const bool hasSupport = !spawner.m_spawnActorConfig.m_list_allSupportMonster.empty();
        // Exactly one of the two lists may be filled. The counts therefore add up to 200, and the
        // two range checks at the end mirror each other.
        ASSERT_NE(hasControl, hasSupport);
        (hasControl ? control : support)++;
        // 70 weight for 50 monsters: 29 melee, 15 ranged, 8 of the drawn class.
        EXPECT_EQ(spawner.m_spawnCurrentInfo.m_remainCount_all, 52);
        spawner.Close();
        BattleHelper::Stop();
    }
    // 200 even draws have a standard deviation of about 7, so 25 leaves roughly 3.5 deviations of
    // room on each side.
    EXPECT_NEAR(control, 100, 25);
    EXPECT_NEAR(support, 100, 25);
}

// The class of each draw follows the weights of the classes still eligible (seeded, 8000 draws).
TEST_F(SpawnTest, DrawsFollowTheWeightsOfTheEligibleClasses) {
    UseRules(StageType::近程2种_远程1种_控制和辅助全类型);
    SpawnHandler& spawner = StartBattle(BattleScene::训练测试);
    // A class that is capped or spent drops out and the others share its weight. Without control
    // the sum is 70, giving melee 40/70; without melee it is 40, giving ranged 20/40 and the last
    // two 10/40 each.
    const struct {
        const char* name;
        std::array<int, 4> remain;
        int controlInScene;
        std::array<double, 4> shares;
    } cases[] = {
        {"all four", {9, 9, 9, 9}, 0, {0.5, 0.25, 0.125, 0.125}},
        {"control at its cap", {9, 9, 9, 9}, 5, {40 / 70.0, 20 / 70.0, 0, 10 / 70.0}},
        {"melee spent", {0, 9, 9, 9}, 0, {0, 0.5, 0.25, 0.25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& info = spawner.m_spawnCurrentInfo;
        info.m_remainCount_melee = c.remain[0];
        info.m_remainCount_ranged = c.remain[1];
        info.m_remainCount_control = c.remain[2];
        info.m_remainCount_support = c.remain[3];
        // The total is kept equal to the four classes, as the spawner itself keeps it, so the draw
        // sees a consistent state.
        info.m_remainCount_all = c.remain[0] + c.remain[1] + c.remain[2] + c.remain[3];
        info.m_monsterInScene_control = c.controlInScene;
        std::array<int, 4> drawn{};
        constexpr int kDraws = 8000;
        for (int i = 0; i < kDraws; ++i) {
            MonsterType type{};
            // A draw only chooses a class and spends no budget: 8000 draws succeed with at most 36
            // spawns left. The counts change in AddMonster.
            ASSERT_TRUE(spawner.TryRandomGet_MonsterType(SpawnType::常规刷怪, type));
            ++drawn[static_cast<std::size_t>(type)];
        }
        // At 8000 draws a share of 0.5 has a standard deviation near 0.0056, so 0.02 is tight
        // enough to tell 0.5 from the 0.571 of the capped case.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(drawn[i] / double(kDraws), c.shares[i], 0.02) << i;
    }
}

TEST_F(SpawnTest, NothingComesWhenOnlyCappedClassesAreLeft) {
    UseRules(StageType::近程2种_远程1种_控制和辅助全类型);
    SpawnHandler& spawner = StartBattle(BattleScene::训练测试);
    auto& info = spawner.m_spawnCurrentInfo;
    info = {};
    // Control alone has budget left, 4 spawns, while 5 are already alive, which is its cap. Budget
    // without room must not be enough.
    info.m_remainCount_control = info.m_remainCount_all = 4;
    info.m_monsterInScene_control = info.m_monsterInScene_all = 5;
    MonsterType type{};
    EXPECT_FALSE(spawner.TryRandomGet_MonsterType(SpawnType::常规刷怪, type));
    spawner.AddMonster(SpawnType::常规刷怪, Data_Config_Spawn::Instance().m_spawnInfo_timer);
    EXPECT_EQ(info.m_monsterInScene_all, 5) << "nothing spawned";
}

// The regular budget spent, trait spawns still come (melee or ranged by their weights) and leave the budget
// at 0.
TEST_F(SpawnTest, TraitSpawnsGoOnAfterTheRegularBudgetIsSpent) {
    UseRules(StageType::近程2种_远程1种);
    SpawnHandler& spawner = StartBattle(BattleScene::训练测试);
    auto& info = spawner.m_spawnCurrentInfo;
    // Clearing the record sets every budget and scene count to 0, so whatever appears afterwards
    // can only be a trait spawn.
    info = {};
    for (int i = 0; i < 3; ++i)
        spawner.AddMonster(SpawnType::特性刷怪, Data_Config_Spawn::Instance().m_spawnInfo_timer);
    // These two go through the seam that the combat layer uses, so both ways to a trait spawn are
    // covered: 3 + 2 = 5 in the scene.
    for (int i = 0; i < 2; ++i) combatSeam.AddMonster_Characteristic();
    EXPECT_EQ(info.m_monsterInScene_all, 5);
    // Trait spawns raise the scene count but must not push a spent budget below zero; five of them
    // would otherwise leave -5.
    EXPECT_EQ(info.m_remainCount_all, 0);
    EXPECT_EQ(info.m_remainCount_melee, 0);
    EXPECT_EQ(info.m_remainCount_ranged, 0);
    spawner.AddMonster(SpawnType::常规刷怪, Data_Config_Spawn::Instance().m_spawnInfo_timer);
    EXPECT_EQ(info.m_monsterInScene_all, 5) << "a regular spawn has nothing left";
    // Spawns are ordered first and become live units only after this delay, so the live list is
    // checked after waiting it out.
    Seconds(SpawnHandler::TIME_SPAWN_MONSTER);
    EXPECT_EQ(spawner.m_elist_allCommonMonster.Count(), 5);
}

TEST_F(SpawnTest, AnUnknownBandTypeIsRefused) {
    // Band types run from 0 to 3, so 4 is the first value without a meaning.
    UseRules(static_cast<StageType>(4));
    // StartBattle is not used because it calls Initial itself; here the throw has to come from
    // that one call inside the check.
    BattleHelper::Start(BattleScene::训练测试, 1);
    EXPECT_THROW(Spawner().Initial(), Quor::Data::NotImplementedError);
}

// ---- Waves, timed spawns, refill ----

TEST_F(SpawnTest, TheStartWaveComesAroundTheMapsCentreAfterItsAnimation) {
    UseRules(StageType::近程2种_远程1种_控制和辅助全类型);
    SpawnHandler& spawner = StartBattle();
    // 0.1 × 50 = 5, raised to the wave's minimum of 10; the player is not placed yet, so the wave is drawn
    // around the centre, where the battle places it.
    EXPECT_EQ(spawner.m_spawnCurrentInfo.m_monsterInScene_all, 10);
    EXPECT_EQ(spawner.m_spawnCurrentInfo.m_remainCount_all, 52 - 10);
    // The number is read and not fixed at 10: the view reaches 12 units up and down, while the
    // wave may land up to 14 away, so some spawns can fall outside it and show nothing.
    const int shown = spawner.PendingAnimationCount();
    EXPECT_GT(shown, 0) << "spawns in view show their animation";
    EXPECT_EQ(IdleIn(SpawnHandler::kSpawnAnimationLocation), 0);
    // 60 frames are one second, half of the delay. The later wait adds 1.1 s and so passes the 2 s
    // mark.
    Frames(60);
    EXPECT_EQ(spawner.m_elist_allCommonMonster.Count(), 0) << "not before 2 s";
    Seconds(1.1f);
    ASSERT_EQ(spawner.m_elist_allCommonMonster.Count(), 10);
    EXPECT_EQ(spawner.PendingAnimationCount(), 0);
    EXPECT_EQ(IdleIn(SpawnHandler::kSpawnAnimationLocation), shown) << "every animation back in its pool";
    for (Controller_Monster* monster : Monsters(spawner.m_elist_allCommonMonster)) {
        EXPECT_TRUE(monster->Alive());
        EXPECT_TRUE(spawner.m_list_allActor.Contains(*monster));
        // The centre is the origin, so the length of the position is the distance from it. The
        // small tolerance covers float rounding at the edges of the 8 to 14 ring.
        const float distance = monster->Position().magnitude();
        EXPECT_GE(distance, 8 - 1e-3f);
        EXPECT_LE(distance, 14 + 1e-3f);
    }
}

TEST_F(SpawnTest, TimedSpawnsStopAtTheScenesMaximumAndTheIntervalWaits) {
    UseRules(StageType::近程2种_远程1种_控制和辅助全类型);
    SpawnHandler& spawner = StartBattle();
    // Writing through this reference sets the count the spawner itself reads, so the maximum can
    // be reached without making a hundred units.
    auto& info = spawner.m_spawnCurrentInfo;
    // 100 counted in the scene (the timed rule's maximum): nothing, and the interval does not run.
    info.m_monsterInScene_all = 100;
    Seconds(4);
    EXPECT_EQ(info.m_monsterInScene_all, 100);
    EXPECT_EQ(spawner.m_timer_interval, 0);
    // The battle clock keeps running while the spawn interval stands still; they are separate
    // timers.
    EXPECT_NEAR(spawner.GameTimer(), 300 - 4, 0.05f);
    // At 99 a timed count of 2 (50 × 1..3 % is at most 1.5, raised to 2) brings one.
    info.m_monsterInScene_all = 99;
    Seconds(3);
    // The wanted 2 are cut to the single free place, since 99 + 2 would pass the maximum of 100.
    EXPECT_EQ(info.m_monsterInScene_all, 100);
}

TEST_F(SpawnTest, AKillLeavingFiveRefillsToEightAndTheKillsFillTheProgress) {
    UseRules(StageType::近程2种_远程1种_控制和辅助全类型);
    SpawnHandler& spawner = StartBattle();
    Seconds(SpawnHandler::TIME_SPAWN_MONSTER);
    std::vector<Controller_Monster*> monsters = Monsters(spawner.m_elist_allCommonMonster);
    ASSERT_EQ(monsters.size(), 10u);
    auto& info = spawner.m_spawnCurrentInfo;
    // Each death lowers the scene count at once, without a frame in between, and the refill is
    // decided in the same call: 10 - 4 = 6 is still above the threshold.
    for (int i = 0; i < 4; ++i) monsters[static_cast<std::size_t>(i)]->m_actorHandler_event->ToDeath();
    EXPECT_EQ(info.m_monsterInScene_all, 6) << "six left: no refill";
    monsters[4]->m_actorHandler_event->ToDeath();
    // The fifth kill leaves 5, and 3 are ordered to reach ceil(7.5) = 8. They count already
    // although they are not live yet.
    EXPECT_EQ(info.m_monsterInScene_all, 8) << "five left: filled to ceil(0.15 × 50)";
    EXPECT_NEAR(spawner.Progress(), 5 * 0.01f, 1e-5f);
    // A monster that leaves without dying counts no progress.
    monsters[5]->m_actorHandler_event->ToRecycle();
    EXPECT_NEAR(spawner.Progress(), 5 * 0.01f, 1e-5f);
    EXPECT_FALSE(spawner.m_elist_allCommonMonster.Contains(*monsters[5]));
}

// ---- Elites ----

TEST_F(SpawnTest, EliteRollsMakeElitesWithTheBattlesTraitsAndReusedMonstersStartCommonAndStill) {
    // An elite share of 1 makes every roll succeed, and one trait is drawn for the whole battle,
    // so the outcome does not depend on the seed.
    UseRules(StageType::近程2种_远程1种_控制和辅助全类型, 50, 1, 1);
    SpawnHandler& spawner = StartBattle();
    ASSERT_EQ(spawner.m_spawnActorConfig.m_list_allEliteCharacteristic.size(), 1u);
    Seconds(SpawnHandler::TIME_SPAWN_MONSTER);
    EXPECT_EQ(spawner.m_elist_allCommonMonster.Count(), 0);
    ASSERT_EQ(spawner.m_elist_allEliteMonster.Count(), 10);
    std::vector<Controller_Monster*> elites = Monsters(spawner.m_elist_allEliteMonster);
    for (Controller_Monster* monster : elites) {
        EXPECT_TRUE(monster->Elite());
        EXPECT_EQ(monster->Identity(), Quor::ActorHelper::ActorIdentity::精英级);
        // Elites are 1.2 times the size of their kind. The second half of the test checks that
        // this factor is gone once the unit is reused.
        EXPECT_FLOAT_EQ(monster->BodyRadius(), monster->Data_Actor()->m_actorRadius * 1.2f);
    }
    elites[0]->m_actorHandler_event->ToDeath();
    EXPECT_NEAR(spawner.Progress(), 0.03f, 1e-6f) << "an elite's kill counts the elite progress";

    // Closing recycles the elites into their pools, which is what lets the next battle pick them
    // up again. The old pointers are afterwards only compared, not used.
    spawner.Close();
    BattleHelper::Stop();
    UseRules(StageType::近程2种_远程1种_控制和辅助全类型, 50, 0, 1);
    SpawnHandler& again = StartBattle();
    Seconds(SpawnHandler::TIME_SPAWN_MONSTER);
    ASSERT_EQ(again.m_elist_allCommonMonster.Count(), 10);
    EXPECT_EQ(again.m_elist_allEliteMonster.Count(), 0);
    int reused = 0;
    for (Controller_Monster* monster : Monsters(again.m_elist_allCommonMonster)) {
        reused += std::count(elites.begin(), elites.end(), monster) > 0 ? 1 : 0;
        EXPECT_EQ(monster->Identity(), Quor::ActorHelper::ActorIdentity::普通级);
        // The radius has to be worked out from the kind's data on every spawn. Scaling the current
        // value would leave 1.2 on a former elite, and 1.44 after a second elite life.
        EXPECT_FLOAT_EQ(monster->BodyRadius(), monster->Data_Actor()->m_actorRadius);
    }
    EXPECT_GT(reused, 0) << "the pool hands the former elites out again";
    // Units without abilities stay where they were placed.
    std::vector<engine::Vector2> placed;
    for (Controller_Monster* monster : Monsters(again.m_elist_allCommonMonster))
        placed.push_back(monster->Position());
    Frames(30);
    std::vector<Controller_Monster*> now = Monsters(again.m_elist_allCommonMonster);
    // The two lists are matched by index, which holds because no unit joins or leaves during these
    // 30 frames.
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_NEAR((now[i]->Position() - placed[i]).magnitude(), 0, 1e-4f) << i;
    }
}

// ---- The boss ----

TEST_F(SpawnTest, FullProgressClearsTheFieldDropsPendingRegularSpawnsAndBringsTheBoss) {
    UseRules(StageType::近程2种_远程1种_控制和辅助全类型);
    SpawnHandler& spawner = StartBattle();
    Seconds(SpawnHandler::TIME_SPAWN_MONSTER);
    ASSERT_EQ(spawner.m_elist_allCommonMonster.Count(), 10);
    const auto& rule = Data_Config_Spawn::Instance().m_spawnInfo_timer;
    // Three regular spawns and one trait spawn are left pending; the ten frames after them are far
    // less than the delay, so all four are still waiting when the progress fills.
    for (int i = 0; i < 3; ++i) spawner.AddMonster(SpawnType::常规刷怪, rule);
    spawner.AddMonster(SpawnType::特性刷怪, rule);
    Frames(10);

    spawner.set_Progress(1);
    // The boss counts as present as soon as it is ordered, before its unit exists. That blocks a
    // second boss and further progress changes during its delay.
    EXPECT_TRUE(spawner.BossInScene());
    EXPECT_EQ(spawner.m_elist_allCommonMonster.Count(), 0) << "every monster recycled";
    EXPECT_EQ(spawner.m_spawnCurrentInfo.m_monsterInScene_all, 0);
    // The trait spawn is still pending at this point, but no animation of it is out; its unit
    // still arrives after the delay.
    EXPECT_EQ(spawner.PendingAnimationCount(), 1) << "only the boss's animation is out";
    spawner.set_Progress(0.2f);
    EXPECT_EQ(spawner.Progress(), 1) << "progress holds while the boss is in the scene";
    // A second boss is refused with null while one is in the scene, even if it is placed directly.
    EXPECT_EQ(spawner.AddBoss_Custom(Quor::ActorSetup::m_list_allBoss()->front(), 0, 0), nullptr);

    Seconds(SpawnHandler::TIME_SPAWN_MONSTER);
    EXPECT_EQ(spawner.m_elist_allCommonMonster.Count(), 1) << "only the pending trait spawn came";
    EXPECT_EQ(spawner.PendingAnimationCount(), 0);
    Quor::Controller_Boss* boss = Quor::Controller_Boss::Instance();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->Alive());
    EXPECT_EQ(boss->Data_Actor(), spawner.m_spawnActorConfig.m_data_actor_boss);
    EXPECT_TRUE(spawner.m_list_allActor.Contains(*boss));
    Seconds(4);
    EXPECT_EQ(spawner.m_elist_allCommonMonster.Count(), 1) << "no timed spawns while the boss is there";
}

TEST_F(SpawnTest, WithoutABossKindFullProgressBringsNothing) {
    UseRules(StageType::近程2种_远程1种_控制和辅助全类型);
    SpawnHandler& spawner = StartBattle(BattleScene::训练测试);
    // Takes away the boss picked by Initial, leaving the spawner in the state it has when no boss
    // kind is available.
    spawner.m_spawnActorConfig.m_data_actor_boss.reset();
    spawner.set_Progress(1);
    Seconds(SpawnHandler::TIME_SPAWN_MONSTER);
    // The flag must stay false. If it were set without a boss to kill, progress would be held and
    // timed spawns stopped for the rest of the battle.
    EXPECT_FALSE(spawner.BossInScene());
    EXPECT_EQ(spawner.PendingAnimationCount(), 0);
    EXPECT_EQ(spawner.m_list_allActor.Count(), 0) << "no boss without data";
}

// ---- Summons and placements ----

TEST_F(SpawnTest, ASummonComesBesideItsMasterWithItsAnimationForAMoment) {
    UseRules(StageType::近程2种_远程1种);
    SpawnHandler& spawner = StartBattle(BattleScene::训练测试);
    // Custom placement gives a live unit at once, at the given point and without the spawn delay.
    // A null trait keeps it common; passing one, as the closing test does, makes it an elite.
    Controller_Monster* master =
        spawner.AddMonster_Custom(FirstMonsterOf(MonsterType::Melee), nullptr, 20, -5);
    ASSERT_NE(master, nullptr);
    const Quor::Data_Actor_Summoned& wolf = *Quor::ActorSetup::m_dict_allSummoned()->Find("灵狼");
    Quor::ExecuteInfo::Info info;
    // The call goes through the actor layer's seam, the way an ability would make it, and so also
    // checks that SpawnSeam forwards it.
    Quor::Controller_Summoned* summoned = Quor::ActorToBattle::Get().AddSummoned(*master, wolf, info);
    ASSERT_NE(summoned, nullptr);
    EXPECT_TRUE(summoned->Alive());
    EXPECT_EQ(summoned->Master(), master);
    EXPECT_NEAR((summoned->Position() - master->Position()).magnitude(), 3 * master->BodyRadius(), 1e-3f);
    EXPECT_EQ(IdleIn(SpawnHandler::kSummonAnimationLocation), 0) << "the animation shows";
    Frames(30);
    // Half a second later the animation is still out. It returns to the pool only when
    // TIME_SUMMON_RECOVER has passed.
    EXPECT_EQ(IdleIn(SpawnHandler::kSummonAnimationLocation), 0);
    Seconds(SpawnHandler::TIME_SUMMON_RECOVER);
    EXPECT_EQ(IdleIn(SpawnHandler::kSummonAnimationLocation), 1) << "and is back in its pool";

    // The summon leaves with its master.
    master->m_actorHandler_event->ToRecycle();
    EXPECT_FALSE(summoned->Alive());
    // Master and summon were the only units, so an empty list shows that recycling one removed
    // both.
    EXPECT_EQ(spawner.m_list_allActor.Count(), 0);
}

TEST_F(SpawnTest, CloseRecyclesEveryUnitAndEmptiesTheLists) {
    // With an elite share of one half the ten wave monsters may land in either live list, so the
    // test counts units through the list of all actors.
    UseRules(StageType::近程2种_远程1种_控制和辅助全类型, 50, 0.5f, 1);
    SpawnHandler& spawner = StartBattle();
    Seconds(SpawnHandler::TIME_SPAWN_MONSTER);
    Controller_Monster* master =
        spawner.AddMonster_Custom(FirstMonsterOf(MonsterType::Ranged),
                                  Quor::ActorSetup::m_list_allCharacteristicElite()->front().get(), 0, 0);
    EXPECT_TRUE(spawner.m_elist_allEliteMonster.Contains(*master));
    spawner.AddSummoned_Custom(*master, Quor::ActorSetup::m_dict_allSummoned()->Find("灵狼"), 1, 0);
    ASSERT_NE(spawner.AddBoss_Custom(Quor::ActorSetup::m_list_allBoss()->front(), 5, 5), nullptr);
    EXPECT_TRUE(spawner.BossInScene());
    // Copied before Close empties the list, so each unit can still be checked afterwards. 10 from
    // the wave, the placed elite, its summon and the boss make 13.
    std::vector<Quor::Controller_Base*> units = spawner.m_list_allActor.Items();
    EXPECT_EQ(units.size(), 13u);
    // Left pending on purpose: Close has to cancel it, or it would appear in the wait at the end
    // of the test.
    spawner.AddMonster(SpawnType::特性刷怪, Data_Config_Spawn::Instance().m_spawnInfo_timer);

    spawner.Close();
    BattleHelper::Stop();
    EXPECT_EQ(spawner.m_list_allActor.Count(), 0);
    EXPECT_EQ(spawner.m_elist_allCommonMonster.Count(), 0);
    EXPECT_EQ(spawner.m_elist_allEliteMonster.Count(), 0);
    EXPECT_FALSE(spawner.BossInScene());
    EXPECT_EQ(spawner.Progress(), 0);
    EXPECT_EQ(spawner.m_spawnCurrentInfo.m_remainCount_all, 0);
    EXPECT_EQ(spawner.PendingAnimationCount(), 0);
    for (Quor::Controller_Base* unit : units) {
        EXPECT_FALSE(unit->Alive());
        EXPECT_FALSE(unit->gameObject()->activeSelf()) << "back in its pool";
    }
    Seconds(SpawnHandler::TIME_SPAWN_MONSTER);
    EXPECT_EQ(spawner.m_list_allActor.Count(), 0) << "a pending spawn of the ended battle never comes";
    EXPECT_EQ(spawnersMade, 1) << "one service, made on first use";
}

}  // namespace
