// The motion, particle and generate steps: pull and knock-back lengths and directions, the fans of
// generated objects, the gates of forced movement (bans, dead or missing targets, the grappling hook and
// its dodge word), dash transfers, full-distance dashes, and what a generate run counts and raises.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_GeneraterTransfer.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/statistics/AnalysisHandler.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/generated/GeneraterHandler_Hook.h"
#include "combat/particles/ParticleHandler_Loop.h"
#include "combat/setup/CombatSetup.h"
#include "combat/steps/Data_Execute_Generate.h"
#include "combat/steps/Data_Execute_Motion.h"
#include "combat/steps/Data_Execute_Particle.h"
#include "combat/steps/StepGeometry.h"
#include "data/armor_effects/Data_ArmorEffect_GeneraterTransfer.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/tools/BundlePool.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/engine/PackageBuilder.h"
#include "ui/text/FlyHelper.h"

namespace {

using Quor::Controller_Base;
using Quor::ExecuteInfo;
using Quor::StepGeometry;
using Json = nlohmann::json;
using Vec = engine::Vector2;

// These are the numbers written to m_type of the motion data; MotionStep passes them through
// unchanged.
constexpr int kDash = 0, kPull = 1, kKnockBack = 2, kTeleport = 3;

// The angle of `v` in degrees, counter-clockwise from `from`, in (−180, 180].
float AngleFrom(Vec from, Vec v) {
    // The difference of two atan2 results can leave the half-open range, so the loops below bring
    // it back: from 170° to −170° gives −340°, which becomes 20°. A zero vector has atan2(0, 0) =
    // 0 and so no meaningful angle here; callers leave such vectors out.
    const float a = std::atan2(v.y, v.x) - std::atan2(from.y, from.x);
    float degrees = a * 180.0f / 3.14159265f;
    while (degrees <= -180) degrees += 360;
    while (degrees > 180) degrees -= 360;
    return degrees;
}

// ---- geometry ----

TEST(StepGeometryTest, PullAndKnockBackLengthsFollowTheirModes) {
    struct Case {
        const char* name;
        bool pull, absolute;
        float centreDistance, gap, distance, length;
    };
    // A relative knock-back covers distance − gap, so 3 − 4 = −1 and 3 − 1 = 2. A relative pull
    // covers gap − distance + 0.1, so 8 − 3 + 0.1 = 5.1 and 2 − 3 + 0.1 = −0.9. A negative length
    // is a plain result at this level; the step tests below show that it moves nobody. An absolute
    // pull is the smaller of distance and centre distance: 3 of 10, but 2 when the centre is only
    // 2 away.
    const Case cases[] = {
        {"knock-back 3 with gap 4 goes nowhere", false, false, 5, 4, 3, -1},
        {"absolute knock-back always 3", false, true, 5, 4, 3, 3},
        {"knock-back out to a gap of 3", false, false, 3, 1, 3, 2},
        {"pull in to a gap of 3", true, false, 10, 8, 3, 5.1f},
        {"pull already within the gap", true, false, 4, 2, 3, -0.9f},
        {"absolute pull by its distance", true, true, 10, 8, 3, 3},
        {"absolute pull at most to the centre", true, true, 2, 1, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // KnockBackLength takes no centre distance, so that column matters only in the pull rows.
        const float length = c.pull
                                 ? StepGeometry::PullLength(c.absolute, c.centreDistance, c.gap, c.distance)
                                 : StepGeometry::KnockBackLength(c.absolute, c.gap, c.distance);
        EXPECT_NEAR(length, c.length, 1e-5f);
    }
    // The points differ by about 1e-6, below the limit, so the result is the zero vector and not a
    // unit vector built from rounding noise.
    EXPECT_EQ(StepGeometry::UnitToward({1, 1}, {1, 1.000001f}), Vec(0, 0)) << "coincident within 1e-5";
    EXPECT_NEAR(StepGeometry::UnitToward({0, 0}, {0, 5}).y, 1, 1e-6f);
}

// Index 0 lies on the aim, then all positive angles come in rising order, then the negative ones.
// The positive side gets count / 2 objects and the negative side (count − 1) / 2, so an even count
// has one more on the positive side: 14 gives 7 and 6. The order matters, since the generate tests
// match objects to angles by index.
TEST(StepGeometryTest, StraightFansAlternateSidesAtTwelveDegreesOrAHalfTurnSplit) {
    struct Case {
        int count;
        std::vector<float> angles;
    };
    // Twenty objects at 12° would spread too far, so the step becomes 180 / 20 = 9°. Ten objects
    // reach +90° and nine reach −81°, which with the middle one makes 20.
    std::vector<float> twenty = {0};
    for (int k = 1; k <= 10; ++k) twenty.push_back(9.0f * k);
    for (int k = 1; k <= 9; ++k) twenty.push_back(-9.0f * k);
    const Case cases[] = {
        {1, {0}},
        {2, {0, 12}},
        {5, {0, 12, 24, -12, -24}},
        {14, {0, 12, 24, 36, 48, 60, 72, 84, -12, -24, -36, -48, -60, -72}},
        {20, twenty},
    };
    const Vec aim = Vec(1, 1).normalized();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<Vec> fan = StepGeometry::StraightFan(aim, c.count);
        ASSERT_EQ(fan.size(), c.angles.size());
        for (std::size_t k = 0; k < fan.size(); ++k) {
            EXPECT_NEAR(AngleFrom(aim, fan[k]), c.angles[k], 1e-3f) << "object " << k;
            // AngleFrom ignores length, so the unit length has to be checked separately.
            EXPECT_NEAR(fan[k].magnitude(), 1, 1e-5f);
        }
    }
    // At 15 objects 180 / 15 is itself 12, the count at which the fixed step and the split half
    // turn agree.
    EXPECT_FLOAT_EQ(StepGeometry::StraightFanStep(15), 12.0f);
}

// Object 0 gets the zero vector and the other count − 1 share the full turn, object k standing at
// k · 360 / (count − 1). With four objects that is 120° apart, and the last one lands on up again.
TEST(StepGeometryTest, AStaticFanStartsStillAndTurnsUpEvenlyBackToUp) {
    const std::vector<Vec> four = StepGeometry::StaticFan(4);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0], Vec(0, 0));
    const float expected[] = {120, -120, 0};  // 120°, 240°, 360° from up
    // The loop starts at 1 because the zero vector has no angle. AngleFrom folds 240° to −120° and
    // 360° to 0°, hence the signs in the expected values.
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(AngleFrom(Vec::up(), four[k]), expected[k - 1], 1e-3f) << k;
    // A single object is only the still one, with no others to share the turn.
    EXPECT_EQ(StepGeometry::StaticFan(1), std::vector<Vec>{Vec(0, 0)});
}

// ---- the steps ----

// A generated object of the test kind: placed by hand with its data and scale, never recycled.
class TestGenerater : public Quor::GeneraterHandler_Custom {
  public:
    void OnRecycle() override {}
    // Stands in for a generate step's setup and fills in only what the pull test needs from a
    // centre object.
    void Use(std::shared_ptr<const Quor::Data_Generater> data, float scale) {
        m_data_generater = std::move(data);
        set_Scale(scale);
    }
};

// Units without bodies (radius 0) and steps read from a package of their own.
class MotionStepTest : public actortest::ActorTest {
  protected:
    // With radius 0 the gap between the units equals their centre distance, so a source at the
    // origin and a target at (4, 0) start with a gap of 4. The journal begins to listen after both
    // are active, so it does not record what that first activation raises.
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        // Step replaces the default package on each call, so the one in force before the test is
        // kept here for TearDown.
        previousDefault_ = engine::AssetPackage::Default();
        source = MakeUnit("s", Controller_Base::ActorType::LocalPlayer, Quor::ActorHelper::ActorTeam::TeamA);
        target = MakeUnit("t");
        source->Active({0, 0});
        target->Active({4, 0});
        journal.Listen(*source);
        journal.Listen(*target);
    }
    void TearDown() override {
        // The packages are destroyed with the fixture, after TearDown; without this the default
        // would still point at one of them.
        engine::AssetPackage::SetDefault(previousDefault_);
        ActorTest::TearDown();
    }

    // The step under "step" with its payload under "payload", a multi-target search under "search" and
    // the object data `generater` under "generater", in a package of their own.
    template <class T>
    std::shared_ptr<T> Step(Json step, const Json& payload) {
        // Each call builds a fresh package from the current value of `generater`, so a test that
        // wants other object data must change that member before calling. Each call also replaces
        // the default package; the tests run a step at least once before they build the next one.
        quor::test::PackageBuilder builder;
        builder.Data("payload", payload);
        builder.Data("search", {{"$type", "Data_Search_Targets"}});
        builder.Data("generater", generater);
        builder.Data("step", step);
        packages_.push_back(builder.Open());
        engine::AssetPackage::SetDefault(packages_.back().get());
        return packages_.back()->Load<T>("step");
    }
    std::shared_ptr<Quor::Data_Execute_Motion> MotionStep(int type, Json fields = Json::object()) {
        // The forced movement is 3 unless `fields` says otherwise. update works on top-level keys,
        // so a test that passes m_commonValue_forcedMovement replaces that whole object, not
        // single entries in it.
        Json motion = {{"$type", "Data_Motion"},
                       {"m_type", type},
                       {"m_commonValue_forcedMovement", {{"m_valueType", 2}, {"m_customValue", 3}}}};
        motion.update(fields);
        return Step<Quor::Data_Execute_Motion>(
            {{"$type", "Data_Execute_Motion"}, {"m_data_motion", "payload"}}, motion);
    }
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : journal.lines) {
            // rfind with position 0 is a starts-with test. The space after the prefix keeps unit
            // "s" from matching a unit whose name merely begins with s, and lines of kinds other
            // than vc and ex are dropped.
            if (line.rfind(prefix + " vc", 0) == 0 || line.rfind(prefix + " ex", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    Controller_Base* source = nullptr;
    Controller_Base* target = nullptr;
    // Tests set m_memoryPosition on this to choose the aim point. The execute type matters as
    // well: the event test passes its own info with FromEvent and gets a different set of journal
    // lines.
    ExecuteInfo::Info info{ExecuteInfo::Info::ExecuteType::FromCommonSkill};
    // The object data of the generate steps: it allows the life types 1|2 and the motion types 1|2|4|8.
    Json generater = {{"$type", "Data_Generater"},
                      {"m_name", "spark"},
                      {"m_lifeType_allow", 3},
                      {"m_motionType_allow", 15},
                      {"m_time_execute", 0.75f}};

  private:
    // Every package made stays open: a step resolves its payload on its first run.
    std::vector<std::unique_ptr<engine::AssetPackage>> packages_;
    engine::AssetPackage* previousDefault_ = nullptr;
};

// The relative length is 3 − 4 = −1, so the first step starts no motion and raises nothing. The
// absolute one ignores the gap and pushes the target from x = 4 to 4 + 3 = 7.
TEST_F(MotionStepTest, AKnockBackOfThreeFromAGapOfFourMovesOnlyWhenAbsolute) {
    MotionStep(kKnockBack)->Do(*source, target, info);
    EXPECT_FALSE(target->m_actorHandler_motion->InForcedMotion());
    EXPECT_TRUE(Lines("t").empty());

    MotionStep(kKnockBack, {{"m_forcedMovement_absolute", true}})->Do(*source, target, info);
    EXPECT_FLOAT_EQ(target->m_actorHandler_motion->m_motionDistance, 3);
    // Motion advances by frames, so the final position can be read only after enough of them have
    // run; the distance above is known as soon as the step returns.
    Frames(15);
    EXPECT_NEAR(target->Position().x, 7, 1e-4f) << "pushed away from the source";
    EXPECT_EQ(Lines("t"), (std::vector<std::string>{"t vc 602", "t ex 604"}));
    // The source of the push is still remembered once the movement is over.
    EXPECT_EQ(target->m_actorHandler_motion->m_motionSource.Get(), source);
}

TEST_F(MotionStepTest, APullGoesToAGapOfItsDistanceFromTheSourceOrFromTheGeneratedObject) {
    // The gap is now 10, so the pull covers 10 − 3 + 0.1 = 7.1 and the target stops at 10 − 7.1 =
    // 2.9.
    target->RootTransform()->set_anchoredPosition({0, 10});
    MotionStep(kPull)->Do(*source, target, info);
    Frames(30);
    EXPECT_NEAR(target->Position().y, 2.9f, 1e-4f) << "a gap of 3 less the 0.1 overlap";
    EXPECT_NEAR(target->Position().x, 0, 1e-5f);

    // An object of radius 1 six units to the right: its outer distance to the target is 5.
    auto data = std::make_shared<Quor::Data_Generater>();
    data->m_generaterSize = {2, 1};
    auto* object = engine::GameObject::Create("object")->AddComponent<TestGenerater>();
    object->transform()->set_localPosition({6, 2.9f, 0});
    object->Use(data, 1);
    ExecuteInfo::Info generated(ExecuteInfo::Info::ExecuteType::FromGenerater);
    generated.m_generaterHandler = object;
    // Centre distance 6 less radius 1 leaves 5, and 5 − 3 + 0.1 = 2.1. Measured from the source,
    // the same pull would be 2.9 − 3 + 0.1 = 0, so the result can only come from the object
    // carried in the info.
    MotionStep(kPull, {{"m_forcedMovement_generaterIsCenter", true}})->Do(*source, target, generated);
    EXPECT_NEAR(target->m_actorHandler_motion->m_motionDirect.x, 1, 1e-5f) << "toward the object";
    EXPECT_NEAR(target->m_actorHandler_motion->m_motionDistance, 2.1f, 1e-5f) << "its outer distance 5";
}

TEST_F(MotionStepTest, PullAndKnockBackLeaveMissingDeadAndHookedTargetsWhereTheyAre) {
    for (int type : {kPull, kKnockBack}) {
        SCOPED_TRACE(type);
        auto step = MotionStep(type, {{"m_forcedMovement_absolute", true}});
        EXPECT_NO_THROW(step->Do(*source, nullptr, info));
        // This unit is made but never activated, which is what makes it a dead target here.
        Controller_Base* dead = MakeUnit("dead");
        EXPECT_NO_THROW(step->Do(*source, dead, info));
        EXPECT_FALSE(dead->m_actorHandler_motion->InForcedMotion());
    }

    using Word = Quor::FlyHelper::TextType;
    struct Case {
        Quor::Enum_State::KeywordType keyword;
        std::optional<Word> word;
    };
    // The first row holds both keywords and expects 无敌, so that word takes precedence over 霸体. The
    // last row has neither and expects no word, although the target is held just the same.
    const Case cases[] = {
        {Quor::Enum_State::KeywordType::无敌 | Quor::Enum_State::KeywordType::霸体, Word::无敌},
        {Quor::Enum_State::KeywordType::霸体, Word::霸体},
        {Quor::Enum_State::KeywordType::中毒, std::nullopt}};
    // The target is at (4, 0), where an absolute knock-back or pull would move it by 3. Distance
    // therefore cannot be why it stays put; only the ban can.
    target->set_AllForceBan(Controller_Base::ForceBanType::抓钩);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.keyword));
        // Assignment replaces the whole mask, so no keyword carries over from the row before.
        target->m_actorHandler_state->m_keywordType = c.keyword;
        EXPECT_EQ(Quor::Data_Execute_Motion::HookDodgeWord(*target), c.word);
        MotionStep(kKnockBack, {{"m_forcedMovement_absolute", true}})->Do(*source, target, info);
        MotionStep(kPull, {{"m_forcedMovement_absolute", true}})->Do(*source, target, info);
        EXPECT_FALSE(target->m_actorHandler_motion->InForcedMotion()) << "held by the hook";
    }
    EXPECT_TRUE(Lines("t").empty());
}

// A dash differs from a pull in that the target or aim point gives only the direction; the length
// is the maximum whether the goal is 2 units away or 1.
TEST_F(MotionStepTest, ADashRunsItsFullMaximumTowardItsTargetOrTheAimPoint) {
    target->RootTransform()->set_anchoredPosition({0, 2});
    auto step = MotionStep(kDash);
    step->Do(*source, target, info);
    auto& motion = *source->m_actorHandler_motion;
    EXPECT_FLOAT_EQ(motion.m_motionDistance, Quor::ActorHandler_Motion::Dash_MaxDistance_Base)
        << "not the 2 units to the target";
    EXPECT_NEAR(motion.m_motionDirect.y, 1, 1e-6f);
    Frames(20);
    EXPECT_NEAR(source->Position().y, Quor::ActorHandler_Motion::Dash_MaxDistance_Base, 1e-4f);

    // The first dash has moved the source, so the aim point is set relative to where it stands
    // now. It is used because no target is passed.
    info.m_memoryPosition = source->Position() + Vec(-1, 0);
    step->Do(*source, nullptr, info);
    EXPECT_NEAR(motion.m_motionDirect.x, -1, 1e-6f) << "toward the aim point";
    EXPECT_FLOAT_EQ(motion.m_motionDistance, Quor::ActorHandler_Motion::Dash_MaxDistance_Base);

    // The running dash is stopped and the ban set before the journal is cleared, so any line found
    // afterwards must come from the two refused steps.
    motion.Stop_Motion();
    source->set_AllBan(Controller_Base::BanType::禁锢);
    journal.lines.clear();
    step->Do(*source, target, info);
    MotionStep(kTeleport)->Do(*source, target, info);
    EXPECT_TRUE(Lines("s").empty()) << "a banned source neither dashes nor teleports";
}

TEST_F(MotionStepTest, TheDashTransferTurnsADashIntoATeleportAndBack) {
    using DashTransfer = Quor::ActorHandler_ExecuteTransfer::DashTransfer;
    // The aim point is far from the target at (4, 0), so the end position shows which of the two
    // the teleport used.
    info.m_memoryPosition = {9, 9};
    source->m_actorHandler_executeTransfer->DashTransfer_Current = DashTransfer::ToTeleport;
    MotionStep(kDash)->Do(*source, target, info);
    // No frames have run yet: a teleport takes effect within Do, without forced motion.
    EXPECT_EQ(source->Position(), Vec(9, 9)) << "teleported to the aim point";
    EXPECT_FALSE(source->m_actorHandler_motion->InForcedMotion());
    // ToTeleport leaves a step that already is a teleport as it is, so the two runs raise one 603
    // each.
    MotionStep(kTeleport)->Do(*source, target, info);
    EXPECT_EQ(Lines("s"), (std::vector<std::string>{"s ex 603", "s ex 603"}));

    journal.lines.clear();
    source->m_actorHandler_executeTransfer->DashTransfer_Current = DashTransfer::ToDash;
    MotionStep(kTeleport)->Do(*source, target, info);
    EXPECT_TRUE(source->m_actorHandler_motion->m_dashing) << "dashes toward the target instead";
    // These three lines are raised while the dash starts. 601 as an ex line comes only once frames
    // have carried the dash to its end, which the last check relies on.
    EXPECT_EQ(Lines("s"), (std::vector<std::string>{"s vc 600", "s vc 601", "s ex 600"}));
    Frames(30);
    EXPECT_EQ(Lines("s").back(), "s ex 601") << "and ends as a dash";
}

TEST_F(MotionStepTest, MissingPayloadsAreReportedByName) {
    // Step always needs some payload to build the package, but this step does not refer to it, so
    // its motion data stays null.
    auto motion =
        Step<Quor::Data_Execute_Motion>({{"$type", "Data_Execute_Motion"}}, {{"$type", "Data_Motion"}});
    // A try block is used instead of EXPECT_THROW because the text is checked too. Only the
    // beginning is compared, so the message may go on after it.
    try {
        motion->Do(*source, target, info);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).rfind("<Do> error,reason:Data_Motion == null.", 0), 0u) << e.what();
    }
    auto particle =
        Step<Quor::Data_Execute_Particle>({{"$type", "Data_Execute_Particle"}}, {{"$type", "Data_Motion"}});
    EXPECT_THROW(particle->Do(*source, target, info), std::invalid_argument);
    auto generate =
        Step<Quor::Data_Execute_Generate>({{"$type", "Data_Execute_Generate"}}, {{"$type", "Data_Motion"}});
    EXPECT_THROW(generate->Do(*source, target, info), std::invalid_argument);
    // This step lacks its payload as well, yet it fails with a different error, so the generate
    // type decides which of the two is raised.
    auto other = Step<Quor::Data_Execute_Generate>(
        {{"$type", "Data_Execute_Generate"}, {"m_generateType", 2}}, {{"$type", "Data_Motion"}});
    EXPECT_THROW(other->Do(*source, target, info), Quor::Data::NotImplementedError);
}

TEST_F(MotionStepTest, AnEffectFollowsItsTargetOnlyFromAMultiTargetSearch) {
    // The effects are later read as children of this panel through the root handler, so it is made
    // before Initial runs.
    engine::GameObject::CreateUI("Panel_Particle", world_->transform());
    Quor::GameManager::RootHandler().Initial();
    Quor::Tools::BundlePool::SetInstantiator([](const std::string& location) {
        engine::GameObject* object = engine::GameObject::CreateUI(location);
        object->AddComponent<Quor::ParticleHandler_Loop>();
        return object;
    });
    const Json particle = {{"$type", "Data_Particle"}, {"m_prefab", "spark"}, {"m_positionType", 1}};
    // The aim point and the target's (4, 0) lie far apart, so each effect's place tells which one
    // it was given.
    info.m_memoryPosition = {-9, 1};
    auto plain = Step<Quor::Data_Execute_Particle>(
        {{"$type", "Data_Execute_Particle"}, {"m_data_particle", "payload"}}, particle);
    plain->Do(*source, target, info);
    auto searched = Step<Quor::Data_Execute_Particle>(
        {{"$type", "Data_Execute_Particle"}, {"m_data_particle", "payload"}, {"m_data_search", "search"}},
        particle);
    searched->Do(*source, target, info);
    searched->Do(*source, nullptr, info);
    std::vector<Vec> places;
    engine::Transform* panel = Quor::GameManager::RootHandler().Trans_Panel_Particle();
    // The children are read in the order of the three runs: no search, search with a target,
    // search without one. Only the middle run is placed at the target; a search with a null target
    // falls back to the aim point.
    for (int i = 0; i < panel->childCount(); ++i) places.push_back(panel->GetChild(i)->localPosition());
    // The instantiator is shared by the whole pool, so it is removed to keep it out of later
    // tests.
    Quor::Tools::BundlePool::SetInstantiator({});
    EXPECT_EQ(places, (std::vector<Vec>{{-9, 1}, {4, 0}, {-9, 1}}));
}

// The generate steps' objects come from pools whose objects are made by hand: "spark" gets a custom
// object (a plain object with `plainTemplates`), the hooks a hook.
class GenerateStepTest : public MotionStepTest {
  protected:
    void SetUp() override {
        MotionStepTest::SetUp();
        // The function captures the fixture and reads plainTemplates on each call, so a test can
        // still switch it after SetUp.
        Quor::Tools::BundlePool::SetInstantiator([this](const std::string& location) {
            engine::GameObject* object = engine::GameObject::CreateUI(location);
            // The bare object lacks the component that the generate step looks for, which is how
            // the last test provokes its failure.
            if (plainTemplates) return object;
            if (location == "spark") {
                object->AddComponent<Quor::GeneraterHandler_Custom>();
            } else {
                // Hooks do not show up in Made(), so they are collected here for the test to
                // inspect.
                hooks.push_back(object->AddComponent<Quor::GeneraterHandler_抓钩>());
            }
            return object;
        });
    }
    void TearDown() override {
        // The instantiator holds a pointer to this fixture and must not outlive it.
        Quor::Tools::BundlePool::SetInstantiator({});
        MotionStepTest::TearDown();
    }
    // The live custom objects, in the order they were made.
    const std::vector<Quor::GeneraterHandler_Custom*>& Made() const {
        return actorSeams.battle.liveGeneraters;
    }
    // An object's offset from `at` (a static fan's direction times the object's radius).
    static Vec Offset(const Quor::GeneraterHandler_Custom* made, Vec at) { return made->Position() - at; }

    bool plainTemplates = false;
    std::vector<Quor::GeneraterHandler_抓钩*> hooks;
    std::shared_ptr<Quor::Data_Execute_Generate> Generate(int count, int motionType,
                                                          Json step = Json::object()) {
        Json json = {{"$type", "Data_Execute_Generate"},
                     {"m_data_generate", "payload"},
                     {"m_data_generater", "generater"},
                     {"m_data_search", "search"}};
        // `step` changes the execute step only. The payload's life type 2, life time 3 and speed 2
        // are the same in every test, so expected values can be traced back to them.
        json.update(step);
        return Step<Quor::Data_Execute_Generate>(json, {{"$type", "Data_Generate"},
                                                        {"m_generateCount", count},
                                                        {"m_lifeType", 2},
                                                        {"m_lifeTime", 3},
                                                        {"m_motionType", motionType},
                                                        {"m_speed", 2}});
    }
    // The objects the statistics counted for the player's unit.
    static std::vector<int> GenerateStats() {
        const auto& totals = Quor::GameManager::AnalysisHandler().m_dict_toPlayer;
        const auto found = totals.find(Quor::AnalysisHandler::AnalysisType_ToPlayer::玩家的生成物数量);
        // An empty result means nothing was ever counted, which a test can tell apart from a
        // recorded zero.
        if (found == totals.end()) return {};
        return {static_cast<int>(found->second)};
    }
};

// With FromEvent the journal has vc 400 but no ex 400, while the three ex 401 lines, one per
// object, remain. The second run, with the common-skill info, shows ex 400 directly after vc 400.
TEST_F(GenerateStepTest, ARunFromAnEventCountsItsObjectsButRaisesNoExecuteEvent) {
    ExecuteInfo::Info fromEvent(ExecuteInfo::Info::ExecuteType::FromEvent);
    Generate(3, 8)->Do(*source, target, fromEvent);
    EXPECT_EQ(Lines("s"), (std::vector<std::string>{"s vc 400", "s vc 402", "s vc 403", "s ex 401",
                                                    "s ex 401", "s ex 401"}))
        << "each object raises its own appearance";
    EXPECT_EQ(GenerateStats(), std::vector<int>{3});
    EXPECT_FLOAT_EQ(source->m_actorHandler_event->Get_MemoryValue(ExecuteInfo::ValueChangeType::生成数量), 3);
    ASSERT_EQ(Made().size(), 3u);
    for (const Quor::GeneraterHandler_Custom* made : Made()) {
        EXPECT_EQ(made->DataGenerater()->m_name, "spark") << "made from the step's object data";
        EXPECT_EQ(made->MotionType(), 8) << "orbiting";
    }
    EXPECT_EQ(Made()[0]->LifeType(), 2);
    EXPECT_FLOAT_EQ(Made()[0]->LifeTimer(), 3);
    // The payload carries no execute time; 0.75 comes from the `generater` data.
    EXPECT_FLOAT_EQ(Made()[0]->ExecuteTime(), 0.75f) << "the object data's";

    journal.lines.clear();
    Generate(1, 8)->Do(*source, target, info);
    EXPECT_EQ(Lines("s"),
              (std::vector<std::string>{"s vc 400", "s ex 400", "s vc 402", "s vc 403", "s ex 401"}));
}

TEST_F(GenerateStepTest, ObjectsArePlacedByTheirMotionType) {
    // A straight fan of 5 flies around the direction from the source to its target.
    target->RootTransform()->set_anchoredPosition({0, 4});
    Generate(5, 4)->Do(*source, target, info);
    ASSERT_EQ(Made().size(), 5u);
    const float angles[] = {0, 12, 24, -12, -24};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(AngleFrom(Vec::up(), Made()[k]->Up()), angles[k], 1e-3f) << k;
        EXPECT_EQ(Made()[k]->Position(), source->Position()) << "from the source's edge (no body here)";
        EXPECT_FLOAT_EQ(Made()[k]->Speed(), 2);
    }

    // A static fan of 4 at the aim point, when the step does not search.
    source->m_actorHandler_event->ToRecycle();
    source->Active({0, 0});
    info.m_memoryPosition = {7, 1};
    Generate(4, 1, {{"m_searchType", 1}})->Do(*source, target, info);
    ASSERT_EQ(Made().size(), 4u);
    EXPECT_EQ(Made()[0]->Position(), Vec(7, 1)) << "the first object has no direction";
    for (int k = 1; k < 4; ++k) {
        // A static fan's directions are unit vectors scaled by the object's own radius, so objects
        // 1 to 3 ring the aim point at that distance while object 0 sits on it.
        EXPECT_NEAR(Offset(Made()[k], {7, 1}).magnitude(), Made()[k]->SelfRadius(), 1e-5f) << k;
        EXPECT_EQ(Made()[k]->Up(), Vec::up()) << "still objects point up";
    }
    EXPECT_NEAR(AngleFrom(Vec::up(), Offset(Made()[1], {7, 1})), 120, 1e-3f);

    // Random points within the radius around the source; none for a combination of types.
    source->m_actorHandler_event->ToRecycle();
    source->Active({0, 0});
    Generate(6, 2)->Do(*source, target, info);
    ASSERT_EQ(Made().size(), 6u);
    // The source is at the origin, so an object's magnitude is its distance from the source. The
    // points are random, so only the bound of 1 can be checked.
    for (const auto* made : Made()) EXPECT_LE(made->Position().magnitude(), 1.0f + 1e-5f);
    source->m_actorHandler_event->ToRecycle();
    source->Active({0, 0});
    // 6 combines the motion types 2 and 4. The object data allows both (15 holds 1, 2, 4 and 8),
    // so it is the combination itself that yields no object.
    Generate(2, 6)->Do(*source, target, info);
    EXPECT_TRUE(Made().empty());

    // A special object is made once at the anchor, with nothing counted.
    Quor::GameManager::AnalysisHandler().Clear();
    Generate(5, 4, {{"m_generateType", 1}, {"m_generaterSpecialType", 1}})->Do(*source, target, info);
    ASSERT_EQ(hooks.size(), 1u);
    EXPECT_EQ(hooks[0]->m_location, "紫色抓钩");
    EXPECT_NEAR(hooks[0]->Up().y, 1, 1e-5f) << "toward the searched target";
    EXPECT_TRUE(Made().empty());
    EXPECT_TRUE(GenerateStats().empty());
}

TEST_F(GenerateStepTest, TheSourcesTransfersRewriteLifeAndMotionOnlyAsTheObjectDataAllows) {
    // The source's armour turns its objects into counted ones and into straight flyers of speed 5.
    using Effect = Quor::Data::Data_ArmorEffect_GeneraterTransfer;
    // The effects are registered by address, so they are locals of the whole test and stay alive
    // through both runs.
    Effect toCount;
    toCount.m_transferType = Effect::TransferType::转换生命类型;
    toCount.m_lifeType = 1;
    Effect toLine;
    toLine.m_transferType = Effect::TransferType::转换运动方式;
    toLine.m_motionType = 4;
    toLine.m_speed = 5;
    source->m_actorHandler_generaterTransfer->Register(nullptr, &toCount);
    source->m_actorHandler_generaterTransfer->Register(nullptr, &toLine);

    struct Case {
        const char* name;
        int lifeAllow, motionAllow;
        int lifeType;
        float lifeCount, lifeTime;
        int motionType;
        float speed;
    };
    // In the first row 3 holds life type 1 and 15 holds motion type 4, so both rewrites apply and
    // the speed goes from 2 to 5. In the second, 2 lacks life type 1 and 11 (1, 2 and 8) lacks
    // motion type 4. The refused motion rewrite takes its speed with it, so type 8 and speed 2
    // stay. That row's lifeCount is not compared.
    const Case cases[] = {
        {"both rewrites allowed", 3, 15, 1, 3, Quor::ActorHandler_GeneraterTransfer::LIFE_TIME_COUNT, 4, 5},
        {"neither allowed: the record's figures", 2, 11, 2, 0, 3, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The change must come before Generate, which writes this data into the new package.
        generater["m_lifeType_allow"] = c.lifeAllow;
        generater["m_motionType_allow"] = c.motionAllow;
        Generate(1, 8)->Do(*source, target, info);  // an orbiting object living 3 s
        ASSERT_FALSE(Made().empty());
        // The list is not emptied between rows, so the newest object is the one this row made.
        const Quor::GeneraterHandler_Custom& made = *Made().back();
        EXPECT_EQ(made.LifeType(), c.lifeType);
        if (c.lifeType == 1) {
            EXPECT_EQ(made.LifeCount(), c.lifeCount) << "its 3 s read as 3 uses";
        }
        EXPECT_FLOAT_EQ(made.LifeTimer(), c.lifeTime);
        EXPECT_EQ(made.MotionType(), c.motionType);
        EXPECT_FLOAT_EQ(made.Speed(), c.speed);
    }
}

TEST_F(GenerateStepTest, APoolWhoseTemplateHasNoObjectFailsByTheComponentsName) {
    plainTemplates = true;
    try {
        Generate(1, 4)->Do(*source, target, info);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        // std::invalid_argument is a logic_error too and would land here; the component's name in
        // the text tells this failure from a missing payload.
        EXPECT_NE(std::string(e.what()).find("GeneraterHandler_Custom"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Made().empty());
}

}  // namespace
