// The generated-object holder: the count and the battle's list of live generated objects, the orbit rings
// (even spacing from straight above, counter-clockwise, turning with the owner's generater tick), removal
// leaving a gap until the next addition, rings keyed by radius and speed, and a dropped holder whose rings
// no longer tick.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "actor/components/ActorHandler_Generater.h"
#include "engine/core/Time.h"
#include "tests/actor/ActorFixture.h"

namespace {

using actortest::TestUnit;
using Quor::ActorHandler_Generater;
using Quor::Controller_Base;

// A generated object as the holder sees it. The battle list only compares the combat object's address, so
// the orb hands out its own address as that object's; nothing reads through it.
class Orb : public ActorHandler_Generater::Item {
  public:
    Orb(float radius, float speed) : m_radius(radius), m_speed(speed) {}
    Quor::GeneraterHandler_Custom* AsGenerater() override {
        return reinterpret_cast<Quor::GeneraterHandler_Custom*>(this);
    }
    float SurroundRadius() const override { return m_radius; }
    float SurroundSpeed() const override { return m_speed; }
    void set_SurroundPosition(engine::Vector2 localPosition) override {
        position = localPosition;
        ++placed;
    }
    engine::Vector2 position{};
    int placed = 0;

  private:
    float m_radius;
    float m_speed;
};

constexpr engine::Vector2 kOwnerAt{10, 20};

// Where a ring of `radius` around the owner puts an object at `degrees`.
engine::Vector2 OnRing(float degrees, float radius) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {kOwnerAt.x - std::sin(radians) * radius, kOwnerAt.y + std::cos(radians) * radius};
}

#define EXPECT_AT(orb, expected)                                    \
    do {                                                            \
        EXPECT_NEAR((orb).position.x, (expected).x, 1e-3f) << #orb; \
        EXPECT_NEAR((orb).position.y, (expected).y, 1e-3f) << #orb; \
    } while (0)

class GeneraterHolderTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        owner = MakeUnit("O", Controller_Base::ActorType::LocalPlayer, Quor::ActorHelper::ActorTeam::TeamA);
        owner->Active(kOwnerAt);
    }
    ActorHandler_Generater& Holder() { return owner->ActorHandler_Generater(); }
    int GeneraterTicks() const {
        return static_cast<int>(owner->m_actorHandler_event->_onTick_generater.NonPersistentActionCount());
    }

    TestUnit* owner = nullptr;
};

TEST_F(GeneraterHolderTest, ARingOfOneTwoOrThreeSpacesEvenlyFromStraightAboveAndTurnsWithTheTick) {
    struct Case {
        int count;
        std::vector<float> degrees;  // slot k's angle at turn 0
    };
    const std::vector<Case> cases{{1, {0}}, {2, {0, 180}}, {3, {0, 120, 240}}};
    constexpr float kRadius = 5;
    constexpr float kSpeed = 0.5f;  // turns a second
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        owner->m_actorHandler_generater.reset();
        std::vector<std::unique_ptr<Orb>> orbs;
        for (int i = 0; i < c.count; ++i) {
            orbs.push_back(std::make_unique<Orb>(kRadius, kSpeed));
            Holder().Add_SurroundItem(*orbs.back());
        }
        ActorHandler_Generater::SurroundGroup* ring = Holder().Get_SurroundGroup(kRadius, kSpeed);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->Count(), c.count);
        EXPECT_FLOAT_EQ(ring->SubAngle(), c.count == 1 ? 0.0f : 360.0f / c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(ring->SlotOf(*orbs[i]), i);
            EXPECT_AT(*orbs[i], OnRing(c.degrees[i], kRadius));
        }

        Frames(1);
        const float turn = kSpeed * 360.0f * engine::Time::deltaTime();
        ASSERT_GT(turn, 0);
        EXPECT_NEAR(ring->EulerAngles(), turn, 1e-4f);
        for (int i = 0; i < c.count; ++i) EXPECT_AT(*orbs[i], OnRing(c.degrees[i] + turn, kRadius));
        // Turns wrap at a full circle.
        Frames(240);
        EXPECT_GE(ring->EulerAngles(), 0.0f);
        EXPECT_LT(ring->EulerAngles(), 360.0f);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_AT(*orbs[i], OnRing(ring->EulerAngles() + c.degrees[i], kRadius));
        }
        owner->m_actorHandler_generater.reset();  // before the orbs go
    }
}

TEST_F(GeneraterHolderTest, RemovalLeavesAGapUntilTheNextAdditionRespacesTheRing) {
    Orb a(4, 0), b(4, 0), c(4, 0), d(4, 0);
    for (Orb* orb : {&a, &b, &c}) Holder().Add_SurroundItem(*orb);
    ActorHandler_Generater::SurroundGroup& ring = *Holder().Get_SurroundGroup(4, 0);

    Holder().Remove_SurroundItem(b);
    EXPECT_EQ(ring.Count(), 2);
    EXPECT_EQ(ring.SlotOf(b), -1);
    Frames(3);  // a still ring keeps arranging, with the gap where b was
    EXPECT_AT(a, OnRing(0, 4));
    EXPECT_AT(c, OnRing(240, 4));
    EXPECT_FLOAT_EQ(ring.SubAngle(), 120.0f);

    Holder().Add_SurroundItem(d);
    EXPECT_EQ(ring.SlotOf(a), 0);
    EXPECT_EQ(ring.SlotOf(c), 1);
    EXPECT_EQ(ring.SlotOf(d), 2);
    EXPECT_AT(a, OnRing(0, 4));
    EXPECT_AT(c, OnRing(120, 4));
    EXPECT_AT(d, OnRing(240, 4));

    // Removing an object twice, or one never on the ring, changes nothing.
    Holder().Remove_SurroundItem(b);
    EXPECT_EQ(ring.Count(), 3);
}

TEST_F(GeneraterHolderTest, RingsAreKeyedByRadiusAndSpeedAndAnEmptiedRingStaysAtTurnZero) {
    Orb slow(5, 0.25f), fast(5, 1.0f), other(6, 1.0f);
    Holder().Remove_SurroundItem(slow);  // no ring yet: nothing
    EXPECT_EQ(Holder().SurroundGroupCount(), 0);
    for (Orb* orb : {&slow, &fast, &other}) Holder().Add_SurroundItem(*orb);
    EXPECT_EQ(Holder().SurroundGroupCount(), 3);
    EXPECT_EQ(GeneraterTicks(), 3);

    Frames(6);
    ActorHandler_Generater::SurroundGroup& slowRing = *Holder().Get_SurroundGroup(5, 0.25f);
    ActorHandler_Generater::SurroundGroup& fastRing = *Holder().Get_SurroundGroup(5, 1.0f);
    EXPECT_NEAR(fastRing.EulerAngles(), 4 * slowRing.EulerAngles(), 1e-3f);
    EXPECT_AT(slow, OnRing(slowRing.EulerAngles(), 5));
    EXPECT_AT(fast, OnRing(fastRing.EulerAngles(), 5));

    Holder().Remove_SurroundItem(fast);
    EXPECT_EQ(fastRing.Count(), 0);
    EXPECT_EQ(fastRing.EulerAngles(), 0.0f);
    EXPECT_EQ(Holder().Get_SurroundGroup(5, 1.0f), &fastRing);
    EXPECT_GT(slowRing.EulerAngles(), 0.0f);
}

TEST_F(GeneraterHolderTest, TheCountAndTheBattleListFollowAddAndRemoveOnce) {
    auto& battle = actorSeams.battle;
    Orb a(1, 1), b(1, 1);
    EXPECT_EQ(owner->Generater_Count(), 0);
    EXPECT_EQ(owner->m_actorHandler_generater, nullptr);  // made on first use only

    Holder().Add(a);
    Holder().Add(b);
    Holder().Add(a);
    EXPECT_EQ(owner->Generater_Count(), 2);
    EXPECT_EQ(battle.liveGeneraters, (std::vector{a.AsGenerater(), b.AsGenerater()}));

    Holder().Remove(a);
    Holder().Remove(a);
    EXPECT_EQ(owner->Generater_Count(), 1);
    EXPECT_EQ(battle.liveGeneraters, std::vector{b.AsGenerater()});
}

TEST_F(GeneraterHolderTest, ADroppedHolderLeavesTheTickAndItsRingsNeverTurnAgain) {
    const int before = GeneraterTicks();
    Orb a(3, 1), b(7, 2);
    Holder().Add_SurroundItem(a);
    Holder().Add_SurroundItem(b);
    EXPECT_EQ(GeneraterTicks(), before + 2);

    // Dropped while the unit lives (the hub keeps its listeners): the rings must be off the tick, or the
    // next frame would turn rings that no longer exist.
    owner->m_actorHandler_generater.reset();
    EXPECT_EQ(GeneraterTicks(), before);
    const int placedA = a.placed;
    Frames(5);
    EXPECT_EQ(a.placed, placedA);

    // The disposal drops the holder too, and a new life starts with no ring and no count.
    Holder().Add_SurroundItem(a);
    Holder().Add(a);
    owner->ClearHandlersData();
    EXPECT_EQ(owner->m_actorHandler_generater, nullptr);
    EXPECT_EQ(owner->Generater_Count(), 0);
}

}  // namespace
