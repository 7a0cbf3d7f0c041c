// Trigger enter and exit: moves, enabling and disabling, layers, destruction and changes made by
// the handlers themselves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CaseNames.h"

namespace physicstest {
namespace {

using engine::CircleCollider2D;
using engine::GameObject;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Places circles, advances the engine with Frames and compares the handler calls with what each
// step should report. The recorders of both objects write to one shared log, so a contact normally
// gives two lines, and Take empties that log so the next check sees new calls only. Most checks
// ignore the order of the lines; ElementsAre is used where the order matters or a single line is
// expected. Changes to placement, flags, layers or the matrix show up at the next step, while
// immediate destruction reports its exit directly.
class TriggerTest : public PhysicsTest {};

// ---- Moves ----

TEST_F(TriggerTest, EnterOnceWhileOverlappingExitOnceWhenApart) {
    auto* halo = Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    auto* body = Circle("Body", {5, 0}, 0.5f, "TeamA", false);
    Frames(1);
    EXPECT_THAT(Take(), IsEmpty());

    // The radii add up to 1.5, so a distance of 1.2 overlaps.
    MoveTo(body, {1.2f, 0});
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter Body", "Body enter Halo"));
    EXPECT_TRUE(halo->IsTouching(*body));

    // Contacts that simply last must stay silent, however many steps pass.
    Frames(3);
    // 1.5 is exact in binary, so this tests the boundary itself and not a rounded neighbour.
    MoveTo(body, {1.5f, 0});  // touching counts as overlapping
    Frames(1);
    EXPECT_THAT(Take(), IsEmpty());

    MoveTo(body, {1.6f, 0});
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo exit Body", "Body exit Halo"));
    EXPECT_FALSE(halo->IsTouching(*body));
}

TEST_F(TriggerTest, ParentMoveCarriesTheColliders) {
    auto* root = GameObject::CreateUI("Root");
    Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    Circle("Body", {3, 0}, 0.5f, "TeamA", false, root->transform());
    Frames(1);
    // Moves only the parent: Body goes from 3 to 1, inside the combined 1.5, without being touched
    // itself.
    root->rectTransform()->set_anchoredPosition({-2, 0});
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter Body", "Body enter Halo"));
}

TEST_F(TriggerTest, BodyRadiusFollowsTheObjectScale) {
    // An actor body: collider radius 0.5 on an object scaled by 2r, so it measures r (here 1).
    Circle("Halo", {0, 0}, 2, "EventTrigger_ToAll", true);
    auto* body = Circle("Body", {3.1f, 0}, 0.5f, "TeamA", false);
    // The scale doubles the radius to 1, so contact begins at 2 + 1 = 3, between the two distances
    // tried here. Unscaled it would begin at 2.5, and 2.9 would still be apart.
    body->transform()->set_localScale({2, 2, 2});
    Frames(1);
    EXPECT_THAT(Take(), IsEmpty());
    MoveTo(body, {2.9f, 0});
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter Body", "Body enter Halo"));
}

TEST_F(TriggerTest, PairsNeedATriggerAndTwoObjects) {
    auto* a = Circle("A", {0, 0}, 1, "EventTrigger_ToAll", false);
    Circle("B", {0.5f, 0}, 1, "TeamA", false);
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());  // two solid colliders

    // The second collider on A's object supplies the trigger that the pair lacked. Calls name
    // objects, so the log reads as if A itself had entered.
    auto* extra = a->gameObject()->AddComponent<CircleCollider2D>(3.f, true);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("A enter B", "B enter A"));
    extra->set_isTrigger(false);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("A exit B", "B exit A"));

    // A trigger and a solid collider on one object, on layers that meet, never pair up.
    auto* c = Circle("C", {20, 0}, 1, "Default", false);
    // Default meets Default in the matrix, so the silence here can only come from the two
    // colliders sharing an object.
    c->gameObject()->AddComponent<CircleCollider2D>(2.f, true);
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());
}

// ---- Enabling and disabling ----

TEST_F(TriggerTest, ColliderAlreadyOverlappingWhenEnabledEntersAtTheNextStep) {
    auto* body = Circle("Body", {0.5f, 0}, 0.5f, "TeamA", false);
    auto* halo = Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    // Switched off before the first step, so no contact can exist yet.
    halo->set_enabled(false);
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());
    halo->set_enabled(true);
    EXPECT_THAT(Take(), IsEmpty());  // nothing from the setter itself
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter Body", "Body enter Halo"));
    (void)body;
}

TEST_F(TriggerTest, DisablingReportsExitToBothSidesAtTheNextStep) {
    Circle("Body", {0.5f, 0}, 0.5f, "TeamA", false);
    auto* halo = Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    Frames(1);
    Take();
    // The contact is not ended by the setter; the next step finds it gone and tells both sides
    // once.
    halo->set_enabled(false);
    EXPECT_THAT(Take(), IsEmpty());
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo exit Body", "Body exit Halo"));
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerTest, DeactivatedObjectStillHearsItsExit) {
    auto* body = Circle("Body", {0.5f, 0}, 0.5f, "TeamA", false);
    Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    Frames(1);
    Take();
    // Inactive objects still get the exit of a contact they had, so their handlers can undo what
    // the enter did.
    body->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo exit Body", "Body exit Halo"));
    // Coming back counts as a new contact and gives a fresh enter on both sides.
    body->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter Body", "Body enter Halo"));
}

TEST_F(TriggerTest, DisableAndEnableBetweenTwoStepsReportsNothing) {
    // The halo's Refresh: disable, new radius, enable. Who stays inside hears nothing; who is
    // now outside exits; who is now inside enters.
    auto* halo = Circle("Halo", {0, 0}, 2, "EventTrigger_ToAll", true);
    Circle("Near", {1, 0}, 0.5f, "TeamA", false);
    Circle("Far", {4, 0}, 0.5f, "TeamB", false);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter Near", "Near enter Halo"));

    halo->set_enabled(false);
    // Only the state at the step counts, not the switching in between. Radius 4 reaches 4.5 with
    // Far's radius and takes in Far at 4; the later radius 1 reaches 1.5, which drops Far but
    // keeps Near at 1. If disabling ended contacts at once, Near would hear an exit and an enter.
    halo->set_radius(4);
    halo->set_enabled(true);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter Far", "Far enter Halo"));

    halo->set_enabled(false);
    halo->set_radius(1);
    halo->set_enabled(true);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo exit Far", "Far exit Halo"));
}

TEST_F(TriggerTest, TurningTheTriggerFlagOffEndsTheContact) {
    auto* halo = Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    Circle("Body", {0, 0}, 1, "TeamA", false);
    Frames(1);
    Take();
    // The circles still overlap, but the pair is now two solid colliders and no longer qualifies.
    halo->set_isTrigger(false);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo exit Body", "Body exit Halo"));
}

TEST_F(TriggerTest, EveryHandlerOfTheObjectIsCalled) {
    auto* halo = Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    // A second recorder on the same object writes to the same log, so each of Halo's calls appears
    // twice.
    halo->gameObject()->AddComponent<Recorder>(&log_);
    auto* body = Circle("Body", {0, 0}, 1, "TeamA", false);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter Body", "Halo enter Body", "Body enter Halo"));
    std::vector<engine::Collider2D*> contacts;
    // Contacts are counted per collider, not per handler, hence 1 despite the three calls.
    EXPECT_EQ(physics_->GetContacts(*halo, contacts), 1);
    EXPECT_THAT(contacts, ElementsAre(body));
}

TEST_F(TriggerTest, DisabledHandlerComponentIsNotCalled) {
    auto* halo = Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    // Switches off the recorder and not the collider, so the contact still forms and Body is told.
    halo->GetComponent<Recorder>()->set_enabled(false);
    Circle("Body", {0, 0}, 1, "TeamA", false);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Body enter Halo"));
}

// ---- Layers ----

struct LayerPairCase {
    const char* trigger;
    const char* body;
    bool meets;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter when a case fails.
void PrintTo(const LayerPairCase& c, std::ostream* os) {
    *os << c.trigger << " trigger, " << c.body << " body";
}

// Parameterised separately so that each layer pair becomes a test of its own with a fresh engine.
class TriggerLayerPairs : public PhysicsTest, public ::testing::WithParamInterface<LayerPairCase> {};

TEST_P(TriggerLayerPairs, EnterAndExitOnlyWhereTheLayersMeet) {
    const LayerPairCase& p = GetParam();
    auto* trigger = Circle("Trigger", {0, 0}, 1, p.trigger, true);
    auto* body = Circle("Body", {5, 0}, 0.5f, p.body, false);
    Frames(1);
    // The circles now overlap in every case, so the layers alone decide whether anything is
    // reported.
    MoveTo(body, {0.5f, 0});
    Frames(1);
    if (p.meets)
        EXPECT_THAT(Take(), UnorderedElementsAre("Trigger enter Body", "Body enter Trigger"));
    else
        EXPECT_THAT(Take(), IsEmpty());
    // A pair that never entered must not exit either.
    MoveTo(body, {5, 0});
    Frames(1);
    if (p.meets)
        EXPECT_THAT(Take(), UnorderedElementsAre("Trigger exit Body", "Body exit Trigger"));
    else
        EXPECT_THAT(Take(), IsEmpty());
    (void)trigger;
}

// The name generator joins the two layers with _And_, giving for example TeamA_And_TeamB.
// GoogleTest requires unique names made of letters, digits and underscores, so a pair may be
// listed only once and layer names with spaces would not do.
INSTANTIATE_TEST_SUITE_P(
    GameLayers, TriggerLayerPairs,
    ::testing::Values(
        LayerPairCase{"EventTrigger_ToTeamA", "TeamA", true},
        LayerPairCase{"EventTrigger_ToTeamA", "TeamB", false},
        LayerPairCase{"EventTrigger_ToTeamB", "TeamB", true},
        LayerPairCase{"EventTrigger_ToTeamB", "TeamA", false},
        LayerPairCase{"EventTrigger_ToAll", "TeamA", true},
        LayerPairCase{"EventTrigger_ToAll", "TeamB", true}, LayerPairCase{"Generater_ToTeamA", "TeamA", true},
        LayerPairCase{"Generater_ToTeamA", "TeamB", false}, LayerPairCase{"Generater_ToTeamB", "TeamB", true},
        LayerPairCase{"Generater_ToAll", "TeamA", true}, LayerPairCase{"Generater_ToAll", "TeamB", true},
        LayerPairCase{"Generater_Hide", "TeamA", false}, LayerPairCase{"Generater_Hide", "TeamB", false},
        LayerPairCase{"Picture", "TeamA", false},
        LayerPairCase{"Default", "TeamA", false},  // a ColliderLayer None trigger
        LayerPairCase{"EventTrigger_ToAll", "EventTrigger_ToAll", false},
        LayerPairCase{"EventTrigger_ToAll", "Generater_ToAll", false}, LayerPairCase{"TeamA", "TeamB", false},
        LayerPairCase{"TeamA", "TeamA", false}, LayerPairCase{"Default", "Default", true}),
    quor::test::NameBy([](const LayerPairCase& c) { return std::string(c.trigger) + "_And_" + c.body; }));

TEST_F(TriggerTest, LayerChangeIsSeenAtTheNextStep) {
    // A ToTeamA trigger; the body is charmed onto team B and back.
    Circle("Trigger", {0, 0}, 1, "EventTrigger_ToTeamA", true);
    auto* body = Circle("Body", {0, 0}, 0.5f, "TeamA", false);
    Frames(1);
    Take();
    // Nothing moves here. The trigger's layer meets TeamA but not TeamB, so the layer change by
    // itself ends the contact.
    body->gameObject()->set_layer(L("TeamB"));
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Trigger exit Body", "Body exit Trigger"));
    body->gameObject()->set_layer(L("TeamA"));
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Trigger enter Body", "Body enter Trigger"));
    body->gameObject()->set_layer(40);  // outside 0..31: takes part in nothing
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Trigger exit Body", "Body exit Trigger"));
}

TEST_F(TriggerTest, MatrixChangeEndsAndRestartsContacts) {
    Circle("Trigger", {0, 0}, 1, "EventTrigger_ToAll", true);
    Circle("Body", {0, 0}, 0.5f, "TeamB", false);
    Frames(1);
    Take();
    // The layers are passed in one order here and in the other when restored, which relies on the
    // matrix being symmetric. The final false lifts the ignoring again.
    physics_->IgnoreLayerCollision(L("EventTrigger_ToAll"), L("TeamB"));
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Trigger exit Body", "Body exit Trigger"));
    physics_->IgnoreLayerCollision(L("TeamB"), L("EventTrigger_ToAll"), false);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Trigger enter Body", "Body enter Trigger"));
}

// ---- Destruction ----

TEST_F(TriggerTest, DestroyedObjectGetsNothingItsPartnerHearsTheExit) {
    Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    auto* body = Circle("Body", {0, 0}, 0.5f, "TeamA", false);
    Frames(1);
    Take();
    // The object is only marked at this point, and a marked object gets no more calls. Its partner
    // must hear exactly one exit, with no second one when the object is really freed.
    GameObject::Destroy(body->gameObject());
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Halo exit Body"));
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());
    // Halo's collider is the one that remains.
    EXPECT_EQ(physics_->colliderCount(), 1);
}

TEST_F(TriggerTest, DestroyedAfterTheStepSendsTheExitWhileBeingDestroyed) {
    Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    auto* body = Circle("Body", {0, 0}, 0.5f, "TeamA", false);
    Frames(1);
    Take();
    // The exit arrives during the call, before any further frame, because afterwards there would
    // be no collider left to name. The later steps must not repeat it.
    GameObject::DestroyImmediate(body->gameObject());
    EXPECT_THAT(Take(), ElementsAre("Halo exit Body"));
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerTest, DestroyingOnlyTheColliderComponentReportsExitToBothObjects) {
    auto* halo = Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    Circle("Body", {0, 0}, 0.5f, "TeamA", false);
    Frames(1);
    Take();
    // Destroys the component, not the object. Halo's object and its recorder live on, so both
    // sides are still there to be told.
    GameObject::Destroy(halo);
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo exit Body", "Body exit Halo"));
}

TEST_F(TriggerTest, EngineShutdownWithLiveContactsCallsNoHandler) {
    Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true);
    Circle("Body", {0, 0}, 0.5f, "TeamA", false);
    Frames(1);
    Take();
    // Tears the engine down while a contact is live. The log belongs to the fixture, so it can
    // still be read afterwards.
    engine_.reset();
    EXPECT_THAT(Take(), IsEmpty());
}

// ---- Handlers changing the scene during the calls ----

TEST_F(TriggerTest, HandlerDisablingItsOwnColliderStillGetsThisStepsEnters) {
    auto* halo = Circle("Halo", {0, 0}, 2, "EventTrigger_ToAll", true);
    Circle("A", {0.5f, 0}, 0.5f, "TeamA", false);
    Circle("B", {-0.5f, 0}, 0.5f, "TeamB", false);
    // Halo is already disabled when the second enter is delivered. Both enters must arrive all the
    // same, since the disabling takes effect at the next step, which then reports both exits.
    halo->GetComponent<Recorder>()->onEnter = [halo](engine::Collider2D&) { halo->set_enabled(false); };
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter A", "A enter Halo", "Halo enter B", "B enter Halo"));
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo exit A", "A exit Halo", "Halo exit B", "B exit Halo"));
}

TEST_F(TriggerTest, HandlerDestroyingTheOtherObjectDuringEnter) {
    auto* halo = Circle("Halo", {0, 0}, 2, "EventTrigger_ToAll", true);
    Circle("A", {0.5f, 0}, 0.5f, "TeamA", false);
    halo->GetComponent<Recorder>()->onEnter = [](engine::Collider2D& other) {
        GameObject::Destroy(other.gameObject());
    };
    Frames(1);
    // A is marked before its own side is called, so it hears nothing. It is freed at the end of the
    // frame, after the step, and the halo hears it leave then.
    EXPECT_THAT(Take(), ElementsAre("Halo enter A", "Halo exit A"));
    Frames(1);
    EXPECT_THAT(Take(), IsEmpty());
    // A's collider is gone for good; only Halo's is left.
    EXPECT_EQ(physics_->colliderCount(), 1);
}

TEST_F(TriggerTest, HandlerFreeingObjectsAtOnceDoesNotCrash) {
    // Abuse on purpose: DestroyImmediate inside the step frees the other collider and the halo
    // itself before their remaining calls.
    auto* halo = Circle("Halo", {0, 0}, 2, "EventTrigger_ToAll", true);
    Circle("A", {0.5f, 0}, 0.5f, "TeamA", false);
    Circle("B", {-0.5f, 0}, 0.5f, "TeamB", false);
    // Fetched beforehand because the handler frees the halo collider along with its object.
    GameObject* haloObject = halo->gameObject();
    halo->GetComponent<Recorder>()->onEnter = [haloObject](engine::Collider2D& other) {
        GameObject::DestroyImmediate(other.gameObject());
        // This also frees the recorder that holds the handler, so it has to be the handler's last
        // action.
        GameObject::DestroyImmediate(haloObject);
    };
    Frames(1);
    auto log = Take();
    ASSERT_FALSE(log.empty());
    // Only the first call is certain. Which others still arrive after the objects are freed is
    // left open.
    EXPECT_EQ(log.front(), "Halo enter A");
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());
    // B is the one survivor, and no contact may go on pointing at the freed colliders.
    EXPECT_EQ(physics_->colliderCount(), 1);
    EXPECT_EQ(physics_->contactCount(), 0);
}

TEST_F(TriggerTest, ColliderAddedByAHandlerJoinsAtTheNextStep) {
    auto* halo = Circle("Halo", {0, 0}, 2, "EventTrigger_ToAll", true);
    Circle("A", {0.5f, 0}, 0.5f, "TeamA", false);
    bool spawned = false;
    // Capturing by reference works because the handler runs inside Frames, while these locals
    // still exist. The flag is needed because the new collider causes an enter of its own, which
    // would otherwise spawn another.
    halo->GetComponent<Recorder>()->onEnter = [&](engine::Collider2D&) {
        if (spawned) return;
        spawned = true;
        Circle("Spawned", {-1, 0}, 0.5f, "TeamB", false);
    };
    Frames(1);
    // The new circle overlaps Halo at once, at distance 1 with radii adding up to 2.5, yet it is
    // not part of the step that created it.
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter A", "A enter Halo"));
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter Spawned", "Spawned enter Halo"));
}

TEST_F(TriggerTest, ExitsAreSentBeforeEntersOfTheSameStep) {
    Circle("Left", {-3, 0}, 1, "EventTrigger_ToAll", true);
    Circle("Right", {3, 0}, 1, "EventTrigger_ToAll", true);
    auto* body = Circle("Body", {-3, 0}, 0.5f, "TeamA", false);
    // Silences Body's side, leaving one line per trigger, so the exact order can be checked.
    body->GetComponent<Recorder>()->set_enabled(false);
    Frames(1);
    Take();
    // One jump from Left to Right puts an exit and an enter into the same step.
    MoveTo(body, {3, 0});
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("Left exit Body", "Right enter Body"));
}

// ---- Simulation space ----

TEST_F(TriggerTest, SimulationSpaceMeasuresInTheBattlefieldsUnits) {
    // The battlefield panel is scaled and moved in the world; positions and radii inside it are in
    // its own units, as the game's actors are.
    auto* field = GameObject::CreateUI("Battlefield");
    field->rectTransform()->set_anchoredPosition({500, 300});
    field->transform()->set_localScale({100, 100, 1});
    // Placements are measured relative to the field from here on. In plain world units Body would
    // sit at (640, 300) with a radius of 50; in the field's units it is at (1.4, 0) with radius
    // 0.5.
    physics_->SetSimulationSpace(field->transform());
    auto* halo = Circle("Halo", {0, 0}, 1, "EventTrigger_ToAll", true, field->transform());
    auto* body = Circle("Body", {1.4f, 0}, 0.5f, "TeamA", false, field->transform());
    // 1.4 is less than the combined radii of 1.5, so the pair overlaps in the field's units.
    Frames(1);
    EXPECT_THAT(Take(), UnorderedElementsAre("Halo enter Body", "Body enter Halo"));
    EXPECT_NEAR(body->worldCenter().x, 1.4f, 1e-4f);
    EXPECT_NEAR(body->worldRadius(), 0.5f, 1e-5f);
    // Query points use the same space. Body covers x from 0.9 to 1.9 and Halo from -1 to 1, so 1.7
    // finds Body, -0.9 finds Halo and 1.95 lies just past both.
    EXPECT_EQ(physics_->OverlapPoint({1.7f, 0}), body);
    EXPECT_EQ(physics_->OverlapPoint({-0.9f, 0}), halo);
    EXPECT_EQ(physics_->OverlapPoint({1.95f, 0}), nullptr);
}

}  // namespace
}  // namespace physicstest
