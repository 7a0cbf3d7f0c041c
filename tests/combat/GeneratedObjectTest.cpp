// Generated objects: a custom object's life in contact and timed mode with its events, its ends by count,
// time and owner, activation kinds and flight, its pool's reuse without leftovers, a recycle in the frame it
// was made, and the grappling hook out and back, empty or with a unit, and with its owner's disposal.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_Generater.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "combat/execute/Data_Execute_Base.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/generated/GeneraterHandler_Hook.h"
#include "combat/setup/CombatSetup.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/tools/BundlePool.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Quor::Controller_Base;
using Quor::ExecuteInfo;
using Quor::GeneraterHandler_Custom;
using Hook = Quor::GeneraterHandler_抓钩;
using Team = Quor::ActorHelper::ActorTeam;
using Active = Quor::Data_Generater::ActiveType;
using Json = nlohmann::json;
using Vec = engine::Vector2;

constexpr std::uint8_t kCount = 1, kTime = 2;                              // life kinds
constexpr std::uint8_t kStill = 1, kLine = 4, kOrbit = 8;                  // motion kinds
constexpr int kAppear = 401, kMissed = 402;                                // execute events
// Empty braces give the enum's zero value, so each test that passes kRedHook creates whichever
// special kind holds zero.
constexpr Quor::Data::Enum_ParticleType::GeneraterSpecialType kRedHook{};  // 红色抓钩

// Steps are built from JSON through the type registry and can't be handed the fixture, so they
// reach its `hits` through this pointer. It is set in SetUp and cleared in TearDown; Do() uses it
// without a null check, so no step may run outside that span.
std::vector<std::string>* g_hits = nullptr;

// Writes "<tag> <target>" for every target it is run on.
class TagStep : public Quor::Data_Execute_Base {
  public:
    void Read(engine::JsonReader& r) override {
        Data_Execute_Base::Read(r);
        r.Field("m_tag", m_tag);
    }
    // Only the target matters here. A step "hit" run on unit b writes "hit b", and one run with no
    // target writes "hit -", so a run without a target still shows up in `hits`.
    void Do(Controller_Base&, Controller_Base* target, ExecuteInfo::Info&) const override {
        g_hits->push_back(m_tag + " " + (target != nullptr ? target->gameObject()->name() : "-"));
    }
    std::string m_tag;
};

// The "$type" text has to equal the name that SetUp registers for TagStep, or the step can't be
// created from this JSON.
Json TagJson(const std::string& tag) {
    return {{"$type", "TagStep"}, {"m_searchType", 1}, {"m_inputOwner", false}, {"m_tag", tag}};
}

// The owner "me" (team A) and units of team B with collider bodies, the whole field in the camera's view,
// the effects panel, objects made by hand for the pools "spark" and "红色抓钩", and the steps "hit",
// "grab" and "release" that write to `hits`.
class GeneratedObjectTest : public actortest::ActorTest {
  protected:
    // Order matters: types are registered before the package with the steps is opened, the pool's
    // instantiator and the default package are in place before a test makes an object, and "me"
    // comes after them as the default owner of whatever Make() creates.
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        engine::TypeRegistry::Global().Register<TagStep>("TagStep");
        g_hits = &hits;
        // Each position counts as visible, so no result here depends on where a camera stands,
        // even for objects placed at (-20, -20).
        seams.battle.inCameraView = [](float, float, float) { return true; };
        // Created before Initial() so that the panel is already in the scene when the root handler
        // sets itself up; the template test compares an object's parent with the panel that
        // handler reports.
        engine::GameObject::CreateUI("Panel_Particle", world_->transform());
        {
            engine::LogCapture quiet;  // the test scene has only the world canvas
            Quor::GameManager::RootHandler().Initial();
        }
        // Runs when a pool has no idle object to hand out, so `made` counts real constructions and
        // not reuses. The lambda holds `this`, which is why TearDown has to remove it.
        Quor::Tools::BundlePool::SetInstantiator([this](const std::string& location) {
            ++made;
            engine::GameObject* object = engine::GameObject::CreateUI(location);
            object->AddComponent<engine::CircleCollider2D>(0.5f, true);
            // The pool's location decides the component: "spark" becomes a custom object, and any
            // other location becomes a hook.
            if (location == "spark") {
                object->AddComponent<GeneraterHandler_Custom>();
            } else {
                auto* hook = object->AddComponent<Hook>();
                hook->m_size = {0.25f, 0.25f};
                // Step names, looked up in the package built below. The first list runs on the
                // unit as it is grabbed, the second as it is let go at the owner.
                hook->m_list_data_execute1 = {"grab"};
                hook->m_list_data_execute2 = {"release"};
                hook->m_particleSystem_link = engine::GameObject::CreateUI("Link", object->transform());
            }
            return object;
        });
        // Kept so that TearDown can put it back; the default is a raw pointer and would otherwise
        // dangle once package_ is destroyed with the fixture.
        previousDefault_ = engine::AssetPackage::Default();
        quor::test::PackageBuilder builder;
        for (const char* tag : {"hit", "grab", "release"}) builder.Data(tag, TagJson(tag));
        package_ = builder.Open();
        engine::AssetPackage::SetDefault(package_.get());
        me = Unit("me", {0, 0}, Team::TeamA);
        // Only "me" is journaled, so Events() says nothing about objects made for another owner.
        journal.Listen(*me);
    }
    // The instantiator and the default package refer to this fixture and to its package_, both
    // destroyed soon after this returns, so they are withdrawn first.
    void TearDown() override {
        Quor::Tools::BundlePool::SetInstantiator({});
        engine::AssetPackage::SetDefault(previousDefault_);
        g_hits = nullptr;
        ActorTest::TearDown();
    }

    // An alive unit with a collider body of radius 0.5.
    actortest::TestUnit* Unit(const std::string& name, Vec at, Team team = Team::TeamB) {
        engine::GameObject* object = engine::GameObject::CreateUI(name);
        auto* unit = object->AddComponent<actortest::TestUnit>(Controller_Base::ActorType::Monster, team);
        engine::GameObject* bodyObject = engine::GameObject::CreateUI("Body", object->transform());
        bodyObject->AddComponent<engine::CircleCollider2D>(0.5f, true);
        unit->m_actorBody = bodyObject->AddComponent<Quor::ActorBody>();
        unit->EnsureCreated();
        unit->Active(at);
        unit->m_actorBody->set_Radius(0.5f);
        unit->set_CurrentTeam(team);
        return unit;
    }
    // Object data of size 2 × 1 (radius 1) that runs "hit" on enemies.
    std::shared_ptr<Quor::Data_Generater> Data(bool contact, Active activeType = Active::自动激活) {
        // With m_time_execute at 0.5, hits on one unit fall 30 frames apart at 60 frames a second;
        // the frame counts in the tests are chosen around that period.
        auto data = std::make_shared<Quor::Data_Generater>();
        // Doubles as the pool's location, so this name selects the custom object in the fixture's
        // instantiator.
        data->m_name = "spark";
        data->m_generaterSize = {2, 1};
        data->m_contactExecute = contact;
        data->m_activeType = activeType;
        data->m_time_execute = 0.5f;
        data->m_targetLayer = Quor::PhysicsHelper::ColliderLayer::ToEnemy;
        data->m_container_execute.m_list_execute.emplace_back("hit");
        return data;
    }
    GeneraterHandler_Custom* Make(const std::shared_ptr<Quor::Data_Generater>& data, std::uint8_t lifeType,
                                  float life, Vec at = {3, 0}, std::uint8_t motion = kStill, float speed = 0,
                                  Vec direct = {0, 0}, Controller_Base* owner = nullptr) {
        // `life` fills two arguments, so one number serves as the count for kCount and as the
        // seconds for kTime. The execute period comes from the data, which keeps both descriptions
        // of the object in agreement.
        GeneraterHandler_Custom::CustomInfo p(lifeType, life, life, motion, speed, 2, data->m_time_execute);
        p.m_position = at;
        p.m_direct = direct;
        // Gives null when the owner is not alive, so tests that make objects for a recycled owner
        // must expect that.
        return GeneraterHandler_Custom::Create(owner != nullptr ? *owner : *me, data, p, info);
    }
    int Hits(const std::string& line) const {
        return static_cast<int>(std::count(hits.begin(), hits.end(), line));
    }
    // Picks the owner's execute events whose code begins with 40, in the order raised. "me ex " is
    // six characters long, so "me ex 401" is cut to "401" and read as 401.
    std::vector<int> Events() const {
        std::vector<int> codes;
        for (const std::string& line : journal.lines) {
            if (line.rfind("me ex 40", 0) == 0) codes.push_back(std::stoi(line.substr(6)));
        }
        return codes;
    }
    // The hook puts this ban on its owner while it is out and on the unit it holds, so the tests
    // read it to see whether both have been released.
    static bool Banned(const Controller_Base& unit) {
        return unit.Has_ForceBan(Controller_Base::ForceBanType::抓钩);
    }

    Controller_Base* me = nullptr;
    ExecuteInfo::Info info{ExecuteInfo::Info::ExecuteType::FromCommonSkill};
    std::vector<std::string> hits;
    int made = 0;

  private:
    // Owns the package that serves as the default during a test, and so has to live until TearDown
    // has restored the former one.
    std::unique_ptr<engine::AssetPackage> package_;
    engine::AssetPackage* previousDefault_ = nullptr;
};

// ---- A life in contact and timed mode ----

struct LifeCase {
    std::string name;
    bool contact;
    std::uint8_t lifeType;
    float life;       // executes or seconds
    bool unitInside;  // a unit stands at the object's place
    int frames;       // at 60 per second
    int hits;         // of that unit, all told
    bool live;        // after those frames
    std::vector<int> events;
};
// Lets GoogleTest print the case's name in a failure message rather than the raw bytes of the
// struct.
void PrintTo(const LifeCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already brings in the test base class, so only the parameter interface is added.
class GeneratedLifeTest : public GeneratedObjectTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(GeneratedLifeTest, HitsEndAndEventsFollowTheMode) {
    const LifeCase& c = GetParam();
    // The same point as Make()'s default position, so the unit is inside the object from the
    // start.
    if (c.unitInside) Unit("b", {3, 0});
    GeneraterHandler_Custom* object = Make(Data(c.contact), c.lifeType, c.life);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(Events(), std::vector<int>{kAppear}) << "raised as it is made";
    Frames(c.frames);
    EXPECT_EQ(Hits("hit b"), c.hits);
    EXPECT_EQ(object->Live(), c.live);
    EXPECT_EQ(Events(), c.events);
    // The owner's count has to follow the object's end, or the owner would go on holding an object
    // that is back in its pool.
    EXPECT_EQ(me->Generater_Count(), c.live ? 1 : 0);
}

// Frame counts sit well between two due times, so rounding can't shift a hit across the check. 46
// frames are 0.77 s: contact mode has hit near 0 and 0.5 s, giving 2. 76 frames are 1.27 s:
// contact mode adds the hit near 1 s for 3, while timed mode has 0.5 and 1 s for 2. Three timed
// hits are done at 1.5 s, before frame 100 at 1.67 s.
INSTANTIATE_TEST_SUITE_P(
    Modes, GeneratedLifeTest,
    ::testing::Values(
        // In contact mode a unit inside is hit on the first tick after it enters, then every 0.5 s.
        LifeCase{"ContactHitsAtOnceThenEveryExecuteTime", true, kTime, 2, true, 46, 2, true, {kAppear}},
        LifeCase{"ContactThirdHitAfterASecond", true, kTime, 2, true, 76, 3, true, {kAppear}},
        // In timed mode the first hit comes one execute time after activation.
        LifeCase{"TimedFirstHitAfterOneExecuteTime", false, kTime, 2, true, 16, 0, true, {kAppear}},
        LifeCase{"TimedSecondHitAfterASecond", false, kTime, 2, true, 76, 2, true, {kAppear}},
        LifeCase{"TimedCountOfThreeEndsAfterTheThird", false, kCount, 3, true, 100, 3, false, {kAppear}},
        LifeCase{"ContactCountOfTwoEndsAfterTheSecond", true, kCount, 2, true, 100, 2, false, {kAppear}},
        LifeCase{"ContactMissEndsWithEvent402", true, kTime, 1, false, 70, 0, false, {kAppear, kMissed}},
        LifeCase{"TimedMissRaisesNothing", false, kTime, 1, false, 70, 0, false, {kAppear}},
        LifeCase{"TimeEndsAContactObjectThatHit", true, kTime, 1, true, 70, 2, false, {kAppear}}),
    quor::test::ByName());

// The whole test takes 25 frames, or 0.42 s, which is less than one execute period. A second hit
// on b can therefore come only from its return, not from its first timer running out.
TEST_F(GeneratedObjectTest, AContactObjectHitsAReturningUnitAtOnceAndEachUnitOnItsOwnTimer) {
    actortest::TestUnit* b = Unit("b", {3, 0});
    GeneraterHandler_Custom* object = Make(Data(true), kTime, 5);
    Frames(16);
    Unit("c", {3, 0.5f});
    Frames(3);
    EXPECT_EQ(Hits("hit b"), 1);
    EXPECT_EQ(Hits("hit c"), 1) << "its own timer starts at its entry";
    ASSERT_EQ(object->InRange().size(), 2u);

    // Moved far outside and given a few frames, so that the exit is noticed and b drops out of the
    // list before it comes back.
    b->RootTransform()->set_anchoredPosition({20, 0});
    Frames(3);
    EXPECT_EQ(object->InRange().size(), 1u) << "left";
    b->RootTransform()->set_anchoredPosition({3, 0});
    Frames(3);
    EXPECT_EQ(Hits("hit b"), 2) << "hit again at once on its return";
    EXPECT_EQ(Hits("hit c"), 1);
}

// The checks bracket the delay: not active after 4 frames (0.067 s), active after 8 (0.133 s). The
// end is bracketed in the same way, between 123 frames (2.05 s) and 129 (2.15 s), which is the 2 s
// life plus that delay.
TEST_F(GeneratedObjectTest, ADelayedObjectActivatesAfterItsDelayAndLivesItsTimePlusTheDelay) {
    Unit("b", {3, 0});
    GeneraterHandler_Custom* object = Make(Data(true, Active::延迟激活), kTime, 2);
    Frames(4);
    EXPECT_FALSE(object->Active());
    EXPECT_FALSE(object->GetComponent<engine::CircleCollider2D>()->enabled()) << "the collider waits too";
    Frames(4);
    EXPECT_TRUE(object->Active());
    Frames(2);
    EXPECT_EQ(Hits("hit b"), 1);
    Frames(113);  // 2.05 s
    EXPECT_TRUE(object->Live());
    Frames(6);  // 2.15 s
    EXPECT_FALSE(object->Live());
}

TEST_F(GeneratedObjectTest, AContactActivatedObjectSkipsItsFirstContactButHitsLaterOnes) {
    Unit("first", {3, 0});
    GeneraterHandler_Custom* object = Make(Data(true, Active::接触目标后激活), kTime, 1);
    // Until something touches it the object holds the maximum life in place of its own 1 s, so
    // waiting does not use up the life it was given.
    EXPECT_FLOAT_EQ(object->LifeTimer(), Quor::Data_Generater::LIFE_TIME_MAX);
    Frames(3);
    EXPECT_TRUE(object->Active());
    // Three frames have passed, but only two ticks have come off the 1 s life, since it starts
    // with the contact: 1 - 2/60 is about 0.967.
    EXPECT_NEAR(object->LifeTimer(), 1 - 2 / 60.0f, 1e-5f) << "its own life from the first contact";
    // Overlaps the object that is now awake, so it enters as a new contact while "first" is still
    // standing inside.
    Unit("later", {3, 0.5f});
    Frames(10);
    EXPECT_EQ(Hits("hit first"), 0) << "the contact that woke it is not in its list";
    EXPECT_EQ(Hits("hit later"), 1);
}

TEST_F(GeneratedObjectTest, AStraightObjectFliesItsSpeedAlongItsDirectionAndAStillOneStays) {
    // Speed 10 for 60 frames, one second, should carry it 10 units up and none sideways. The still
    // object gets the same speed, which shows that its motion kind ignores it.
    GeneraterHandler_Custom* flyer = Make(Data(true), kTime, 5, {0, 0}, kLine, 10, Vec(0, 1));
    GeneraterHandler_Custom* still = Make(Data(true), kTime, 5, {3, 3}, kStill, 10, Vec(1, 0));
    // Placed at x = 3 with radius 1 and direction (1, 0), it stands at 3 + 1 = 4.
    EXPECT_NEAR(still->Position().x, 4, 1e-5f) << "set off from its point by its radius along its direction";
    const Vec start = flyer->Position();
    EXPECT_NEAR(start.y, 0.5f, 1e-5f) << "starts at the owner's edge";
    Frames(60);
    EXPECT_NEAR(flyer->Position().y - start.y, 10, 1e-3f);
    EXPECT_NEAR(flyer->Position().x, 0, 1e-4f);
    EXPECT_NEAR(still->Position().x, 4, 1e-5f);
    EXPECT_NEAR(still->Position().y, 3, 1e-5f);
}

// ---- Owners and pools ----

TEST_F(GeneratedObjectTest, DisposingTheOwnerRecyclesItsObjectsAndTheHookWithoutEvent402) {
    actortest::TestUnit* b = Unit("b", {0, 6});
    // Far from any unit, so it has hit nobody; had its time run out it would raise 402, which
    // makes it the object that could break the check on events below.
    GeneraterHandler_Custom* contact = Make(Data(true), kTime, 5, {9, 9});
    GeneraterHandler_Custom* orb = Make(Data(false), kTime, 5, {0, 0}, kOrbit, 1);
    GeneraterHandler_Custom* waiting = Make(Data(true, Active::延迟激活), kTime, 5);
    auto* hook = dynamic_cast<Hook*>(Quor::GeneraterHandler_Special::Create(kRedHook, *me, {0, 20}, info));
    ASSERT_NE(hook, nullptr);
    Frames(35);
    ASSERT_EQ(hook->Target(), b);
    // Four things were made, but the count covers the three custom objects and not the hook.
    EXPECT_EQ(me->Generater_Count(), 3);
    EXPECT_EQ(me->m_actorHandler_generater->Get_SurroundGroup(2, 1)->Count(), 1);
    // Drops the 401 events raised as the objects were made, so the later check sees only what the
    // disposal raises.
    journal.lines.clear();

    me->m_actorHandler_event->ToRecycle();
    for (auto* object : {contact, orb, waiting}) {
        EXPECT_FALSE(object->Live());
        EXPECT_FALSE(object->gameObject()->activeSelf()) << "idle in its pool";
        EXPECT_EQ(object->Owner(), nullptr);
    }
    EXPECT_FALSE(hook->Live());
    EXPECT_FALSE(Banned(*b)) << "the hooked unit is let go";
    EXPECT_EQ(Hits("release b"), 0) << "an owner out of play runs no steps";
    EXPECT_TRUE(Events().empty()) << "no 402 on an owner that has left";
    EXPECT_EQ(actorSeams.battle.liveGeneraters.size(), 0u);
    // All three objects went back to the one pool to be used again, none was destroyed or left
    // out.
    EXPECT_EQ(Quor::Tools::BundlePool::Find("spark")->IdleCount(), 3);
}

TEST_F(GeneratedObjectTest, AReusedObjectCarriesNothingOfItsFormerLifeOrOwner) {
    Unit("b", {3, 0});
    // A count of 99 can't be reached here, so the object is still alive with two hits and a unit
    // in its list when its owner goes. Those are the leftovers the second life is checked for.
    GeneraterHandler_Custom* first = Make(Data(true), kCount, 99);
    Frames(40);
    ASSERT_EQ(Hits("hit b"), 2);
    ASSERT_EQ(first->InRange().size(), 1u);
    me->m_actorHandler_event->ToRecycle();

    actortest::TestUnit* other = Unit("other", {-5, -5}, Team::TeamA);
    hits.clear();
    // Differs from the first life in mode, life kind, place and owner, and stands far from b, so
    // whatever survives from before would show as a wrong value or an unexpected hit.
    GeneraterHandler_Custom* second = Make(Data(false), kTime, 3, {-20, -20}, kStill, 0, {0, 0}, other);
    EXPECT_EQ(second, first) << "the pool hands the same object out again";
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(second->InRange().empty());
    EXPECT_EQ(second->ContactTotalCount(), 0);
    EXPECT_EQ(second->Owner(), other);
    EXPECT_FLOAT_EQ(second->LifeTimer(), 3);

    // If the object were still registered with its former owner, both owners would tick it, and 60
    // frames would take 2 s off the 3 s life, leaving 1 where 2 is expected.
    me->Active({0, 0});  // the former owner's next life
    Frames(60);
    EXPECT_NEAR(second->LifeTimer(), 2, 1e-4f) << "ticked by its new owner alone, once a frame";
    EXPECT_TRUE(hits.empty());
    other->m_actorHandler_event->ToRecycle();
    EXPECT_FALSE(second->Live());
}

TEST_F(GeneratedObjectTest, AnObjectRecycledInTheFrameItWasMadeStaysInItsPool) {
    // The object is made but not yet shown, and no frame runs before its owner is recycled, so the
    // activation is still pending at that moment.
    GeneraterHandler_Custom* object = Make(Data(true, Active::接触目标后激活), kTime, 1);
    EXPECT_FALSE(object->gameObject()->activeSelf()) << "shown from the next frame";
    me->m_actorHandler_event->ToRecycle();
    Frames(3);
    EXPECT_FALSE(object->Live());
    EXPECT_FALSE(object->gameObject()->activeSelf()) << "its pending activation was dropped";
    EXPECT_EQ(Quor::Tools::BundlePool::Find("spark")->IdleCount(), 1);
    // Recycling twice must not put the object in the pool twice, or two later owners could be
    // handed the same one.
    object->OnRecycle();
    EXPECT_EQ(Quor::Tools::BundlePool::Find("spark")->IdleCount(), 1) << "a second recycle does nothing";

    EXPECT_EQ(Make(Data(true), kTime, 1), nullptr) << "an owner that is not alive makes none";
    EXPECT_EQ(Quor::GeneraterHandler_Special::Create(kRedHook, *me, {0, 9}, info), nullptr);
}

// ---- The grappling hook ----

TEST_F(GeneratedObjectTest, AHookTurnsBackAtItsLongestRopeAndComesHomeEmpty) {
    // Aimed 20 units away, beyond the rope's 8, with no unit in the path, so only the length limit
    // can turn it back.
    auto* hook = dynamic_cast<Hook*>(Quor::GeneraterHandler_Special::Create(kRedHook, *me, {0, 20}, info));
    ASSERT_NE(hook, nullptr);
    EXPECT_TRUE(Banned(*me));
    EXPECT_NEAR(hook->StartPosition().y, 0.5f, 1e-5f);
    float farthest = 0;
    int frames = 0;
    // The frame limit, 5 s, turns a hook that never comes home into a failed check instead of an
    // endless loop.
    while (hook->Live() && frames < 300) {
        Frames(1);
        ++frames;
        farthest = std::max(farthest, hook->Position().y - hook->StartPosition().y);
    }
    // The position is read once a frame, so the farthest reading can differ from the limit of 8 by
    // part of a frame's movement; the tolerance leaves room for that.
    EXPECT_NEAR(farthest, 8, 0.21f);
    EXPECT_FALSE(hook->Live()) << "home";
    EXPECT_FALSE(Banned(*me));
    EXPECT_TRUE(hits.empty());
}

TEST_F(GeneratedObjectTest, AHookDragsTheUnitItGrabsAndLetsItGoAtTheOwner) {
    // Well within the rope's 8 units and on the line to the aim point, so the hook meets it before
    // turning back for length.
    actortest::TestUnit* b = Unit("b", {0, 5});
    auto* hook = dynamic_cast<Hook*>(Quor::GeneraterHandler_Special::Create(kRedHook, *me, {0, 20}, info));
    int frames = 0;
    while (hook->Target() == nullptr && frames < 60) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(hook->Target(), b);
    EXPECT_EQ(hits, std::vector<std::string>{"grab b"});
    EXPECT_TRUE(Banned(*b));
    // Goes on with the counter from the first loop, so the flight out and the way back share the
    // limit of 300 frames.
    while (hook->Live() && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(hook->Live());
    // The two bodies touch at the end: the owner's radius 0.5 plus the unit's 0.5 puts b at y = 1.
    EXPECT_NEAR(b->Position().y, 1, 1e-3f) << "dragged to the owner's edge";
    EXPECT_EQ(hits, (std::vector<std::string>{"grab b", "release b"}));
    EXPECT_FALSE(Banned(*b));
    EXPECT_FALSE(Banned(*me));
}

TEST_F(GeneratedObjectTest, AHookComesBackEmptyFromAnInvincibleUnitAndEndsWithAHookedUnitsDisposal) {
    actortest::TestUnit* guarded = Unit("guarded", {0, 4});
    // Added before the throw, so the hook meets a unit that already can't be taken: it must turn
    // back without a target, a ban on the unit or a "grab" step.
    guarded->m_actorHandler_state->AddKeyword(Quor::Enum_State::KeywordType::无敌);
    auto* hook = dynamic_cast<Hook*>(Quor::GeneraterHandler_Special::Create(kRedHook, *me, {0, 20}, info));
    Frames(30);
    EXPECT_FALSE(hook->GoForward());
    EXPECT_EQ(hook->Target(), nullptr);
    EXPECT_FALSE(Banned(*guarded));
    Frames(60);
    EXPECT_FALSE(hook->Live());
    EXPECT_TRUE(hits.empty());

    // Stands on the x axis because the invincible unit is still at (0, 4); a second throw upwards
    // would meet that one first.
    actortest::TestUnit* b = Unit("b", {6, 0});
    hook = dynamic_cast<Hook*>(Quor::GeneraterHandler_Special::Create(kRedHook, *me, {20, 0}, info));
    Frames(30);
    ASSERT_EQ(hook->Target(), b);
    // Disposes of the held unit, not of the owner, so the hook has to end from the other side and
    // still lift the owner's ban.
    b->m_actorHandler_event->ToRecycle();
    EXPECT_FALSE(hook->Live()) << "ends with the unit it holds";
    EXPECT_FALSE(Banned(*me));
    EXPECT_EQ(hits, std::vector<std::string>{"grab b"}) << "a unit that has left hears no release";
}

// ---- The package's templates ----

TEST_F(GeneratedObjectTest, ThePackagesTemplatesMakeAWorkingObjectAndBothHooks) {
    // With the fixture's instantiator gone, pools build their objects from the package's own
    // templates, which is what this test is about.
    Quor::Tools::BundlePool::SetInstantiator({});
    UseDefaultPackage();
    auto data = Data(true);
    data->m_name = "火球";
    // The "hit" step was built into the fixture's own package, so the list is emptied before the
    // data is used with the default one.
    data->m_container_execute.m_list_execute.clear();
    GeneraterHandler_Custom* orb = Make(data, kTime, 1);
    ASSERT_NE(orb, nullptr);
    EXPECT_EQ(orb->gameObject()->transform()->parent(),
              Quor::GameManager::RootHandler().Trans_Panel_Particle());
    for (auto type : {Quor::Data::Enum_ParticleType::GeneraterSpecialType::红色抓钩,
                      Quor::Data::Enum_ParticleType::GeneraterSpecialType::紫色抓钩}) {
        auto* hook = dynamic_cast<Hook*>(Quor::GeneraterHandler_Special::Create(type, *me, {0, 20}, info));
        ASSERT_NE(hook, nullptr);
        EXPECT_NE(hook->m_particleSystem_link.get(), nullptr) << "the rope";
        EXPECT_FLOAT_EQ(hook->m_maxDistance, 8);
        Frames(10);
        // The link's y scale follows the distance from the start point less 0.2: a hook 3 units
        // out gives 2.8.
        EXPECT_NEAR(hook->m_particleSystem_link->transform()->localScale().y,
                    (hook->Position() - hook->StartPosition()).magnitude() - 0.2f, 1e-4f)
            << "stretched over the rope's length at the tick";
        // Ends this hook by hand, as it may still be flying after 10 frames, so the next kind
        // starts with none out for the same owner.
        hook->OnRecycle();
    }
}

}  // namespace
