// Area shapes: each kind's query on hand-placed units with bodies (inside, touching, just outside; turned
// boxes and fans), the list rules (no repeats, never emptied), the hit buffer's limit, generated objects by
// layer, the sizes with and without a source, generated-object data and an armour piece, the rays of a
// fan, the box's turn, the errors of data that does not fit, the named layers and the layer of a generated
// object relative to its owner's team, and what the aim indicators show for a skill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/body/PhysicsHelper.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/indicators/Data_Indicator_Circle.h"
#include "combat/indicators/Data_Indicator_Direct.h"
#include "combat/indicators/Data_Indicator_Rectangle.h"
#include "combat/indicators/Data_Indicator_Sector.h"
#include "combat/indicators/IndicatorHandler.h"
#include "combat/indicators/IndicatorHelper.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/steps/Data_Generate.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Armor.h"
#include "data/records/NotImplementedError.h"
#include "data/stores/Config_Inventory.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/effects/Material.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "tests/actor/ActorFixture.h"

namespace {

using Quor::Controller_Base;
using Quor::Data_Indicator_Base;
using Quor::ExecuteInfo;
using Quor::PhysicsHelper;
using Team = Quor::ActorHelper::ActorTeam;
using Json = nlohmann::json;
using Names = std::vector<std::string>;
using Type = Quor::IndicatorParams::IndicatorType;

// One unit of a scene: its place, body radius and team.
struct Placed {
    // Doubles as the GameObject's name and the key in units_, so names must be unique within a
    // scene; a repeated one would replace the earlier map entry.
    std::string name;
    engine::Vector2 position;
    float radius = 0.5f;
    // TeamB by default puts a scene unit on the other side from "me"; the queries below still
    // return both teams.
    Team team = Team::TeamB;
};

// A generated object of the test kind, placed by hand on a layer, never recycled.
class TestGenerater : public Quor::GeneraterHandler_Custom {
  public:
    // Overridden with an empty body so that recycling has no effect on a hand-placed object.
    void OnRecycle() override {}
    // Sets the member that the base class keeps for its data, which lets a test supply the data
    // without running a generate step.
    void Use(std::shared_ptr<const Quor::Data_Generater> data) { m_data_generater = std::move(data); }
};

// Builds a shape through the same JSON and type registry path that loaded assets take; the "$type"
// entry selects the class. A wrong or unknown type is reported with its JSON, but the expectation
// is not fatal and null is still returned, so look at this message first when a caller then fails
// on the pointer.
template <class T>
std::shared_ptr<T> Read(Json json) {
    auto asset = engine::DataAsset::FromJson(json, "shape", "shape", engine::TypeRegistry::Global());
    auto shape = std::dynamic_pointer_cast<T>(asset);
    EXPECT_NE(shape, nullptr) << json.dump();
    return shape;
}

// Takes the list by value so the caller's own order survives; used where a test checks which units
// were found and not in what order.
Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Shared scene for the indicator tests. A test calls Build, adjusts skill_ and info_, reads a
// shape and queries it from the place of "me"; the parameterised suites below derive from it.
class IndicatorTest : public actortest::ActorTest {
  protected:
    // The base fixture is set up first, then the combat types are registered, which Read depends
    // on to turn "$type" names into objects. info_ holds a plain pointer to skill_, valid because
    // both live in the same fixture. The range of 3 is the number behind the "by range" cases: 3,
    // or 3.5 with the body radius added.
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        skill_.m_range = 3;
        info_.m_data_skill = &skill_;
    }
    // The size tests install an armour lookup in global state. It is reset here for every test,
    // before the base tears down, so that none leaks into the next one.
    void TearDown() override {
        Quor::Config_Inventory::ResetRegistries();
        ActorTest::TearDown();
    }

    // "me" (team A, radius 0.5 at the origin) and the scene's units, alive with collider bodies.
    void Build(const std::vector<Placed>& scene, bool withMe = true) {
        // Works on a copy so that "me" can be put in front of the caller's scene; it is therefore
        // created before the other units.
        std::vector<Placed> all = scene;
        if (withMe) all.insert(all.begin(), Placed{"me", {0, 0}, 0.5f, Team::TeamA});
        for (const Placed& placed : all) {
            engine::GameObject* object = engine::GameObject::CreateUI(placed.name);
            // Each unit gets a child object for its body: the collider is added first, then the
            // ActorBody beside it, and the unit is given that body before EnsureCreated runs.
            auto* unit =
                object->AddComponent<actortest::TestUnit>(Controller_Base::ActorType::Monster, placed.team);
            engine::GameObject* bodyObject = engine::GameObject::CreateUI("Body", object->transform());
            bodyObject->AddComponent<engine::CircleCollider2D>(0.5f, true);
            unit->m_actorBody = bodyObject->AddComponent<Quor::ActorBody>();
            unit->EnsureCreated();
            unit->bases[0] = 100;
            unit->Active(placed.position);
            // Radius and team are written after Active, so the values of the scene are the ones
            // that stand, whatever activation did before. The collider's initial 0.5 is only a
            // starting value.
            unit->m_actorBody->set_Radius(placed.radius);
            unit->set_CurrentTeam(placed.team);
            units_[placed.name] = unit;
        }
    }
    // Throws std::out_of_range if the scene was built without "me" or not built at all, so a
    // forgotten Build shows up here and not as a bad pointer.
    Controller_Base& Me() { return *units_.at("me"); }
    // Runs GetActors from "me" with the current info_ and returns the names in list order. With a
    // caller's list the query adds to it, and the names cover what it held before as well; without
    // one it starts from an empty local list.
    Names Actors(const Data_Indicator_Base& shape, std::vector<Controller_Base*>* list = nullptr) {
        std::vector<Controller_Base*> own;
        std::vector<Controller_Base*>& found = list != nullptr ? *list : own;
        shape.GetActors(Me(), found, info_);
        Names names;
        for (const Controller_Base* unit : found) names.push_back(unit->gameObject()->name());
        return names;
    }
    // Places a generated object on the named layer, with its collider of radius 0.5 on the object
    // itself and not on a child as for units. The layer is what the tests vary: it decides whether
    // a shape's query can see the object.
    TestGenerater* Object(const std::string& name, engine::Vector2 at, std::string_view layer) {
        auto* object = engine::GameObject::Create(name)->AddComponent<TestGenerater>();
        object->gameObject()->AddComponent<engine::CircleCollider2D>(0.5f, true);
        object->transform()->set_localPosition({at.x, at.y, 0});
        object->gameObject()->set_layer(engine::LayerMask::NameToLayer(layer));
        auto data = std::make_shared<Quor::Data_Generater>();
        data->m_generaterSize = {2, 6};
        object->Use(data);
        return object;
    }

    // Pointed to by info_, so a change made here in a test body is seen by the next query.
    Quor::Data_Skill_Common skill_;
    ExecuteInfo::Info info_;
    // Non-owning pointers by name, filled by Build.
    std::map<std::string, Controller_Base*> units_;
};

// ---- The queries on placed bodies ----

struct QueryCase {
    std::string name;
    Json shape;
    std::vector<Placed> scene;
    Names expected;  // in any order; "me" is the owner, whom only the caller filters out
    // Left empty for circles, which need no direction; boxes and fans raise without one.
    std::optional<engine::Vector2> aim;
    // Read by circles whose m_startPoint is 1; the other cases leave it at the origin.
    engine::Vector2 memory{0, 0};
};
// Makes googletest print the case by its name instead of dumping the bytes of the struct; the
// other case types do the same.
void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name;
}

class IndicatorQueryTest : public IndicatorTest, public ::testing::WithParamInterface<QueryCase> {};

// Compares sorted names because only membership matters here; the order of the report is checked
// by the scatter test further down.
TEST_P(IndicatorQueryTest, FindsTheBodiesInsideOrTouchingTheShape) {
    const QueryCase& c = GetParam();
    Build(c.scene);
    // Aim and remembered position reach the shape through info_, not as arguments, so both have to
    // be set before the query.
    info_.m_indicatorDirect = c.aim;
    info_.m_memoryPosition = c.memory;
    auto shape = Read<Data_Indicator_Base>(c.shape);
    EXPECT_EQ(Sorted(Actors(*shape)), Sorted(c.expected));
}

// Radius 2 + my body 0.5 = 2.5 around me; bodies of radius 0.5.
const Json kCircleAroundMe = {{"$type", "Data_Indicator_Circle"}, {"m_width", 2}};
// Box 1 across, 3 + 0.5 long from me.
const Json kBox = {{"$type", "Data_Indicator_Rectangle"}, {"m_width", 1}, {"m_height", 3}};
// Fan of 90 degrees, radius 3 + 0.5.
const Json kFan = {{"$type", "Data_Indicator_Sector"}, {"m_width", 3}, {"m_height", 90}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, IndicatorQueryTest,
    ::testing::Values(QueryCase{"CircleAroundTheOwnerReachesItsBodyRadiusFurther",
                                kCircleAroundMe,
                                {{"in", {2.9f, 0}}, {"edge", {0, -3.0f}}, {"out", {-3.1f, 0}}},
                                {"me", "in", "edge"}},
                      QueryCase{"CircleAtTheRememberedPositionKeepsItsOwnRadius",
                                {{"$type", "Data_Indicator_Circle"}, {"m_width", 1}, {"m_startPoint", 1}},
                                {{"in", {11.4f, 0}}, {"edge", {10, 1.5f}}, {"out", {8.4f, 0}}},
                                {"in", "edge"},
                                std::nullopt,
                                {10, 0}},
                      QueryCase{"BoxAlongTheAimToTheRight",
                                kBox,
                                {{"in", {3.9f, 0}},
                                 {"edge", {4.0f, 0}},
                                 {"beyond", {4.1f, 0}},
                                 {"beside", {2, 1.1f}},
                                 {"inside", {2, 0.9f}},
                                 {"behind", {-1.1f, 0}}},
                                {"me", "in", "edge", "inside"},
                                engine::Vector2{1, 0}},
                      QueryCase{"BoxTurnedToTheUpperLeft",
                                kBox,
                                // along (-1, 1)/√2: 3 out is (-2.12, 2.12); 1.5 out and 0.9 or 1.1 to the
                                // side the body (0.5) reaches the box (half width 0.5) or misses it.
                                {{"along", {-2.12f, 2.12f}},
                                 {"sideIn", {-0.42f, 1.70f}},
                                 {"sideOut", {-0.28f, 1.84f}},
                                 {"mirrored", {2.12f, 2.12f}}},
                                {"me", "along", "sideIn"},
                                engine::Vector2{-1, 1}},
                      QueryCase{"BoxFromAnAimThatIsNotOfUnitLength",
                                kBox,
                                {{"in", {0, -3.9f}}, {"out", {0, -4.1f}}},
                                {"me", "in"},
                                engine::Vector2{0, -7}},
                      QueryCase{"FanUpwardWithinItsEdgesAndRadius",
                                kFan,
                                {{"middle", {0, 3.9f}},
                                 {"far", {0, 4.1f}},
                                 {"edgeRay", {2.5f, 2.5f}},
                                 {"outsideTheOpening", {3, 1.7f}},
                                 {"behind", {0, -2}}},
                                {"me", "middle", "edgeRay"},
                                engine::Vector2{0, 1}}),
    [](const auto& info) { return info.param.name; });

// With radius 1 at distance 1.5, "near" is met by nine of the eleven rays; the edge rays pass it
// at 1.5 * sin 45 = 1.06. A fan that added one entry per ray hit would therefore list it many
// times.
TEST_F(IndicatorTest, RepeatsAreNotAddedAndTheCallersListIsKept) {
    // "near" on the middle ray and within the inner rays of a 90-degree fan.
    Build({{"near", {0, 1.5f}, 1.0f}, {"other", {30, 30}}});
    auto fan = Read<Data_Indicator_Base>(kFan);
    info_.m_indicatorDirect = engine::Vector2{0, 1};
    // "other" is far out of reach, so it can only remain if the query leaves existing entries
    // alone; "near" is listed in advance to show that units found earlier also count as repeats.
    std::vector<Controller_Base*> list{units_.at("other"), units_.at("near")};
    // "me" is the one new entry, added once although every ray starts inside its body.
    EXPECT_EQ(Actors(*fan, &list), (Names{"other", "near", "me"}))
        << "the list keeps what it held, in order, and each unit once";

    auto circle = Read<Data_Indicator_Base>(kCircleAroundMe);
    // The circle also reaches "near" and "me", both already present, so a second shape on the same
    // list changes nothing.
    EXPECT_EQ(Actors(*circle, &list), (Names{"other", "near", "me"}));
}

// The 120 units stand 0.01 apart, the last at 1.19, so with "me" 121 bodies lie well inside the
// circle of 2.5. Only the buffer can bring the count down to 100.
TEST_F(IndicatorTest, ACastReportsAtMostTheHitBuffersSize) {
    std::vector<Placed> crowd;
    for (int i = 0; i < 120; ++i)
        crowd.push_back({"u" + std::to_string(i), {0.01f * static_cast<float>(i), 0}});
    Build(crowd);
    auto circle = Read<Data_Indicator_Base>(kCircleAroundMe);
    EXPECT_EQ(Actors(*circle).size(), 100u);
    // Pins the constant beside the observed count, so a change of the buffer size fails here and
    // points to the literal above.
    EXPECT_EQ(PhysicsHelper::HIT_BUFFER_SIZE, 100);
}

// All objects except "far" are within reach: four at distance 1 and "trigger" at about 1.41,
// against a circle of 2.5. Leaving out "hidden" and "trigger" therefore comes from their layers,
// and leaving out "far" from its distance.
TEST_F(IndicatorTest, GeneratedObjectsAreFoundOnTheirShownLayersOnly) {
    Build({});
    TestGenerater* toA = Object("toA", {1, 0}, PhysicsHelper::Generater_ToTeamA);
    Object("toB", {0, 1}, PhysicsHelper::Generater_ToTeamB);
    Object("toAll", {-1, 0}, PhysicsHelper::Generater_ToAll);
    Object("hidden", {0, -1}, PhysicsHelper::Generater_Hide);
    Object("trigger", {1, 1}, PhysicsHelper::EventTrigger_ToAll);
    Object("far", {9, 0}, PhysicsHelper::Generater_ToAll);
    auto circle = Read<Data_Indicator_Base>(kCircleAroundMe);
    // Starts with toA in the list to show that the rule against repeats holds for generated
    // objects as it does for units.
    std::vector<Quor::GeneraterHandler_Custom*> list{toA};
    circle->GetGeneraters(Me(), list, info_);
    Names names;
    for (auto* object : list) names.push_back(object->gameObject()->name());
    // The expected names are written in sorted order already ("toA" before "toAll" before "toB"),
    // so only the found list goes through Sorted.
    EXPECT_EQ(Sorted(names), (Names{"toA", "toAll", "toB"})) << "toA was in the list already and stays once";
    std::vector<Controller_Base*> actors;
    // Same shape and same scene, other query: GetActors must return just "me", although several
    // generated objects overlap the circle.
    circle->GetActors(Me(), actors, info_);
    EXPECT_EQ(actors, std::vector<Controller_Base*>{&Me()}) << "objects are not units";

    // A circle at the run's generated object.
    info_.m_generaterHandler = toA;
    // Start point 2 centres the circle on the object held in info_, here toA at (1, 0). With a
    // width of 0.2 it touches bodies up to 0.7 away, and the nearest other object is 1 away, so
    // toA alone is found.
    auto atObject = Read<Data_Indicator_Base>(
        {{"$type", "Data_Indicator_Circle"}, {"m_width", 0.2f}, {"m_startPoint", 2}});
    // Needed because a query never empties the list; without it the earlier objects would still be
    // there.
    list.clear();
    atObject->GetGeneraters(Me(), list, info_);
    EXPECT_EQ(list, std::vector<Quor::GeneraterHandler_Custom*>{toA});
}

// Two kinds of error are told apart: NotImplementedError for an operation or enum value the shape
// does not support, std::logic_error for a run that lacks what the shape needs, such as an aim or
// an object.
TEST_F(IndicatorTest, DataThatDoesNotFitRaises) {
    Build({});
    std::vector<Controller_Base*> actors;
    std::vector<Quor::GeneraterHandler_Custom*> objects;
    auto direct = Read<Data_Indicator_Base>({{"$type", "Data_Indicator_Direct"}});
    EXPECT_THROW(direct->GetActors(Me(), actors, info_), Quor::Data::NotImplementedError);
    EXPECT_THROW(direct->GetGeneraters(Me(), objects, info_), Quor::Data::NotImplementedError);
    // The mask of all layers and the valid direction and size leave the type of the shape as the
    // reason for the error.
    EXPECT_THROW(direct->Raycast({0, 0}, {0, 1}, 1, 1, ~0u), Quor::Data::NotImplementedError);
    auto fan = Read<Data_Indicator_Base>(kFan);
    // A fan answers GetActors with several rays of its own, but the single Raycast is not
    // available on it.
    EXPECT_THROW(fan->Raycast({0, 0}, {0, 1}, 1, 1, ~0u), Quor::Data::NotImplementedError);
    // These checks depend on info_ having no aim yet, so they must stay above the line that sets
    // one.
    EXPECT_THROW(fan->GetActors(Me(), actors, info_), std::logic_error) << "no aim direction";
    EXPECT_THROW(Read<Data_Indicator_Base>(kBox)->GetActors(Me(), actors, info_), std::logic_error);
    // Circles need no aim, so here the absent generated object is what raises.
    auto atObject = Read<Data_Indicator_Base>({{"$type", "Data_Indicator_Circle"}, {"m_startPoint", 2}});
    EXPECT_THROW(atObject->GetActors(Me(), actors, info_), std::logic_error) << "no generated object";
    auto boxAtObject =
        Read<Data_Indicator_Base>({{"$type", "Data_Indicator_Rectangle"}, {"m_positionType", 1}});
    // The aim is set first so that the box gets past its need for a direction and fails for want
    // of the object.
    info_.m_indicatorDirect = engine::Vector2{0, 1};
    EXPECT_THROW(boxAtObject->GetActors(Me(), actors, info_), std::logic_error);

    Quor::Data_Indicator_Circle odd;
    // The value 7 is cast in to stand for bad data; it must raise and not fall back to some
    // default place.
    odd.m_startPoint = static_cast<Quor::Data_Indicator_Circle::StartPoint>(7);
    EXPECT_THROW(odd.GetActors(Me(), actors, info_), Quor::Data::NotImplementedError);
    Quor::Data_Indicator_Rectangle oddBox;
    // The aim set above still applies, so the unknown position type is what is left to raise.
    oddBox.m_positionType = static_cast<Quor::Data_Indicator_Rectangle::PositionType>(7);
    EXPECT_THROW(oddBox.GetActors(Me(), actors, info_), Quor::Data::NotImplementedError);
    // Every failed GetActors call above shared this list, so an empty list shows that the errors
    // come before anything is added.
    EXPECT_TRUE(actors.empty());
}

// ---- The geometry of fans and boxes ----

TEST(IndicatorGeometryTest, AFanCastsItsMiddleItsEdgesAndEvenPairsBetween) {
    using Sector = Quor::Data_Indicator_Sector;
    // RayDirections fills a fixed array owned by the caller and reports through count how many
    // entries are valid; entries from count onward must not be read.
    std::array<engine::Vector2, Sector::kMaxRays> rays;
    int count = 0;
    // A fan has three rays plus a pair for each full 20 degrees: 90 gives 3 + 2 * 4 = 11. The four
    // pairs divide the 45 degrees on each side into five steps of 9.
    Sector::RayDirections({0, 1}, 90, rays, count);
    ASSERT_EQ(count, 11);
    // The order is part of the contract, since units are reported ray by ray: middle, then the
    // edges, then the pairs from the middle outward, positive side first.
    const std::vector<float> expected{0, 45, -45, 9, -9, 18, -18, 27, -27, 36, -36};
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 ray = rays[static_cast<std::size_t>(i)];
        // x is negated because a counter-clockwise turn from up goes towards negative x: the ray
        // (-1, 0) gives atan2(1, 0), which is 90 degrees.
        const float degrees =
            std::atan2(-ray.x, ray.y) / engine::mathf::Deg2Rad;  // counter-clockwise from up
        EXPECT_NEAR(degrees, expected[static_cast<std::size_t>(i)], 1e-3f) << "ray " << i;
    }
    struct Count {
        float angle;
        int rays;
    };
    // Edges of the count rule: 19 has no full step of 20 and keeps three rays, 20 gains the first
    // pair, and 360 gives 3 + 2 * 18 = 39. Zero, negative and NaN angles fall back to three rays,
    // and a huge angle is held at 39, so the count cannot run past the array.
    for (const Count c : {Count{19, 3}, Count{20, 5}, Count{360, 39}, Count{0, 3}, Count{-30, 3},
                          Count{std::numeric_limits<float>::quiet_NaN(), 3}, Count{1e9f, 39}}) {
        Sector::RayDirections({1, 0}, c.angle, rays, count);
        EXPECT_EQ(count, c.rays) << "angle " << c.angle;
    }
}

TEST(IndicatorGeometryTest, ABoxIsCentredHalfItsLengthDownTheAimAndTurnedFromUp) {
    using Box = Quor::Data_Indicator_Rectangle;
    struct Case {
        engine::Vector2 aim;
        float angle;
    };
    // Angles are measured from up, positive counter-clockwise: right is -90, left is 90. (-2, -2)
    // shows that the length of the aim does not matter, and the zero vector yields 0 instead of
    // NaN.
    for (const Case c : {Case{{1, 0}, -90}, Case{{-1, 0}, 90}, Case{{0, 1}, 0}, Case{{0, -1}, 180},
                         Case{{1, 1}, -45}, Case{{-2, -2}, 135}, Case{{0, 0}, 0}}) {
        EXPECT_NEAR(Box::SignedAngle(c.aim), c.angle, 1e-3f) << c.aim.x << "," << c.aim.y;
    }
    // The centre lies half the length along the aim: 4 / 2 = 2 to the right of the start.
    const engine::Vector2 center = Box::BoxCenter({0, 0}, {1, 0}, 4);
    EXPECT_FLOAT_EQ(center.x, 2);
    EXPECT_FLOAT_EQ(center.y, 0);
    // The aim is 10 long but only its direction counts: from (1, 1) two units down is (1, -1).
    // Without normalising, the box would land far below.
    const engine::Vector2 fromLongAim = Box::BoxCenter({1, 1}, {0, -10}, 4);
    EXPECT_FLOAT_EQ(fromLongAim.x, 1);
    EXPECT_FLOAT_EQ(fromLongAim.y, -1);
}

// ---- Sizes ----

struct SizeCase {
    std::string name;
    Json shape;
    // When false, a null source is passed, and no body radius can be added to the sizes.
    bool withSource = true;
    bool withData = false;   // object data of size (2, 6): longer half side 3
    bool withArmor = false;  // quality values: group g gives 10 + g
    // Expected results of Get_Width and Get_Height. These two have no default, so every case has
    // to spell out the fields before them as well.
    float width;
    float height;
};
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.name;
}

class IndicatorSizeTest : public IndicatorTest, public ::testing::WithParamInterface<SizeCase> {};

// Each case switches the optional inputs on or off and checks the order of steps that make a size:
// the shape's own number, its replacement by range, object or armour piece, then the body radius.
TEST_P(IndicatorSizeTest, SizesFollowTheirSteps) {
    const SizeCase& c = GetParam();
    Build({});
    auto armor = std::make_shared<Quor::Data::Data_Armor>();
    // Clears the whole table first, so a lookup at a wrong quality or group gives 0 and cannot
    // pass by accident.
    for (int i = 0; i < Quor::Data::Data_Armor::kQualityValueCount; ++i)
        armor->m_array_allQualityValue[static_cast<std::size_t>(i)] = 0;
    // The table is laid out by group, with kCount qualities in each, so group * kCount is the
    // first entry of a group. It is the entry read for the quality of the piece below; group 2,
    // for example, gives 12.
    for (int group = 0; group < Quor::Data::Data_Armor::kGroupCount; ++group)
        armor->m_array_allQualityValue[static_cast<std::size_t>(
            group * Quor::Data::Enum_ItemQuality::kCount)] = 10.0f + static_cast<float>(group);
    Quor::Config_Inventory::Registries registries;
    // Returns the same record for any id, so the number given to the piece below has no influence.
    // The lambda holds the shared pointer and keeps the record alive for as long as it is
    // registered.
    registries.armor = [armor](std::int64_t) -> std::shared_ptr<const Quor::Data::Data_Armor> {
        return armor;
    };
    // Global state; TearDown resets it.
    Quor::Config_Inventory::SetRegistries(registries);
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_armorId = 1;
    piece.m_quality = Quor::Data::Enum_ItemQuality::Enum::白色;

    Quor::Data_Generater data;
    data.m_generaterSize = {2, 6};
    auto shape = Read<Data_Indicator_Base>(c.shape);
    // Null stands for an absent input. The shapes must accept null for source, object and piece
    // and keep their own number in that case.
    const Controller_Base* source = c.withSource ? &Me() : nullptr;
    const Quor::Data_Generater* object = c.withData ? &data : nullptr;
    const Quor::Data::Slot_Handler_Armor* slot = c.withArmor ? &piece : nullptr;
    // Examples: a circle overridden by group 2 is 12 + 0.5 = 12.5 wide, and a sector by range is 3
    // + 0.5 + 0.5 = 4. A circle at start point 1 by range stays at 3, as the body radius belongs
    // only to a circle around the owner. A rectangle's width never gains the body radius in these
    // cases.
    EXPECT_FLOAT_EQ(shape->Get_Width(source, &skill_, object, slot), c.width);
    // For a sector the height is its opening in degrees, so no body radius is added (60 stays 60).
    // For rectangles and directions it is the length, which does grow: an object side of 6 becomes
    // 6.5.
    EXPECT_FLOAT_EQ(shape->Get_Height(source, &skill_, object, slot), c.height);
}

// The skill's range is 3, my body radius 0.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, IndicatorSizeTest,
    ::testing::Values(
        SizeCase{"CircleByRangeAroundMe",
                 {{"$type", "Data_Indicator_Circle"}, {"m_changedByRange", true}, {"m_height", 7}},
                 true,
                 false,
                 false,
                 3.5f,
                 7},
        SizeCase{"CircleByRangeAtTheTarget",
                 {{"$type", "Data_Indicator_Circle"}, {"m_changedByRange", true}, {"m_startPoint", 1}},
                 true,
                 false,
                 false,
                 3,
                 1},
        SizeCase{"CircleWithoutASource",
                 {{"$type", "Data_Indicator_Circle"}, {"m_width", 2}, {"m_changedByEffect", true}},
                 false,
                 false,
                 false,
                 2,
                 1},
        SizeCase{"CircleFromTheObjectsLongerHalfSide",
                 {{"$type", "Data_Indicator_Circle"},
                  {"m_width", 9},
                  {"m_changedByGenerater", true},
                  {"m_startPoint", 2}},
                 true,
                 true,
                 false,
                 3,
                 1},
        SizeCase{"CircleMarkedByObjectWithoutObjectDataKeepsItsNumber",
                 {{"$type", "Data_Indicator_Circle"},
                  {"m_width", 9},
                  {"m_changedByGenerater", true},
                  {"m_startPoint", 1}},
                 true,
                 false,
                 false,
                 9,
                 1},
        SizeCase{"CircleOverriddenByTheArmourPiece",
                 {{"$type", "Data_Indicator_Circle"},
                  {"m_width", 9},
                  {"m_widthOverride", true},
                  {"m_width_qualityGroup", 2}},
                 true,
                 false,
                 true,
                 12.5f,
                 1},
        SizeCase{"CircleOverriddenWithoutAPieceKeepsItsNumber",
                 {{"$type", "Data_Indicator_Circle"},
                  {"m_width", 9},
                  {"m_widthOverride", true},
                  {"m_width_qualityGroup", 2}},
                 true,
                 false,
                 false,
                 9.5f,
                 1},
        SizeCase{"SectorByRangeAddsTheBodyRadiusTwice",
                 {{"$type", "Data_Indicator_Sector"}, {"m_changedByRange", true}, {"m_height", 60}},
                 true,
                 false,
                 false,
                 4,
                 60},
        SizeCase{"SectorOfItsOwnWidth",
                 {{"$type", "Data_Indicator_Sector"}, {"m_width", 3}, {"m_height", 60}},
                 true,
                 false,
                 false,
                 3.5f,
                 60},
        SizeCase{"SectorByRangeWithoutASource",
                 {{"$type", "Data_Indicator_Sector"}, {"m_changedByRange", true}, {"m_height", 60}},
                 false,
                 false,
                 false,
                 3,
                 60},
        SizeCase{"SectorOpeningFromTheArmourPiece",
                 {{"$type", "Data_Indicator_Sector"},
                  {"m_width", 3},
                  {"m_height", 60},
                  {"m_heightOverride", true},
                  {"m_height_qualityGroup", 1}},
                 true,
                 false,
                 true,
                 3.5f,
                 11},
        SizeCase{"SectorOpeningOverriddenWithoutAPiece",
                 {{"$type", "Data_Indicator_Sector"},
                  {"m_width", 3},
                  {"m_height", 60},
                  {"m_heightOverride", true},
                  {"m_height_qualityGroup", 1}},
                 true,
                 false,
                 false,
                 3.5f,
                 60},
        SizeCase{"RectangleLengthByRangePlusBody",
                 {{"$type", "Data_Indicator_Rectangle"}, {"m_width", 2}, {"m_changedByRange", true}},
                 true,
                 false,
                 false,
                 2,
                 3.5f},
        SizeCase{"RectangleFromTheObjectsSides",
                 {{"$type", "Data_Indicator_Rectangle"},
                  {"m_width", 9},
                  {"m_height", 9},
                  {"m_changedByGenerater", true}},
                 true,
                 true,
                 false,
                 2,
                 6.5f},
        SizeCase{"RectangleOverriddenOnBothSides",
                 {{"$type", "Data_Indicator_Rectangle"},
                  {"m_widthOverride", true},
                  {"m_width_qualityGroup", 0},
                  {"m_heightOverride", true},
                  {"m_height_qualityGroup", 2}},
                 true,
                 false,
                 true,
                 10,
                 12.5f},
        SizeCase{"RectangleWithoutASource",
                 {{"$type", "Data_Indicator_Rectangle"}, {"m_width", 2}, {"m_height", 4}},
                 false,
                 false,
                 false,
                 2,
                 4},
        SizeCase{"DirectionByRange",
                 {{"$type", "Data_Indicator_Direct"}, {"m_width", 5}, {"m_changedByRange", true}},
                 true,
                 false,
                 false,
                 1,
                 3.5f},
        SizeCase{"DirectionOfItsOwnLengthWithoutASource",
                 {{"$type", "Data_Indicator_Direct"}, {"m_height", 6}},
                 false,
                 false,
                 false,
                 1,
                 6}),
    [](const auto& info) { return info.param.name; });

// ---- Layers ----

TEST_F(IndicatorTest, NamedLayersResolveOnceAndAnUnknownNameGivesAnEmptyMask) {
    struct Named {
        PhysicsHelper::LayerHelper* helper;
        std::string_view name;
    };
    // Pairs each shared helper with the layer name it must stand for, so two swapped helpers fail
    // with the name in the message.
    for (const Named n : {Named{&PhysicsHelper::m_layerHelper_teamA, "TeamA"},
                          Named{&PhysicsHelper::m_layerHelper_teamB, "TeamB"},
                          Named{&PhysicsHelper::m_layerHelper_eventTrigger_toTeamA, "EventTrigger_ToTeamA"},
                          Named{&PhysicsHelper::m_layerHelper_eventTrigger_toTeamB, "EventTrigger_ToTeamB"},
                          Named{&PhysicsHelper::m_layerHelper_eventTrigger_toAll, "EventTrigger_ToAll"},
                          Named{&PhysicsHelper::m_layerHelper_generater_toTeamA, "Generater_ToTeamA"},
                          Named{&PhysicsHelper::m_layerHelper_generater_toTeamB, "Generater_ToTeamB"},
                          Named{&PhysicsHelper::m_layerHelper_generater_toAll, "Generater_ToAll"},
                          Named{&PhysicsHelper::m_layerHelper_generater_hide, "Generater_Hide"},
                          Named{&PhysicsHelper::m_layerHelper_picture, "Picture"}}) {
        const int index = engine::LayerMask::NameToLayer(n.name);
        // Fatal on purpose: a negative index would make the shift below undefined.
        ASSERT_GE(index, 0) << n.name;
        EXPECT_EQ(n.helper->Index(), index) << n.name;
        EXPECT_EQ(n.helper->Mask(), 1u << index) << n.name;
    }

    Build({{"foe", {1, 0}}});
    // An unknown name gives index -1, and shifting by -1 has no defined result, so the helper has
    // to treat the mask as a case of its own. Zero means that a query with it matches no layer.
    PhysicsHelper::LayerHelper missing("NoSuchLayer");
    EXPECT_EQ(missing.Index(), -1);
    EXPECT_EQ(missing.Mask(), 0u);
    Quor::Data_Indicator_Circle circle;
    circle.m_width = 5;
    EXPECT_EQ(circle.Raycast({0, 0}, {0, 0}, 5, std::nullopt, missing.Mask()), 0) << "a mask of no layer";
    // Same cast as the line above with a real mask: it counts "me" and "foe", which shows that the
    // 0 came from the mask and not from an empty scene.
    EXPECT_EQ(circle.Raycast({0, 0}, {0, 0}, 5, std::nullopt, Data_Indicator_Base::ActorMask()), 2);
}

// ToFriend resolves to the owner's own team, ToEnemy to the opposite one, so the same setting
// gives different layers: ToEnemy is Generater_ToTeamB for team A and Generater_ToTeamA for team
// B.
TEST_F(IndicatorTest, AGeneratedObjectsLayerIsChosenRelativeToItsOwnersTeam) {
    using Layer = PhysicsHelper::ColliderLayer;
    struct Case {
        Layer layer;
        Team team;
        std::string_view expected;  // empty: layer 0
    };
    // ToAll ignores the team and so also works for an owner of Team::All; None leads to layer 0
    // without a lookup.
    for (const Case c :
         {Case{Layer::ToFriend, Team::TeamA, "Generater_ToTeamA"},
          Case{Layer::ToFriend, Team::TeamB, "Generater_ToTeamB"},
          Case{Layer::ToEnemy, Team::TeamA, "Generater_ToTeamB"},
          Case{Layer::ToEnemy, Team::TeamB, "Generater_ToTeamA"},
          Case{Layer::ToAll, Team::TeamA, "Generater_ToAll"},
          Case{Layer::ToAll, Team::All, "Generater_ToAll"}, Case{Layer::None, Team::TeamB, ""}}) {
        const int expected = c.expected.empty() ? 0 : engine::LayerMask::NameToLayer(c.expected);
        EXPECT_EQ(PhysicsHelper::GeneraterLayer(c.layer, c.team), expected)
            << static_cast<int>(c.layer) << " " << static_cast<int>(c.team);
    }
    // Team::All has no opposite team, so there is no layer to choose and the call raises instead
    // of guessing.
    EXPECT_THROW(PhysicsHelper::GeneraterLayer(Layer::ToEnemy, Team::All), Quor::Data::NotImplementedError);
    // A value outside the enum must raise too, even with a valid team.
    EXPECT_THROW(PhysicsHelper::GeneraterLayer(static_cast<Layer>(9), Team::TeamA),
                 Quor::Data::NotImplementedError);

    // An object of a team-A owner that is to meet enemies meets team B's bodies and not team A's.
    engine::Physics2D& physics = engine::Physics2D::Instance();
    const int objectLayer = PhysicsHelper::GeneraterLayer(Layer::ToEnemy, Team::TeamA);
    // Choosing the layer is only half of the rule; the collision matrix has to agree with it.
    // False means that the pair is not ignored, so the object and team B's bodies can meet.
    EXPECT_FALSE(physics.GetIgnoreLayerCollision(objectLayer, PhysicsHelper::m_layerHelper_teamB.Index()));
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(objectLayer, PhysicsHelper::m_layerHelper_teamA.Index()));
}

// ---- What the aim indicators show ----

struct ParamsCase {
    std::string name;
    // A null JSON value becomes a null shape pointer in the test; Read is not called for it.
    Json shape;  // null: no shape
    Type type;
    float range, width, height;
    // With 0 the skill stays untagged, and the generate step passed along must then have no
    // influence on the result.
    int motion = 0;  // a Data_Generate motion type for a skill tagged 生成; 0: not tagged
};
void PrintTo(const ParamsCase& c, std::ostream* os) {
    *os << c.name;
}

class IndicatorParamsTest : public IndicatorTest, public ::testing::WithParamInterface<ParamsCase> {};

TEST_P(IndicatorParamsTest, PicksTheIndicatorsAndSizes) {
    const ParamsCase& c = GetParam();
    Build({});
    // Held in a local shared pointer for the whole test, because the helper receives only the raw
    // pointer.
    std::shared_ptr<Data_Indicator_Base> shape =
        c.shape.is_null() ? nullptr : Read<Data_Indicator_Base>(c.shape);
    Quor::Data_Generate generate;
    // Makes an orbit differ from the range: 2 + 0.5 body radius = 2.5, against 3.5 from the skill.
    generate.m_radius = 2;
    Quor::Data_Generater data;
    // The tag and the motion type are set together, since the step matters only for a tagged
    // skill.
    if (c.motion != 0) {
        skill_.m_skillTag = Quor::SkillHelper::SkillTag::生成;
        generate.m_motionType = static_cast<Quor::Data_Generate::MotionType>(c.motion);
    }
    Quor::IndicatorParams params;
    // The generate step and the object data are passed in every case, tagged or not, so the
    // untagged cases also prove that they are ignored.
    Quor::IndicatorHelper::Get_IndicatorParams(Me(), skill_, shape.get(), &generate, &data, params);
    // For a tagged skill the motion can overrule the shape: type 4 turns a sector into the arrow,
    // type 8 turns a rectangle into the range circle alone, and type 1 adds a circle even for a
    // shape centred on the owner.
    EXPECT_EQ(params.m_indicatorType, c.type);
    EXPECT_FLOAT_EQ(params.m_range, c.range);
    EXPECT_FLOAT_EQ(params.m_width, c.width);
    // Width and height are checked even where only the range circle is shown: the orbit case still
    // carries the rectangle's 1 by 4.5 (4 + 0.5).
    EXPECT_FLOAT_EQ(params.m_height, c.height);
}

// The skill's range is 3, my body radius 0.5.
INSTANTIATE_TEST_SUITE_P(
    Skills, IndicatorParamsTest,
    ::testing::Values(
        ParamsCase{"NoShapeShowsTheRangeCircleOnly", Json(), Type::仅范围指示器, 3.5f, 1, 1},
        ParamsCase{"CircleAroundTheOwnerIsTheRangeCircle",
                   {{"$type", "Data_Indicator_Circle"}, {"m_width", 2}},
                   Type::仅范围指示器,
                   3.5f,
                   1,
                   1},
        ParamsCase{"CircleElsewhereAddsACircle",
                   {{"$type", "Data_Indicator_Circle"}, {"m_width", 2}, {"m_height", 4}, {"m_startPoint", 1}},
                   Type::附加圆形,
                   3.5f,
                   2,
                   4},
        ParamsCase{"Sector",
                   {{"$type", "Data_Indicator_Sector"}, {"m_width", 2}, {"m_height", 90}},
                   Type::附加扇形,
                   3.5f,
                   2.5f,
                   90},
        ParamsCase{"Rectangle",
                   {{"$type", "Data_Indicator_Rectangle"}, {"m_width", 1}, {"m_height", 4}},
                   Type::附加矩形,
                   3.5f,
                   1,
                   4.5f},
        ParamsCase{"Direction",
                   {{"$type", "Data_Indicator_Direct"}, {"m_height", 4}},
                   Type::附加指向,
                   3.5f,
                   1,
                   4.5f},
        ParamsCase{"AnObjectMovingStraightShowsTheArrowWhateverTheShape",
                   {{"$type", "Data_Indicator_Sector"}, {"m_width", 2}, {"m_height", 90}},
                   Type::附加指向,
                   3.5f,
                   1,
                   3.5f,
                   4},
        ParamsCase{"AnOrbitingObjectShowsTheOrbitAsTheRange",
                   {{"$type", "Data_Indicator_Rectangle"}, {"m_width", 1}, {"m_height", 4}},
                   Type::仅范围指示器,
                   2.5f,
                   1,
                   4.5f,
                   8},
        ParamsCase{"AnObjectPlacedRandomlyWithoutAShape", Json(), Type::仅范围指示器, 2.5f, 1, 1, 2},
        ParamsCase{"AnObjectPlacedWhereAimedAddsACircle",
                   {{"$type", "Data_Indicator_Circle"}, {"m_width", 2}},
                   Type::附加圆形,
                   3.5f,
                   1,
                   1,
                   1}),
    [](const auto& info) { return info.param.name; });

}  // namespace

// ---- Every shape against a geometric reference on a scattered scene ----

namespace reference {

// Plain copy of a placed body, so the reference works out its hits from numbers alone and shares
// no query code with the shapes under test.
struct Unit {
    std::string name;
    engine::Vector2 position;
    float radius;
};

float Dot(engine::Vector2 a, engine::Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
// Divides by the length, so a zero vector is not allowed; the aims passed in by the cases are all
// nonzero.
engine::Vector2 Unit2(engine::Vector2 v) {
    const float l = std::sqrt(Dot(v, v));
    return {v.x / l, v.y / l};
}
// Positive degrees turn counter-clockwise: (0, 1) turned by 90 becomes (-1, 0).
engine::Vector2 Turn(engine::Vector2 v, float degrees) {
    const float r = degrees * engine::mathf::Deg2Rad;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// A found unit and how far its body is from the shape's edge (negative inside); the test ignores units
// within a hair of an edge, where float rounding may fairly decide either way.
struct Found {
    std::string name;
    // Zero is touching and positive is a miss. The reference functions return misses too and leave
    // the filtering to the test.
    float gap;
    // Only comparable within one result: centre distance for circles and boxes, ray number and
    // distance along the ray for fans.
    float order;  // what orders the physics' report
};

// Circle overlap: ordered by centre distance.
std::vector<Found> Circle(const std::vector<Unit>& units, engine::Vector2 centre, float radius) {
    std::vector<Found> out;
    for (const Unit& u : units) {
        const engine::Vector2 d{u.position.x - centre.x, u.position.y - centre.y};
        const float distance = std::sqrt(Dot(d, d));
        // The body's radius is subtracted as well, so a body of 0.5 at distance 3.2 from a circle
        // of 3 has a gap of -0.3 and counts as found.
        out.push_back({u.name, distance - radius - u.radius, distance});
    }
    return out;
}

// Box overlap from `start`, `width` across and `length` along `aim`: ordered by centre distance.
std::vector<Found> Box(const std::vector<Unit>& units, engine::Vector2 start, engine::Vector2 aim,
                       float width, float length) {
    // Works in the box's own axes, along the aim and across it, so the turned box can be treated
    // as an upright one.
    const engine::Vector2 along = Unit2(aim);
    const engine::Vector2 across{-along.y, along.x};
    const engine::Vector2 centre{start.x + along.x * length / 2, start.y + along.y * length / 2};
    std::vector<Found> out;
    for (const Unit& u : units) {
        const engine::Vector2 d{u.position.x - centre.x, u.position.y - centre.y};
        // How far the unit's centre lies past the half length and the half width; negative means
        // within that side.
        const float a = std::abs(Dot(d, along)) - length / 2, b = std::abs(Dot(d, across)) - width / 2;
        // Only the sides that are exceeded count. For a box of 1.5 by 4.5 and a unit 3 along and 1
        // across from its centre, a = 0.75 and b = 0.25, so the nearest corner is about 0.79 away.
        const float outside =
            std::sqrt(std::max(a, 0.0f) * std::max(a, 0.0f) + std::max(b, 0.0f) * std::max(b, 0.0f));
        // Inside the box both values are negative, and the larger one is the distance to the
        // nearest side. With a body of 0.5 the corner example has a gap of about 0.29 and is
        // missed.
        const float gap = (a > 0 || b > 0 ? outside : std::max(a, b)) - u.radius;
        out.push_back({u.name, gap, std::sqrt(Dot(d, d))});
    }
    return out;
}

// The fan's rays, middle, edges, then the inner pairs; each ray's hits by distance along it, each unit at
// its first ray only.
std::vector<Found> Fan(const std::vector<Unit>& units, engine::Vector2 start, engine::Vector2 aim,
                       float radius, float angle) {
    const float half = angle / 2;
    // One pair for each full 20 degrees (0.05 is 1/20), the same rule that the ray count test
    // checks.
    const int pairs = static_cast<int>(std::floor(angle * 0.05f));
    // The order of this list is the order in which hits are reported, so it must match that of the
    // sector's own rays.
    std::vector<float> turns{0, half, -half};
    for (int k = 1; k <= pairs; ++k) {
        // Dividing by pairs + 1 keeps the inner rays off the edge: with 90 degrees and four pairs,
        // k = 1 gives 9 and k = 4 gives 36.
        const float t = half * static_cast<float>(k) / static_cast<float>(pairs + 1);
        turns.push_back(t);
        turns.push_back(-t);
    }
    std::vector<Found> out;
    for (std::size_t ray = 0; ray < turns.size(); ++ray) {
        const engine::Vector2 d = Turn(Unit2(aim), turns[ray]);
        std::vector<Found> hits;
        for (const Unit& u : units) {
            const engine::Vector2 p{u.position.x - start.x, u.position.y - start.y};
            // Clamped to the ray's length, so a unit behind the start is measured from the start
            // and one beyond the end from the end point.
            const float t = std::clamp(Dot(p, d), 0.0f, radius);
            const engine::Vector2 closest{p.x - d.x * t, p.y - d.y * t};
            const float miss = std::sqrt(Dot(closest, closest));
            const float gap = miss - u.radius;
            // Distance along the ray to where it first touches the body (0 from inside it).
            const float enter =
                std::max(0.0f, Dot(p, d) - std::sqrt(std::max(0.0f, u.radius * u.radius - miss * miss)));
            // A factor of 1000 per ray sorts all hits of an earlier ray before those of a later
            // one; distances in this scene are below 10 and cannot reach into the next ray's
            // range.
            hits.push_back({u.name, gap, static_cast<float>(ray) * 1000 + enter});
        }
        // A unit appears once for each ray, hit or not; the test keeps the first ray that hits it.
        out.insert(out.end(), hits.begin(), hits.end());
    }
    return out;
}

}  // namespace reference

struct ScatterCase {
    std::string name;
    Json shape;
    // Must be the same aim that the case's expect function hands to the reference, as the two are
    // written out separately.
    std::optional<engine::Vector2> aim;
    engine::Vector2 memory;
    // The reference hits of the scene, "me" included.
    std::function<std::vector<reference::Found>(const std::vector<reference::Unit>&)> expect;
};
void PrintTo(const ScatterCase& c, std::ostream* os) {
    *os << c.name;
}

class IndicatorScatterTest : public IndicatorTest, public ::testing::WithParamInterface<ScatterCase> {};

TEST_P(IndicatorScatterTest, FindsWhatTheGeometryFindsInTheReportsOrderEachUnitOnce) {
    const ScatterCase& c = GetParam();
    // Sixty bodies of mixed sizes strewn around "me" by a fixed sequence.
    std::vector<Placed> scene;
    // "me" is entered by hand here because Build adds it to the scene itself; both sides then hold
    // the same 61 bodies in the same order.
    std::vector<reference::Unit> units{{"me", {0, 0}, 0.5f}};
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps at 32 bits, which is well defined, so the same scene appears
        // on every platform and a failure can be repeated.
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1, and 24
        // bits fit a float exactly.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 60; ++i) {
        // Coordinates run from -6 to below 6. Braces evaluate from left to right, so x is always
        // drawn before y; a function call's arguments would not guarantee that, and the scene
        // could change.
        const engine::Vector2 at{next() * 12 - 6, next() * 12 - 6};
        // Radii from 0.2 to about 0.8. Drawn after the position; changing the order or number of
        // draws changes every unit that follows.
        const float radius = 0.2f + next() * 0.6f;
        scene.push_back({"u" + std::to_string(i), at, radius});
        units.push_back({"u" + std::to_string(i), at, radius});
    }
    Build(scene);
    info_.m_indicatorDirect = c.aim;
    info_.m_memoryPosition = c.memory;
    auto shape = Read<Data_Indicator_Base>(c.shape);

    constexpr float kHair = 0.01f;
    std::vector<reference::Found> reference = c.expect(units);
    std::vector<std::string> unclear;
    // Collected by name over all rays: a unit that barely touches or misses a single ray of a fan
    // is left out altogether, since that ray could decide where it stands in the order.
    for (const reference::Found& f : reference)
        if (std::abs(f.gap) < kHair) unclear.push_back(f.name);
    // Stable, so units with equal order keep their scene order. This happens in fans, where all
    // bodies that contain the start have distance 0 on a ray, and "me" then stays first.
    std::stable_sort(reference.begin(), reference.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    Names expected;
    for (const reference::Found& f : reference) {
        if (f.gap > 0 || std::find(unclear.begin(), unclear.end(), f.name) != unclear.end()) continue;
        // Keeps the first appearance only, which for a fan is the earliest ray that meets the
        // unit.
        if (std::find(expected.begin(), expected.end(), f.name) == expected.end()) expected.push_back(f.name);
    }
    Names found;
    // Unclear units are removed from the found list as well, otherwise the two lists could differ
    // by units the comparison has set aside.
    for (const std::string& name : Actors(*shape))
        if (std::find(unclear.begin(), unclear.end(), name) == unclear.end()) found.push_back(name);
    // Guards against a case that passes because both lists are nearly empty.
    EXPECT_GE(expected.size(), 3u) << "the case should reach a few units";
    // Compares the vectors as they are, so a wrong order or a repeated unit fails as well as a
    // wrong set.
    EXPECT_EQ(found, expected);
}

// The shape gets its raw size and the reference the final one, so the body radius of 0.5 is part
// of what is tested: width 2.5 against radius 3, length 4 against 4.5, fan radius 3.5 against 4.
INSTANTIATE_TEST_SUITE_P(
    Shapes, IndicatorScatterTest,
    ::testing::Values(ScatterCase{"CircleAroundMe",
                                  {{"$type", "Data_Indicator_Circle"}, {"m_width", 2.5}},
                                  std::nullopt,
                                  {0, 0},
                                  [](const auto& u) {
                                      return reference::Circle(u, {0, 0}, 3.0f);
                                  }},
                      ScatterCase{"CircleAtTheRememberedPoint",
                                  {{"$type", "Data_Indicator_Circle"}, {"m_width", 1.5}, {"m_startPoint", 1}},
                                  std::nullopt,
                                  {3, -2},
                                  [](const auto& u) {
                                      // No body radius here: a circle at the remembered point
                                      // keeps its 1.5.
                                      return reference::Circle(u, {3, -2}, 1.5f);
                                  }},
                      ScatterCase{"BoxUpAndRight",
                                  {{"$type", "Data_Indicator_Rectangle"}, {"m_width", 1.5}, {"m_height", 4}},
                                  engine::Vector2{1, 0.5f},
                                  {0, 0},
                                  [](const auto& u) {
                                      // Only the length grows, from 4 to 4.5; the width stays at
                                      // 1.5.
                                      return reference::Box(u, {0, 0}, {1, 0.5f}, 1.5f, 4.5f);
                                  }},
                      ScatterCase{"BoxDownAndLeft",
                                  {{"$type", "Data_Indicator_Rectangle"}, {"m_width", 2}, {"m_height", 3}},
                                  engine::Vector2{-1, -1},
                                  {0, 0},
                                  [](const auto& u) {
                                      return reference::Box(u, {0, 0}, {-1, -1}, 2, 3.5f);
                                  }},
                      ScatterCase{"FanOf90Up",
                                  {{"$type", "Data_Indicator_Sector"}, {"m_width", 3.5}, {"m_height", 90}},
                                  engine::Vector2{0, 1},
                                  {0, 0},
                                  [](const auto& u) {
                                      return reference::Fan(u, {0, 0}, {0, 1}, 4, 90);
                                  }},
                      ScatterCase{"FanOf19",
                                  {{"$type", "Data_Indicator_Sector"}, {"m_width", 5}, {"m_height", 19}},
                                  engine::Vector2{1, -1},
                                  {0, 0},
                                  [](const auto& u) {
                                      // Just below the first step of 20 degrees, so only the
                                      // middle ray and the two edges are cast.
                                      return reference::Fan(u, {0, 0}, {1, -1}, 5.5f, 19);
                                  }},
                      ScatterCase{"FanAllAround",
                                  {{"$type", "Data_Indicator_Sector"}, {"m_width", 3}, {"m_height", 360}},
                                  engine::Vector2{1, 0},
                                  {0, 0},
                                  [](const auto& u) {
                                      // The largest fan, with 39 rays spaced 180 / 19 = 9.47
                                      // degrees apart on each side. Both edge rays point straight
                                      // backward, so what they hit is met at least twice.
                                      return reference::Fan(u, {0, 0}, {1, 0}, 3.5f, 360);
                                  }}),
    [](const auto& info) { return info.param.name; });

// ---- The aim indicators made from the game's templates ----

class IndicatorShowTest : public IndicatorTest {
  protected:
    // The indicators are made from templates, so the default package is loaded on top of the usual
    // set-up before any of them is read.
    void SetUp() override {
        IndicatorTest::SetUp();
        UseDefaultPackage();
    }
    // Visibility is judged by the canvas group's alpha: 1 is shown, 0 is hidden, while the object
    // itself continues to exist.
    static float Alpha(Quor::IndicatorHandler* indicator) { return indicator->Group()->alpha(); }
};

TEST_F(IndicatorShowTest, EachIndicatorIsMadeHiddenOnFirstUseThenShownSizedAndHiddenAgain) {
    using Helper = Quor::IndicatorHelper;
    // Fields in order: type, range, width, height.
    Quor::IndicatorParams range{Type::仅范围指示器, 3.5f, 1, 1};
    Helper::Show(range);
    EXPECT_EQ(Alpha(Helper::Indicator_Range()), 1);
    // The size is a diameter: 2 * 3.5 = 7.
    EXPECT_EQ(Helper::Indicator_Range()->RecT()->sizeDelta(), (engine::Vector2{7, 7}));
    // Reading an indicator is enough to create it, so these lines also check that creation alone
    // does not show anything.
    EXPECT_EQ(Alpha(Helper::Indicator_Sector()), 0) << "made on first read, hidden";
    EXPECT_EQ(Alpha(Helper::Indicator_Rectangle()), 0);
    EXPECT_EQ(Alpha(Helper::Indicator_Direct()), 0);

    Helper::Show({Type::附加扇形, 3.5f, 3, 90});
    Quor::IndicatorHandler* sector = Helper::Indicator_Sector();
    EXPECT_EQ(Alpha(sector), 1);
    // The sector's width is a radius, so the picture is twice as large, 6 by 6; the opening goes
    // to the material and does not affect the size.
    EXPECT_EQ(sector->RecT()->sizeDelta(), (engine::Vector2{6, 6}));
    EXPECT_FLOAT_EQ(sector->ImageMaterial()->GetFloat(Helper::SHADER_ANGLE), 90);
    EXPECT_EQ(sector->ImageMaterial()->shader().kind(), engine::ShaderKind::Sector);
    // The two lines draw the straight edges of the fan: each is as long as the radius, 3, and 0.12
    // thick.
    for (engine::RectTransform* edge : {Helper::Indicator_Sector_Line1(), Helper::Indicator_Sector_Line2()}) {
        EXPECT_TRUE(edge->gameObject()->activeSelf());
        EXPECT_NEAR(edge->sizeDelta().x, 3, 1e-5f);
        EXPECT_NEAR(edge->sizeDelta().y, 0.12f, 1e-5f);
    }
    // Up (0, 1) turned by -45 and +45 degrees.
    EXPECT_NEAR(Helper::Indicator_Sector_Line1()->right().x, std::sqrt(0.5f), 1e-4f);
    // right() runs along the line. Turning up by 45 degrees gives x = -sin 45 = -0.707; the other
    // line is its mirror image.
    EXPECT_NEAR(Helper::Indicator_Sector_Line2()->right().x, -std::sqrt(0.5f), 1e-4f);

    // The circle has no picture of its own: it reuses the sector with an opening of 360, and the
    // edge lines are switched off because a full circle has no straight edges.
    Helper::Show({Type::附加圆形, 3.5f, 1.5f, 1});
    EXPECT_FLOAT_EQ(sector->ImageMaterial()->GetFloat(Helper::SHADER_ANGLE), 360);
    EXPECT_FALSE(Helper::Indicator_Sector_Line1()->gameObject()->activeSelf());
    // The radius of 1.5 replaces the sector's size from before, so nothing of the earlier display
    // remains.
    EXPECT_EQ(sector->RecT()->sizeDelta(), (engine::Vector2{3, 3}));

    Helper::Show({Type::附加矩形, 3.5f, 1.2f, 4});
    EXPECT_EQ(Alpha(Helper::Indicator_Rectangle()), 1);
    // Width and length are used as they are, not doubled as for the round indicators.
    EXPECT_EQ(Helper::Indicator_Rectangle()->RecT()->sizeDelta(), (engine::Vector2{1.2f, 4}));
    EXPECT_EQ(Helper::Indicator_Rectangle()->RecT()->pivot(), (engine::Vector2{0.5f, 0}))
        << "the box starts at the caster";
    Helper::Show({Type::附加指向, 3.5f, 1, 4});
    EXPECT_EQ(Alpha(Helper::Indicator_Direct()), 1);
    // Like the box, the arrow is anchored at the middle of its lower edge, so it grows away from
    // the caster when its length changes.
    EXPECT_EQ(Helper::Indicator_Direct()->RecT()->pivot(), (engine::Vector2{0.5f, 0}));

    // The sector's angle is its own: the other indicators' pictures keep theirs.
    EXPECT_NE(Helper::Indicator_Range()->Image()->material().get(), sector->ImageMaterial());
    EXPECT_EQ(Helper::Indicator_Range()->transform()->GetSiblingIndex(), 0) << "drawn beneath the others";

    // Hide picks the indicator by type just as Show does, so each of the five types is passed
    // once.
    for (Type type : {Type::仅范围指示器, Type::附加圆形, Type::附加扇形, Type::附加矩形, Type::附加指向})
        Helper::Hide({type, 3.5f, 1, 1});
    // Four indicators serve the five types, since circle and sector share one.
    for (Quor::IndicatorHandler* indicator :
         {Helper::Indicator_Range(), sector, Helper::Indicator_Rectangle(), Helper::Indicator_Direct()})
        EXPECT_EQ(Alpha(indicator), 0);
}
