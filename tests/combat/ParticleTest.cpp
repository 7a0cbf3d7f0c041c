// Particle effects: curved and straight homing flights that always arrive (speeds, frame steps, a path of
// no length, a target that moves or dies), the one-shot and looping lives and their return to the pool,
// the warning area's fill and strike, placement and sizing rules, bound states and owners' disposal; the
// chant's effect and the icon effects as the actor layer asks for them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "combat/execute/Data_Execute_Base.h"
#include "combat/particles/Data_Particle.h"
#include "combat/particles/ParticleHandler_Loop.h"
#include "combat/particles/ParticleHandler_Once.h"
#include "combat/particles/ParticleHandler_Prefab.h"
#include "combat/particles/ParticleHandler_WarningRange.h"
#include "combat/particles/ParticleHelper.h"
#include "combat/particles/ParticleTicker.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/tools/BundlePool.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Quor::Controller_Base;
using Quor::Data_Particle;
using Quor::ExecuteInfo;
using Quor::ParticleHandler_Base;
using Quor::ParticleHandler_Loop;
using Quor::ParticleHelper;
using Quor::Tools::BundlePool;
using Json = nlohmann::json;
using Vec = engine::Vector2;
using Motion = Data_Particle::MotionType;
using Place = Data_Particle::PositionType;

// An execute step that records who it ran for and where.
struct Run {
    // Holds the unit as a plain pointer without owning it, so an entry is meaningful only while
    // the fixture's units exist.
    Controller_Base* target;
    Vec at;
};
// Shared by the whole program because the steps are created from package data and their Do is
// const, so a test has no step object of its own to ask. SetUp empties it, and a test that loops
// over several effects has to empty it again itself.
std::vector<Run> g_runs;

// Becomes reachable from data by its registered name: the "hit" record names it in "$type", and
// the effects built by Data list "hit" in their execute container. One entry in g_runs therefore
// means one execution of an effect's list.
class RecordingStep : public Quor::Data_Execute_Base {
  public:
    // The position is copied out of info during the call, so a check made later sees where the
    // effect executed and not where its target has moved since.
    void Do(Controller_Base&, Controller_Base* target, ExecuteInfo::Info& info) const override {
        g_runs.push_back({target, info.m_memoryPosition});
    }
};

constexpr const char* kMissile = "test_missile";
constexpr const char* kOnce = "test_once";

class ParticleTest : public actortest::ActorTest {
  protected:
    // The base SetUp comes first because it provides the world that the panels are parented to.
    // The step type is registered before the package that names it is opened, and both panels
    // exist before the root handler is initialised.
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        engine::TypeRegistry::Global().Register<RecordingStep>("RecordingStep");
        g_runs.clear();
        for (const char* panel : {"Panel_Particle", "Panel_WarningRange"})
            engine::GameObject::CreateUI(panel, world_->transform());
        Quor::GameManager::RootHandler().Initial();
        // Replaces how the pool makes an object, so most tests need no real templates. Any
        // location yields a UI object with a particle system, but only the two test locations get
        // a handler here; warning areas and icon effects start without one.
        BundlePool::SetInstantiator([](const std::string& location) -> engine::GameObject* {
            engine::GameObject* object = engine::GameObject::CreateUI(location);
            object->AddComponent<engine::ParticleSystem>();
            if (location == kMissile) {
                object->AddComponent<ParticleHandler_Loop>();
            } else if (location == kOnce) {
                auto* once = object->AddComponent<Quor::ParticleHandler_Once>();
                // The event time lies halfway through the life, so a test can tell executing
                // (about frame 30) from ending (about frame 60).
                once->m_lifeTime = 1;
                once->m_eventTime = 0.5f;
            }
            return object;
        });
        quor::test::PackageBuilder builder;
        builder.Data("hit", {{"$type", "RecordingStep"}, {"m_searchType", 1}, {"m_inputOwner", false}});
        // A skill whose chant shows a still effect on its caster that would last 9 s on its own.
        builder.Data("chant", {{"$type", "Data_Particle"}, {"m_prefab", kMissile}, {"m_duringTime", 9}});
        builder.Data("chanted", {{"$type", "Data_Skill_Common"}, {"m_data_particle", "chant"}});
        builder.Data("silent", {{"$type", "Data_Skill_Common"}});
        package_ = builder.Open();
        // The default package is a plain global pointer, so the earlier one is kept for TearDown
        // to put back.
        previousDefault_ = engine::AssetPackage::Default();
        engine::AssetPackage::SetDefault(package_.get());
        owner =
            MakeUnit("owner", Controller_Base::ActorType::LocalPlayer, Quor::ActorHelper::ActorTeam::TeamA);
        target = MakeUnit("target");
        // The owner stands at the origin and the target 40 units to its right. Tests that do not
        // move the target rely on these places, such as the warning area that must strike at (40,
        // 0).
        owner->Active({0, 0});
        target->Active({40, 0});
    }
    // The instantiator and the default package are global and would leak into the next test. The
    // default must also be switched back here, before the fixture's members are destroyed, since
    // package_ owns the package it points to.
    void TearDown() override {
        BundlePool::SetInstantiator({});
        engine::AssetPackage::SetDefault(previousDefault_);
        ActorTest::TearDown();
    }

    // Effect data of the test missile with a recording execute list. Effects keep their record by pointer,
    // as package assets outlive every object of the game; so these live until the program ends, beyond
    // the pooled effects that the end of each test's engine destroys.
    std::shared_ptr<Data_Particle> Data(Motion motion, Place place, float speed = 0) {
        static std::vector<std::shared_ptr<Data_Particle>> records;
        // The shared pointer is copied out of the vector, not held by reference. A later call can
        // make the vector grow and move its elements, while the record itself stays at its
        // address.
        auto data = records.emplace_back(std::make_shared<Data_Particle>());
        data->m_prefab = kMissile;
        data->m_motionType = motion;
        data->m_positionType = place;
        data->m_speed = speed;
        data->m_container_execute.m_list_execute.emplace_back("hit");
        return data;
    }
    // Uses the fixture's own info, so a test sets the aim point by writing info.m_memoryPosition
    // before the call. The result can be null when the effect needs a target and has none.
    ParticleHandler_Base* Create(const Data_Particle& data, Controller_Base* to, bool byTarget = true) {
        return ParticleHelper::CreateHandler(data, *owner, to, info, byTarget);
    }
    static void MoveTo(Controller_Base* unit, Vec at) { unit->RootTransform()->set_anchoredPosition(at); }
    // Gives 0 both for a location that never had a pool and for a pool whose objects are all in
    // use. A test that must tell the two apart looks up the pool itself, as the icon effect's test
    // does.
    static int Idle(const std::string& location) {
        const Quor::Tools::PoolChild* pool = BundlePool::Find(location);
        return pool != nullptr ? pool->IdleCount() : 0;
    }

    Controller_Base* owner = nullptr;
    Controller_Base* target = nullptr;
    ExecuteInfo::Info info{ExecuteInfo::Info::ExecuteType::FromCommonSkill};

  private:
  protected:
    std::unique_ptr<engine::AssetPackage> package_;

  private:
    engine::AssetPackage* previousDefault_ = nullptr;
};

// ---- homing flights ----

struct FlightCase {
    // Also becomes the last part of the test's name through ByName, so it has to be unique within
    // the suite and made of letters, digits and underscores.
    const char* name;
    Motion motion;
    float speed;
    float step;  // seconds a tick
    Vec targetAt;
    Vec targetVelocity;  // units a second
};
// GoogleTest calls this to describe the parameter in its messages; without it a failing case would
// be shown as raw bytes.
void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

class HomingFlightTest : public ParticleTest, public ::testing::WithParamInterface<FlightCase> {};

// One body for both kinds of homing motion. It drives OnTick by hand with the case's own step
// instead of running frames, so steps as long as 2 s can be tried.
TEST_P(HomingFlightTest, ArrivesOnItsTargetAndExecutesOnce) {
    const FlightCase& c = GetParam();
    MoveTo(target, c.targetAt);
    auto data = Data(c.motion, Place::目标位置, c.speed);
    ParticleHandler_Base* effect = Create(*data, target);
    ASSERT_NE(effect, nullptr);
    effect->OnTick(0);  // a frame without time moves nothing and breaks nothing
    ASSERT_TRUE(std::isfinite(effect->Position().x) && std::isfinite(effect->Position().y));
    int ticks = 0;
    // The cap turns a flight that never arrives into a failed check instead of an endless loop. At
    // 1/60 s a tick it allows more than 1600 s of flight.
    while (effect->Active() && ticks < 100000) {
        // The target moves before the effect ticks, so both are compared at the same moment. In
        // curved_target_moving_coarse the target shifts by (-2, 2) a tick; moving it afterwards
        // would leave a gap of about 2.8 units on arrival, far over the 1e-3 tolerance below.
        MoveTo(target, target->Position() + c.targetVelocity * c.step);
        effect->OnTick(c.step);
        ++ticks;
        const Vec at = effect->Position();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << "tick " << ticks;
        // Finite coordinates alone would not reveal an effect that overshoots and keeps going, so
        // its distance from the target is bounded at every tick as well.
        ASSERT_LT(Vec::Distance(at, target->Position()), 1e5f) << "flew away at tick " << ticks;
    }
    ASSERT_FALSE(effect->Active()) << "never arrived";
    ASSERT_EQ(g_runs.size(), 1u);
    EXPECT_EQ(g_runs[0].target, target);
    EXPECT_NEAR(Vec::Distance(g_runs[0].at, target->Position()), 0, 1e-3f) << "executes where the target is";
    EXPECT_EQ(Idle(kMissile), 1) << "back in its pool";
}

// The cases press on the last step. For example, straight_step_longer_than_the_gap covers 1000 ×
// 0.5 = 500 units in a tick over a gap of 40, and must stop on the target rather than pass it. The
// path of no length puts the target on the owner, where a division by length or time could give
// NaN.
INSTANTIATE_TEST_SUITE_P(
    Flights, HomingFlightTest,
    ::testing::Values(
        FlightCase{"curved_slow_fine_steps", Motion::曲线追踪, 1, 1.f / 60, {40, 0}, {0, 0}},
        FlightCase{"curved_fast_fine_steps", Motion::曲线追踪, 60, 1.f / 60, {40, 0}, {0, 0}},
        FlightCase{"curved_fast_coarse_steps", Motion::曲线追踪, 60, 0.5f, {40, 0}, {0, 0}},
        FlightCase{"curved_very_fast_one_huge_step", Motion::曲线追踪, 5000, 2, {40, 30}, {0, 0}},
        FlightCase{"curved_path_of_no_length", Motion::曲线追踪, 10, 1.f / 60, {0, 0}, {0, 0}},
        FlightCase{"curved_target_moving_away", Motion::曲线追踪, 20, 1.f / 60, {40, 0}, {5, 3}},
        FlightCase{"curved_target_moving_coarse", Motion::曲线追踪, 30, 0.25f, {-40, 10}, {-8, 8}},
        FlightCase{"straight_fine_steps", Motion::直线追踪, 10, 1.f / 60, {10, 0}, {0, 0}},
        FlightCase{"straight_step_longer_than_the_gap", Motion::直线追踪, 1000, 0.5f, {40, 0}, {0, 0}},
        FlightCase{"straight_target_moving", Motion::直线追踪, 30, 1.f / 60, {0, 40}, {6, 0}}),
    quor::test::ByName());

TEST_F(ParticleTest, TheCurveStaysOnItsEndsAndGuardsItsMotionTime) {
    const Vec s{0, 0}, e{10, 0};
    // The control point is level with the middle of the path (x = 5) and 10 units to one side,
    // which is what bends the flight. The ends themselves must come out exactly at progress 0 and
    // 1.
    const Vec c = Quor::ParticleFlight::ControlPoint(s, e, 0.5f, 2);
    EXPECT_EQ(c, (Vec{5, -10}));
    EXPECT_EQ(Quor::ParticleFlight::Point(s, c, e, 0), s);
    EXPECT_EQ(Quor::ParticleFlight::Point(s, c, e, 1), e);
    // 5 s into a flight of 2 s would be 2.5, and a point taken there would lie beyond the target,
    // so progress stops at 1.
    EXPECT_EQ(Quor::ParticleFlight::Progress(5, 2), 1) << "never past the end";
    EXPECT_EQ(Quor::ParticleFlight::Progress(0, 0), 1) << "a path of no length arrives at once";
    EXPECT_EQ(Quor::ParticleFlight::MotionTime(s, s, s, 0.5f, 10), 0);
    // The largest float replaces a division by zero. Progress can then still divide by it: 3 s
    // over about 3.4e38 s is practically 0, so the effect stays at its start.
    EXPECT_EQ(Quor::ParticleFlight::MotionTime(s, c, e, 0.5f, 0), std::numeric_limits<float>::max())
        << "a speed of zero never moves";
    EXPECT_LT(Quor::ParticleFlight::Progress(3, std::numeric_limits<float>::max()), 1e-30f);
}

TEST_F(ParticleTest, AFlightWhoseTargetDiesVanishesWithoutExecuting) {
    for (Motion motion : {Motion::直线追踪, Motion::曲线追踪}) {
        g_runs.clear();
        // The round before recycled the target, so it has to be made active again, at its usual
        // place, before the second motion is tried.
        target->Active({40, 0});
        ParticleHandler_Base* effect = Create(*Data(motion, Place::目标位置, 5), target);
        ASSERT_NE(effect, nullptr);
        effect->OnTick(0.1f);
        // The target goes away between two ticks, in mid flight. The next tick has to notice this,
        // end the effect and leave its execute list alone.
        target->m_actorHandler_event->ToRecycle();
        effect->OnTick(0.1f);
        EXPECT_FALSE(effect->Active());
        EXPECT_TRUE(g_runs.empty());
    }
    // Two flights were made but one object is idle: the second round took the first round's object
    // back out of the pool.
    EXPECT_EQ(Idle(kMissile), 1);
}

TEST_F(ParticleTest, AFlightToAMissingTargetIsNotMade) {
    // Callers must be ready for null here. Still effects differ: they can be made without a
    // target, as the stretched effect's test shows.
    EXPECT_EQ(Create(*Data(Motion::直线追踪, Place::目标位置, 5), nullptr), nullptr);
    EXPECT_EQ(Create(*Data(Motion::绑定角色, Place::连锁形式), nullptr), nullptr);
}

// ---- lives and pools ----

TEST_F(ParticleTest, AOneShotTakesItsTemplatesTimesAndGoesBackToItsPool) {
    // Times are checked in frames of 1/60 s, counted from creation: 29 frames (0.48 s) come before
    // the event, 31 (0.52 s) after it, and 61 (1.02 s) after the end of the life. The margins
    // leave room for the frame on which the effect is first shown.
    auto data = Data(Motion::静止, Place::自身位置);
    data->m_prefab = kOnce;
    data->m_duringTime = 9;  // ignored by a one-shot
    ParticleHandler_Base* effect = Create(*data, target);
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->gameObject()->activeSelf()) << "shown only once it is placed, a frame later";
    Frames(2);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    Frames(27);
    EXPECT_TRUE(g_runs.empty());
    Frames(2);
    EXPECT_EQ(g_runs.size(), 1u) << "executes at its event time, 0.5 s";
    Frames(30);
    EXPECT_FALSE(effect->Active()) << "lives 1 s";
    // Still one run: the end of a one-shot's life does not execute the list a second time.
    EXPECT_EQ(g_runs.size(), 1u);
    EXPECT_EQ(Idle(kOnce), 1);
}

TEST_F(ParticleTest, ALoopLivesItsTimeOrUntilItsOwnerIsDisposed) {
    auto timed = Data(Motion::静止, Place::自身位置);
    timed->m_duringTime = 0.5f;
    ParticleHandler_Base* first = Create(*timed, target);
    auto endless = Data(Motion::静止, Place::自身位置);
    ParticleHandler_Base* second = Create(*endless, target);
    // 32 frames are about 0.53 s, just past the timed effect's life of 0.5 s. The endless one
    // started beside it shares the owner, target and template, so the time in the data is what
    // separates them.
    Frames(32);
    EXPECT_FALSE(first->Active());
    EXPECT_EQ(g_runs.size(), 1u) << "executes when its life ends";
    EXPECT_TRUE(second->Active()) << "a life of 0 has no end of its own";
    Frames(600);
    EXPECT_TRUE(second->Active());
    // Disposal of the owner ends the endless effect at once, without a frame in between and
    // without executing: the single run counted below is still that of the timed one.
    owner->m_actorHandler_event->ToRecycle();
    EXPECT_FALSE(second->Active());
    EXPECT_EQ(g_runs.size(), 1u);
    EXPECT_EQ(Idle(kMissile), 2);
    EXPECT_EQ(Quor::ParticleTicker::Count(), 0);
    // A reused effect answers only for its new life.
    owner->Active({0, 0});
    ParticleHandler_Base* again = Create(*endless, target);
    // The pool hands out the object that ran out its 0.5 s earlier. It must now follow the endless
    // record, with nothing left over from its old timer or from the owner's disposal.
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->Active());
}

// ---- placement and size ----

TEST_F(ParticleTest, AStillEffectAtItsTargetCanBeMirroredThroughItsOwner) {
    MoveTo(target, {3, 4});
    auto data = Data(Motion::静止, Place::目标位置);
    // The owner is at the origin, so the mirrored place is the target's offset with its sign
    // turned: (3, 4) becomes (-3, -4).
    data->m_useReverseDirection = true;
    EXPECT_EQ(Create(*data, target)->Position(), (Vec{-3, -4}));
}

TEST_F(ParticleTest, AStretchedEffectReachesItsTargetOrTheAimPointWithoutOne) {
    MoveTo(target, {0, 5});
    auto data = Data(Motion::静止, Place::自身位置);
    data->m_sizeType = Data_Particle::SizeType::延伸至目标点;
    ParticleHandler_Base* toTarget = Create(*data, target);
    // The distance to the target goes into the y scale alone, and the effect's up direction is
    // turned towards the target. From (0, 0) to (0, 5) that gives a scale of (1, 5, 1) and an up
    // of +y.
    EXPECT_EQ(toTarget->Transform()->localScale(), (engine::Vector3{1, 5, 1}));
    EXPECT_NEAR(toTarget->Transform()->up().y, 1, 1e-5f);
    // Without a target the remembered aim point takes its place: 2 units straight down, so the y
    // scale is 2 and up points to -y.
    info.m_memoryPosition = {0, -2};
    ParticleHandler_Base* toPoint = Create(*data, nullptr, false);
    EXPECT_EQ(toPoint->Transform()->localScale(), (engine::Vector3{1, 2, 1}));
    EXPECT_NEAR(toPoint->Transform()->up().y, -1, 1e-5f);
    data->m_positionType = Place::目标位置;
    data->m_sizeType = Data_Particle::SizeType::同步角色大小;
    EXPECT_NE(Create(*data, nullptr, false), nullptr) << "no target to size by: the owner's size";
}

TEST_F(ParticleTest, AnEffectBoundToItsTargetFollowsItUntilItIsDisposed) {
    auto data = Data(Motion::绑定角色, Place::目标位置);
    data->m_duringTime = 1;
    ParticleHandler_Base* effect = Create(*data, target);
    // The unit moves after the effect was created, so the effect can be at (7, 7) only by
    // following it.
    MoveTo(target, {7, 7});
    Frames(1);
    EXPECT_EQ(effect->Position(), (Vec{7, 7}));
    target->m_actorHandler_event->ToRecycle();
    // The recycled unit is moved again to prove that the bond is cut: the effect must stay at (7,
    // 7) and not go to (20, 20).
    MoveTo(target, {20, 20});
    // With the frame before, this makes 61 frames, just over the life of 1 s. A loop normally
    // executes at that point, so the empty list shows that the lost target prevented it.
    Frames(60);
    EXPECT_EQ(effect->Position(), (Vec{7, 7}));
    EXPECT_TRUE(g_runs.empty()) << "no execute for a target that is gone";
    EXPECT_FALSE(effect->Active());
}

// ---- warning areas ----

TEST_F(ParticleTest, AWarningAreaFillsOverItsLifeAndStrikesWhenFull) {
    auto data = Data(Motion::静止, Place::目标位置);
    data->m_particleType = Data_Particle::ParticleType::警戒区域特效;
    data->m_duringTime = 2;
    // The area's object comes from the pool of its shape, not from the m_prefab that Data filled
    // in, as the idle count at the end shows. The test's instantiator puts no handler on that
    // object, so it gets one while the effect is created.
    auto* area = dynamic_cast<Quor::ParticleHandler_WarningRange*>(Create(*data, target));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Transform()->parent(), Quor::GameManager::RootHandler().Trans_Panel_WarningRange());
    EXPECT_EQ(area->Process(), 0);
    Frames(60);
    // 60 frames are 1 s of a life of 2 s, so the fill is a half; the tolerance of 0.02 allows
    // about two frames either way.
    EXPECT_NEAR(area->Process(), 0.5f, 0.02f);
    EXPECT_TRUE(g_runs.empty());
    // 121 frames in all, just past the 2 s at which the area is full. Executing and returning to
    // the pool both happen by then.
    Frames(61);
    ASSERT_EQ(g_runs.size(), 1u);
    EXPECT_EQ(g_runs[0].at, (Vec{40, 0})) << "strikes where it stands";
    EXPECT_FALSE(area->Active());
    EXPECT_EQ(Idle("警戒区域_圆形"), 1);
}

// ---- what the actor layer asks for ----

TEST_F(ParticleTest, AChantsEffectLastsTheChantTimeAndASkillWithoutOneShowsNothing) {
    Quor::ActorToCombatImpl combat;
    // The two skills are held in locals for the whole test because cast keeps just a plain pointer
    // to one of them.
    const auto chanted = package_->Load<Quor::Data_Skill_Common>("chanted");
    const auto silent = package_->Load<Quor::Data_Skill_Common>("silent");
    ExecuteInfo::Info cast{ExecuteInfo::Info::ExecuteType::FromCommonSkill};
    cast.m_data_skill = silent.get();
    // Counting from the number already running keeps the checks independent of effects that the
    // fixture's units may have brought along.
    const int live = Quor::ParticleTicker::Count();
    combat.CreateChantParticle(*owner, target, cast, 1.5f);
    EXPECT_EQ(Quor::ParticleTicker::Count(), live) << "no effect asked for";

    cast.m_data_skill = chanted.get();
    combat.CreateChantParticle(*owner, target, cast, 1.5f);
    EXPECT_EQ(Quor::ParticleTicker::Count(), live + 1);
    // The chant of 1.5 s is 90 frames long, so 88 frames fall just short of its end and the 4
    // after them pass it.
    Frames(88);
    EXPECT_EQ(Quor::ParticleTicker::Count(), live + 1) << "still chanting";
    Frames(4);
    EXPECT_EQ(Quor::ParticleTicker::Count(), live) << "ends with the chant, not after its own 9 s";
    EXPECT_GE(Idle(kMissile), 1);
}

TEST_F(ParticleTest, AnIconEffectAskedForByTheActorLayerShowsOnItsTargetForHalfASecond) {
    Quor::ActorToCombatImpl combat;
    using Kind = Quor::Data::Enum_ParticleType::PrefabParticleType;
    const std::string location = Quor::Data::Enum_ParticleType::GetAssetLocation(Kind::加血);
    combat.CreatePrefabParticle(Kind::加血, *target, info);
    const Quor::Tools::PoolChild* pool = BundlePool::Find(location);
    ASSERT_NE(pool, nullptr);
    // The pool exists and has nothing idle, so its object is in use: this stands for "the effect
    // is showing", as the call returns no handler to ask.
    ASSERT_EQ(pool->IdleCount(), 0);
    Frames(32);
    EXPECT_EQ(Idle(location), 1);
}

// ---- the game's templates ----

TEST_F(ParticleTest, TheGamesEffectTemplatesCarryTheirHandlers) {
    // Drops the test's instantiator so that the pool makes its objects from the real package,
    // which UseDefaultPackage then provides.
    BundlePool::SetInstantiator({});
    UseDefaultPackage();
    using Location = Quor::Data::Enum_ParticleType;
    for (auto shape : {Location::WarningRangeParticleType::圆形, Location::WarningRangeParticleType::扇形,
                       Location::WarningRangeParticleType::矩形}) {
        engine::GameObject* object = BundlePool::Get(Location::GetAssetLocation(shape), false);
        ASSERT_NE(object, nullptr);
        EXPECT_NE(object->GetComponent<Quor::ParticleHandler_WarningRange>(), nullptr);
    }
    // Walks the icon kinds by number, 0 to 10. A kind added after 10 is not checked until this
    // bound is raised.
    for (int kind = 0; kind <= 10; ++kind) {
        const std::string location =
            Location::GetAssetLocation(static_cast<Location::PrefabParticleType>(kind));
        engine::GameObject* object = BundlePool::Get(location, false);
        ASSERT_NE(object, nullptr) << location;
        EXPECT_NE(object->GetComponent<Quor::ParticleHandler_Prefab>(), nullptr) << location;
    }
    for (const char* location : {"特效_飞弹", "特效_爆发"}) {
        engine::GameObject* object = BundlePool::Get(location, false);
        ASSERT_NE(object, nullptr) << location;
        // Asks for the base type, so these two templates may carry whichever kind of handler suits
        // them, unlike the warning areas and icons above.
        EXPECT_NE(object->GetComponent<ParticleHandler_Base>(), nullptr) << location;
    }
}

}  // namespace
