// Particle systems: emission over time and distance, bursts, lifetimes, stopping, prewarm, start
// delay, deactivation and repeatability, advanced by the engine's frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using namespace engine;

// Steps particle systems through engine frames and compares particle counts, clocks and values
// with figures worked out from rate, time and lifetime. MakeSystem returns a stopped, empty
// system; a test adjusts its modules, calls Play, then advances with Seconds or Frames. Frames
// have a fixed length, so most counts can be compared exactly, and checks around a burst, a death
// or a delay lie a few frames to either side of it. The long default lifetime keeps deaths out of
// tests that count emission, and Emit adds particles by hand where the rate is zero.
class ParticleSystemTest : public quor::test::EngineTest {
  protected:
    // A system that emits `rate` particles a second of a long life, from one point, not yet playing.
    ParticleSystem* MakeSystem(float rate = 10, float lifetime = 100) {
        GameObject* go = GameObject::Create("Effect");
        auto* ps = go->AddComponent<ParticleSystem>();
        // Adding the component to an active object starts it, so it is stopped and emptied before
        // the settings below are made.
        ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->main.startLifetime = lifetime;
        ps->main.startSpeed = 0;
        ps->emission.rateOverTime = rate;
        ps->shape.enabled = false;
        return ps;
    }
    // Frames lasting `seconds` in total (the fixture's step is 1/60 s).
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

// ---- Emission ----

struct RateCase {
    // Becomes part of the test's name, so it has to be unique and made of characters GoogleTest
    // accepts.
    const char* name;
    float rate;
    float seconds;
    // Rate times seconds; nothing dies within the run, so the live count equals the number
    // emitted.
    int expected;
};
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class EmissionRateTest : public ParticleSystemTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(EmissionRateTest, EmitsRateTimesElapsedTime) {
    const RateCase& c = GetParam();
    ParticleSystem* ps = MakeSystem(c.rate);
    ps->Play();
    Seconds(c.seconds);
    EXPECT_EQ(ps->particleCount(), c.expected);
}

// The rates make fractions per frame matter: 150 a second is 2.5 a frame, and 3 a second is one
// every 20 frames. Rounding in each frame instead of carrying the remainder would miss both
// totals.
INSTANTIATE_TEST_SUITE_P(Rates, EmissionRateTest,
                         ::testing::Values(RateCase{"TenPerSecondForOneSecond", 10, 1, 10},
                                           RateCase{"TenPerSecondForHalfASecond", 10, 0.5f, 5},
                                           RateCase{"ThreePerSecondForTwoSeconds", 3, 2, 6},
                                           RateCase{"FasterThanTheFrameRate", 150, 1, 150},
                                           RateCase{"ZeroRate", 0, 1, 0}),
                         quor::test::ByName());

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimeAndRepeatForTheirCycles) {
    ParticleSystem* ps = MakeSystem(0);
    // Longer than the whole test, so the looping system does not reach its burst a second time.
    ps->main.duration = 10;
    ps->emission.bursts = {{0.5f, 4, 3, 0.25f}};  // 4 at 0.5 s, 0.75 s and 1 s
    ps->Play();
    Seconds(0.45f);
    EXPECT_EQ(ps->particleCount(), 0);
    // The checks fall at 0.45 s, 0.55 s, 0.8 s and 1.8 s, between the bursts and well after the
    // last one.
    Seconds(0.1f);
    EXPECT_EQ(ps->particleCount(), 4);
    Seconds(0.25f);
    EXPECT_EQ(ps->particleCount(), 8);
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), 12) << "three cycles only";
}

TEST_F(ParticleSystemTest, ABurstRepeatsInEveryLoop) {
    ParticleSystem* ps = MakeSystem(0);
    ps->main.duration = 1;
    ps->emission.bursts = {{0, 5, 1, 0.01f}};
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 5) << "a burst at 0 fires on the first frame";
    // The extra first frame puts this check at 61 frames, just past the start of the second loop
    // at 1 s, and the next one just past the third at 2 s.
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), 10);
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), 15);
}

TEST_F(ParticleSystemTest, RateOverDistanceCountsTheEmittersMovementInItsParentsUnits) {
    GameObject* parent = GameObject::Create("Panel");
    parent->transform()->set_localScale({2, 2, 1});  // world distances are twice the parent's units
    ParticleSystem* ps = MakeSystem(0);
    ps->transform()->SetParent(parent->transform(), false);
    ps->emission.set_rateOverDistanceMultiplier(2);  // 2 per unit
    ps->Play();
    // Frames at rest come first, so that moving under the parent is shown not to count as
    // distance.
    Frames(2);
    EXPECT_EQ(ps->particleCount(), 0) << "standing still emits nothing";
    for (int i = 0; i < 10; ++i) {
        // Each step is 0.5 units in the parent's space and yields one particle. Measured in world
        // units the steps would be twice as long and the total 20.
        ps->transform()->set_localPosition({static_cast<float>(i + 1) * 0.5f, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(ps->particleCount(), 10) << "5 units moved at 2 particles per unit";
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
    ParticleSystem* ps = MakeSystem(600);
    // The rate would give 600 in a second. None dies in that time, so the count stays at the cap
    // once it is reached.
    ps->main.maxParticles = 25;
    ps->Play();
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), 25);
}

// ---- Lifetimes and playback ----

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = MakeSystem(0, 0.5f);
    ps->Play();
    ps->Emit(3);
    // Checks at 0.45 s and 0.55 s enclose the lifetime of 0.5 s.
    Seconds(0.45f);
    EXPECT_EQ(ps->particleCount(), 3);
    Seconds(0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SteadyRateWithFixedLifetimeHoldsRateTimesLifetime) {
    ParticleSystem* ps = MakeSystem(20, 0.5f);
    ps->Play();
    Seconds(2);
    // 20 a second times 0.5 s is 10. The tolerance of one allows for a birth and a death falling
    // in neighbouring frames.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesLiveOutTheirLives) {
    ParticleSystem* ps = MakeSystem(10, 1);
    ps->Play();
    Seconds(0.5f);
    ASSERT_EQ(ps->particleCount(), 5);
    ps->Stop();
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());
    // At 0.8 s even the oldest particle is under its lifetime of 1 s. At 1.8 s the youngest, born
    // by 0.5 s, is past it.
    Seconds(0.3f);
    EXPECT_EQ(ps->particleCount(), 5) << "no new particles, old ones still alive";
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, StopEmittingAndClearRemovesEveryParticleAtOnce) {
    ParticleSystem* ps = MakeSystem(10, 1);
    ps->Play();
    Seconds(0.5f);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    // Read before any frame runs, so Stop itself must remove the particles. The later check shows
    // that emission has ended too.
    EXPECT_EQ(ps->particleCount(), 0);
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopWithChildrenReachesChildSystemsOnlyWhenAsked) {
    ParticleSystem* parent = MakeSystem(10);
    ParticleSystem* child = MakeSystem(10);
    child->transform()->SetParent(parent->transform(), false);
    parent->Play();
    EXPECT_TRUE(child->isPlaying()) << "Play with children starts the child too";
    Seconds(0.5f);
    // Passing false leaves the child alone, so it keeps its 0.5 s times 10 particles until the
    // second Stop includes children.
    parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 5);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(child->isStopped());
}

TEST_F(ParticleSystemTest, ClearKeepsPlaying) {
    ParticleSystem* ps = MakeSystem(10);
    ps->Play();
    Seconds(0.5f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ParticleSystem* ps = MakeSystem(10, 1);
    ps->Play();
    Seconds(0.5f);
    ps->Pause();
    // Twice the lifetime, so particles that went on ageing would all be gone.
    Seconds(2);
    EXPECT_EQ(ps->particleCount(), 5) << "neither emitting nor ageing";
    EXPECT_NEAR(ps->time(), 0.5f, 1e-3f);
    ps->Play();
    // The system has now played for 1 s in all and its oldest particle is younger than that, so
    // both halves of the emission are still alive.
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, StartDelayHoldsBackTheFirstParticles) {
    ParticleSystem* ps = MakeSystem(10);
    ps->main.startDelay = 1;
    ps->Play();
    Seconds(0.9f);
    EXPECT_EQ(ps->particleCount(), 0);
    // A system waiting out its delay counts as playing but not as emitting.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // Total time is 1.45 s, of which 0.45 s follows the delay: 4.5 particles, and the unfinished
    // one does not count.
    Seconds(0.55f);
    EXPECT_EQ(ps->particleCount(), 4) << "0.45 s of emission";
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationThenStopsWhenEmpty) {
    ParticleSystem* ps = MakeSystem(10, 0.5f);
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->Play();
    // Emission ended at 1 s, but particles born after about 0.7 s still live. By 1.7 s, the next
    // check, the last of them has passed its lifetime, and the system stops by itself.
    Seconds(1.2f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "its last particles are still alive";
    int left = ps->particleCount();
    EXPECT_GT(left, 0);
    EXPECT_LE(left, 5);
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ALoopingSystemStartsAgainAfterItsDuration) {
    ParticleSystem* ps = MakeSystem(10);
    ps->main.duration = 1;
    ps->Play();
    Seconds(2.5f);
    EXPECT_EQ(ps->particleCount(), 25);
    // time() starts over with each loop, so 2.5 s reads as 0.5, while totalTime() keeps adding up.
    EXPECT_NEAR(ps->time(), 0.5f, 1e-3f);
    EXPECT_NEAR(ps->totalTime(), 2.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, PrewarmFillsALoopingSystemAsIfItHadRunALoop) {
    ParticleSystem* ps = MakeSystem(10, 2);
    ps->main.duration = 2;
    ps->main.prewarm = true;
    ps->main.startDelay = 5;  // prewarmed systems skip the delay
    ps->Play();
    // No frame has run yet: Play itself simulates the loop, 2 s at 10 a second. The tolerance
    // covers the first particle, which is at the end of its life.
    EXPECT_NEAR(ps->particleCount(), 20, 1) << "two seconds' worth at once";
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_FLOAT_EQ(ps->time(), 0);

    ParticleSystem* once = MakeSystem(10, 2);
    once->main.loop = false;
    once->main.prewarm = true;
    once->Play();
    EXPECT_EQ(once->particleCount(), 0) << "prewarm applies to looping systems only";
}

TEST_F(ParticleSystemTest, ChangingDurationAndDelayAfterStopAndClearTakesEffectOnPlay) {
    // The halo's pulse: stop and clear, new duration and delay, play again.
    ParticleSystem* ps = MakeSystem(0, 0.2f);
    ps->emission.bursts = {{0, 1, 1, 0.01f}};
    ps->Play();
    // Outlasts the lifetime of 0.2 s, so the first pulse is over before the restart.
    Seconds(0.5f);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->main.duration = 2;
    ps->main.startDelay = 2;
    ps->Play();
    Seconds(1.9f);
    EXPECT_EQ(ps->particleCount(), 0);
    Seconds(0.15f);
    EXPECT_EQ(ps->particleCount(), 1) << "the pulse comes after the 2 s delay";
    // Now at 4.05 s after Play. The pulse from 2 s is long dead, so this one particle is new, and
    // the delay held back only the first loop.
    Seconds(2);
    EXPECT_EQ(ps->particleCount(), 1) << "and again one duration later";
}

TEST_F(ParticleSystemTest, SimulateFastForwardsAndPauses) {
    ParticleSystem* ps = MakeSystem(10);
    ps->Simulate(1.5f);
    EXPECT_EQ(ps->particleCount(), 15);
    // Simulate leaves the system paused, so the following second of frames adds nothing.
    EXPECT_TRUE(ps->isPaused());
    Seconds(1);
    EXPECT_EQ(ps->particleCount(), 15);
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunAtTimeScaleZero) {
    ParticleSystem* scaled = MakeSystem(10);
    ParticleSystem* unscaled = MakeSystem(10);
    unscaled->main.useUnscaledTime = true;
    scaled->Play();
    unscaled->Play();
    Time::set_timeScale(0);
    Seconds(1);
    // The time scale is global, so it is put back before anything else runs.
    Time::set_timeScale(1);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 10);
}

// ---- Motion and values ----

TEST_F(ParticleSystemTest, ParticlesMoveAtTheirStartSpeedAlongTheShape) {
    ParticleSystem* ps = MakeSystem(0, 10);
    ps->main.startSpeed = 3;
    ps->shape.enabled = true;
    ps->shape.shapeType = ParticleSystemShapeType::Edge;
    // A zero radius shrinks the edge to a point, so the particle starts at the origin and only its
    // direction comes from the shape.
    ps->shape.radius = 0;
    ps->Play();
    ps->Emit(1);
    Seconds(1);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_NEAR(ps->particles()[0].position.x, 0, 1e-4f);
    EXPECT_NEAR(ps->particles()[0].position.y, 3, 1e-3f) << "straight up, 3 units in 1 s";
}

TEST_F(ParticleSystemTest, CircleShapeStartsParticlesOnItsRimFlyingOutwards) {
    ParticleSystem* ps = MakeSystem(0, 10);
    ps->main.startSpeed = 1;
    ps->shape.enabled = true;
    ps->shape.shapeType = ParticleSystemShapeType::Circle;
    ps->shape.radius = 2;
    ps->shape.radiusThickness = 0;
    ps->Play();
    ps->Emit(20);
    // No frame has run since Emit, so these are the starting positions. A dot product of 1 between
    // unit vectors means the velocity points straight away from the centre.
    for (const auto& p : ps->particles()) {
        EXPECT_NEAR(p.position.magnitude(), 2, 1e-4f);
        EXPECT_NEAR(Vector2::Dot(p.position.normalized(), p.velocity.normalized()), 1, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSystem* local = MakeSystem(0, 10);
    ParticleSystem* world = MakeSystem(0, 10);
    world->main.simulationSpace = ParticleSystemSimulationSpace::World;
    local->Play();
    world->Play();
    local->Emit(1);
    world->Emit(1);
    local->transform()->set_localPosition({5, 0, 0});
    world->transform()->set_localPosition({5, 0, 0});
    Frames(1);
    // Positions are kept in the simulation space: 0 here means at the object, which now stands at
    // 5, whereas 0 below means the spot where the particle was born.
    EXPECT_NEAR(local->particles()[0].position.x, 0, 1e-4f) << "local particles move with the object";
    EXPECT_NEAR(world->particles()[0].position.x, 0, 1e-4f) << "world particles stay at world 0";
    world->Emit(1);
    EXPECT_NEAR(world->particles()[1].position.x, 5, 1e-4f);
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirLifetimeCurves) {
    ParticleSystem* ps = MakeSystem(0, 2);
    ps->main.startSize = 4;
    ps->main.startColor = Color{1, 0, 0, 1};
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::TwoColors(Color::white(), Color{1, 1, 1, 0});
    ps->Play();
    ps->Emit(1);
    Seconds(1);
    const auto& p = ps->particles().at(0);
    // Halfway through its life the size factor is 0.5, so 4 becomes 2, and alpha is half way from
    // 1 to 0. One frame is 1/120 of this life, a size change of about 0.033, which the tolerance
    // covers.
    EXPECT_NEAR(ps->CurrentSize(p), 2, 0.05f);
    Color c = ps->CurrentColor(p);
    // The gradient multiplies the start colour, so white leaves the red as it is.
    EXPECT_NEAR(c.r, 1, 1e-4f);
    EXPECT_NEAR(c.g, 0, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, RandomBetweenTwoConstantsStaysInsideTheRange) {
    ParticleSystem* ps = MakeSystem(0);
    ps->main.startSize = MinMaxCurve(2, 3);
    ps->main.startLifetime = MinMaxCurve(1, 4);
    ps->Play();
    ps->Emit(200);
    // Both start outside the range of 2 to 3, so the first particle replaces them.
    float lo = 10, hi = 0;
    for (const auto& p : ps->particles()) {
        EXPECT_GE(p.startSize, 2);
        EXPECT_LE(p.startSize, 3);
        EXPECT_GE(p.startLifetime, 1);
        EXPECT_LE(p.startLifetime, 4);
        lo = std::min(lo, p.startSize);
        hi = std::max(hi, p.startSize);
    }
    EXPECT_GT(hi - lo, 0.5f) << "values spread over the range";
}

// ---- Repeatability and life cycle ----

std::vector<Vector2> RunSeeded(uint32_t engineSeed) {
    EngineOptions o;
    o.randomSeed = engineSeed;
    // Lives only inside this function, so one run's engine is gone before the next begins.
    // Positions are copied out because the particles go with it.
    Engine engine(o);
    auto* ps = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
    ps->main.startSpeed = MinMaxCurve(1, 5);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play();
    for (int i = 0; i < 30; ++i) engine.Frame();
    std::vector<Vector2> out;
    for (const auto& p : ps->particles()) out.push_back(p.position);
    return out;
}

TEST(ParticleSystemRepeatability, TheSameEngineSeedGivesTheSameParticles) {
    auto a = RunSeeded(42), b = RunSeeded(42), c = RunSeeded(43);
    // Two empty runs would compare equal and prove nothing.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, AFixedRandomSeedRepeatsEveryRun) {
    ParticleSystem* ps = MakeSystem(0, 10);
    ps->useAutoRandomSeed = false;
    ps->randomSeed = 99;
    ps->main.startSize = MinMaxCurve(0, 1);
    ps->Play();
    ps->Emit(5);
    std::vector<float> first;
    for (const auto& p : ps->particles()) first.push_back(p.startSize);
    // Clearing and playing again restarts the random sequence from the fixed seed. Without that
    // the second five sizes would continue the sequence and differ.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play();
    ps->Emit(5);
    std::vector<float> second;
    for (const auto& p : ps->particles()) second.push_back(p.startSize);
    EXPECT_EQ(first, second);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsOnActivationAndDeactivationClears) {
    GameObject* go = GameObject::Create("Pooled");
    // Inactive first, so that adding the component does not start it and the settings are in place
    // when activation does. MakeSystem works on an active object and would not show this.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.startLifetime = 10;
    ps->emission.rateOverTime = 10;
    EXPECT_FALSE(ps->isPlaying()) << "nothing runs on an inactive object";
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_NE(go->GetComponent<ParticleSystemRenderer>(), nullptr) << "a renderer comes with the system";
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    go->SetActive(true);
    Seconds(0.5f);
    // Particles or emission time kept from the first run would raise the count above 5.
    EXPECT_EQ(ps->particleCount(), 5) << "a fresh run";
}

TEST_F(ParticleSystemTest, ADestroyedSystemStopsBeingAdvanced) {
    ParticleSystem* ps = MakeSystem(10);
    ps->Play();
    Frames(3);
    GameObject::Destroy(ps->gameObject());
    Frames(3);  // would touch freed memory if it were still registered
    SUCCEED();
}

}  // namespace
