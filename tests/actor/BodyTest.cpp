// A unit's body: distances in four kinds, the radius scaling the body, tints, team layers and bar colours,
// moves that load the map only for the player, and pooled circle triggers that meet the bodies their
// layer names and leave with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/body/CircleTrigger2DHelper.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using Quor::ActorHelper;

using Quor::ActorBody;
using Quor::CircleTrigger2D;
using Quor::CircleTrigger2DHelper;
using Quor::Controller_Monster;
using Quor::PhysicsHelper;
using Quor::Tools::BundlePool;
using Team = ActorHelper::ActorTeam;

// Runs each test inside a started battle with the default package in place, so monsters come from
// the real pools and records instead of hand-built units.
class BodyTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        UseDefaultPackage();
        Quor::BattleHelper::Start(Quor::BattleScene::试炼秘境, 1);
    }
    // The record has to be set before Active, which brings the unit into play at the given point.
    // front() needs a non-empty list, so the package must supply at least one monster. Each call
    // takes another unit, and each starts on TeamB until a test moves it.
    Controller_Monster* Spawn(engine::Vector2 at) {
        auto* monster = BundlePool::Get<Controller_Monster>();
        monster->set_Data_Actor(Quor::ActorSetup::m_list_allMonster()->front());
        monster->Active(at);
        return monster;
    }
};

TEST_F(BodyTest, DistancesAreMeasuredBetweenRootsLessTheChosenRadii) {
    Controller_Monster* a = Spawn({0, 0});
    Controller_Monster* b = Spawn({1.5f, 0});
    a->m_actorBody->set_Radius(1);
    b->m_actorBody->set_Radius(1);
    using D = ActorBody::DistanceType;
    EXPECT_FLOAT_EQ(ActorBody::GetDistance(D::中心点距离, *a, *b), 1.5f);
    EXPECT_FLOAT_EQ(ActorBody::GetDistance(D::中心点距离减去自身半径, *a, *b), 0.5f);
    EXPECT_FLOAT_EQ(ActorBody::GetDistance(D::中心点距离减去目标半径, *a, *b), 0.5f);
    EXPECT_FLOAT_EQ(ActorBody::GetDistance(D::边缘距离, *a, *b), -0.5f);
    // The four kinds are numbered from 0, so 4 is the first value outside them, and it raises an
    // error instead of falling back to some distance.
    EXPECT_THROW(ActorBody::GetDistance(static_cast<D>(4), *a, *b), std::logic_error);
    // Scale is twice the radius, so a body at scale 1 has radius 0.5. The trigger test below
    // counts on that figure.
    EXPECT_FLOAT_EQ(a->m_actorBody->transform()->localScale().x, 2) << "radius 1 scales the body by 2";
}

TEST_F(BodyTest, TintsFollowTheirFlagsAndTheTeamSetsLayerAndBarColour) {
    ActorBody& body = *Spawn({0, 0})->m_actorBody;
    auto alpha = [](const engine::Ref<engine::ui::CanvasGroup>& group) { return group->alpha(); };
    // 3 has the two lowest bits set. Both tints showing proves the value is read as a mask, not as
    // one choice among several.
    body.set_CurrentGradient(ActorBody::GradientType(3));
    EXPECT_FLOAT_EQ(alpha(body.m_group_gradient吸血), 1);
    EXPECT_FLOAT_EQ(alpha(body.m_group_gradient中毒), 1);
    // Setting a gradient replaces the whole mask instead of adding to it, so the tint left out
    // goes back to alpha 0.
    body.set_CurrentGradient(ActorBody::GradientType::吸血);
    EXPECT_FLOAT_EQ(alpha(body.m_group_gradient吸血), 1);
    EXPECT_FLOAT_EQ(alpha(body.m_group_gradient中毒), 0);

    // No team has been set yet: a freshly spawned monster is already on TeamB, in both its layer
    // and its bar colour.
    EXPECT_EQ(body.gameObject()->layer(), engine::LayerMask::NameToLayer("TeamB"));
    EXPECT_EQ(body.m_image_health->color(), ActorBody::m_color_sliderType_teamB);
    // The team is set on the owner, not on the body, and must reach the body's layer and bar from
    // there.
    body.m_owner->set_CurrentTeam(Team::TeamA);
    EXPECT_EQ(body.gameObject()->layer(), engine::LayerMask::NameToLayer("TeamA"));
    EXPECT_EQ(body.m_image_health->color(), ActorBody::m_color_sliderType_teamA);
    body.m_owner->set_CurrentTeam(Team::All);
    EXPECT_EQ(body.gameObject()->layer(), engine::LayerMask::NameToLayer("TeamA")) << "All changes nothing";
}

TEST_F(BodyTest, OnlyThePlayersMovesLoadTheMapAroundIt) {
    Controller_Monster* monster = Spawn({0, 0});
    // Moving the body moves the whole unit, which is why the position is read back from the
    // monster itself.
    monster->m_actorBody->SetPosition({3, 4});
    EXPECT_FLOAT_EQ(monster->Position().x, 3);
    EXPECT_TRUE(actorSeams.battle.mapLoads.empty());
    Quor::Controller_LocalPlayer* player = Quor::Controller_LocalPlayer::Instance();
    player->Active({0, 0});
    player->m_actorBody->SetPosition({5, 6});
    // Exactly one load also shows that activating the player added none; the entry is the target
    // of SetPosition.
    ASSERT_EQ(actorSeams.battle.mapLoads.size(), 1u);
    EXPECT_FLOAT_EQ(actorSeams.battle.mapLoads[0].y, 6);
    // The config record is a shared instance that outlives this test, so it is reset for the tests
    // that follow.
    Quor::Data::Data_Config_PlayerActor::ResetInstance();
}

TEST_F(BodyTest, ATriggerMeetsTheBodiesItsLayerNamesRelativeToItsOwnersTeamWhenHandedOut) {
    Controller_Monster* owner = Spawn({0, 0});
    // Both monsters spawn on TeamB. Without this change the two would be on the same side and
    // ToEnemy would not meet the second one.
    owner->set_CurrentTeam(Team::TeamA);
    Controller_Monster* enemy = Spawn({1.0f, 0});
    std::vector<std::string> contacts;
    // The returned listener holds contacts by reference, so the vector must outlive the trigger's
    // use of it; what points at a string literal and stays valid.
    auto record = [&contacts](const char* what) {
        return [&contacts, what](engine::Collider2D& other) {
            contacts.push_back(std::string(what) + " " + other.gameObject()->name());
        };
    };
    // ToEnemy is turned into a real layer here, from the owner's team at this moment: TeamA gives
    // the layer that meets TeamB. The radius is passed as a callback, and the final false leaves
    // the return to the pool to the caller.
    CircleTrigger2D* trigger = CircleTrigger2DHelper::Get(
        *owner, PhysicsHelper::ColliderLayer::ToEnemy, record("enter"), record("exit"), [] { return 0.6f; },
        false);
    EXPECT_EQ(trigger->gameObject()->layer(), engine::LayerMask::NameToLayer("EventTrigger_ToTeamB"));
    EXPECT_EQ(trigger->transform()->parent(), owner->RootTransform());
    Frames(1);
    EXPECT_TRUE(contacts.empty()) << "closed until Active";
    trigger->Active();
    EXPECT_FLOAT_EQ(trigger->Radius(), 0.6f);
    // The reach is 0.6 + 0.5 = 1.1, which covers the enemy at distance 1. The owner's body
    // overlaps the trigger too, but it sits on TeamA's layer and is not reported.
    Frames(1);
    EXPECT_EQ(contacts, (std::vector<std::string>{"enter Body"}))
        << "the enemy's body (0.5) at 1, not its own";
    // The trigger goes back while it still overlaps the enemy, so a late exit call would show up
    // as a second contact.
    CircleTrigger2DHelper::Recycle(trigger);
    Frames(1);
    EXPECT_EQ(contacts.size(), 1u) << "a returned trigger calls its former holder no more";

    owner->set_CurrentTeam(Team::TeamB);  // charmed
    CircleTrigger2D* again = CircleTrigger2DHelper::Get(
        *owner, PhysicsHelper::ColliderLayer::ToEnemy, {}, {}, [] { return 1.0f; }, false);
    // The same ToEnemy request now gives the opposite layer, because the owner's team has changed
    // since the first trigger was taken.
    EXPECT_EQ(again->gameObject()->layer(), engine::LayerMask::NameToLayer("EventTrigger_ToTeamA"));
    // All has no opposing or friendly side to resolve a relative layer against, so the request is
    // an error.
    owner->set_CurrentTeam(Team::All);
    EXPECT_THROW(
        CircleTrigger2DHelper::Get(*owner, PhysicsHelper::ColliderLayer::ToFriend, {}, {}, {}, false),
        std::logic_error);
    (void)enemy;
}

TEST_F(BodyTest, AnAutoRecycledTriggerLeavesWithItsOwnerButNotOnceItWasHandedToAnother) {
    Controller_Monster* first = Spawn({0, 0});
    Controller_Monster* second = Spawn({5, 0});
    CircleTrigger2D* trigger = CircleTrigger2DHelper::Get(
        *first, PhysicsHelper::ColliderLayer::ToAll, {}, {}, [] { return 1.0f; }, true);
    // Returned by hand while the first owner is still alive: the tie to that owner's death has to
    // end here, not when the owner dies.
    CircleTrigger2DHelper::Recycle(trigger);
    CircleTrigger2D* taken = CircleTrigger2DHelper::Get(
        *second, PhysicsHelper::ColliderLayer::ToAll, {}, {}, [] { return 1.0f; }, true);
    // The later checks mean something only if one trigger really passed through both holders,
    // hence an assertion that stops the test.
    ASSERT_EQ(taken, trigger) << "the pool hands the same trigger out again";
    first->m_actorHandler_event->ToDeath();
    EXPECT_TRUE(taken->gameObject()->activeSelf())
        << "the first owner's death leaves the second holder's trigger";
    // The second holder's own tie still works, so dropping the first did not switch automatic
    // recycling off for the trigger.
    second->m_actorHandler_event->ToDeath();
    EXPECT_FALSE(taken->gameObject()->activeSelf());
}

}  // namespace
