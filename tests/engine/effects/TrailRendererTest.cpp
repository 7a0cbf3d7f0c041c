// Trails: recording the object's path, expiry after `time`, minimum vertex distance, Clear.
#include <gtest/gtest.h>

#include "engine/effects/TrailRenderer.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using namespace engine;

// Steps a TrailRenderer through engine frames and counts the points it keeps. SetUp gives the
// tests a new trail whose points live 0.5 s and lie at least 0.1 units apart. MoveTo only shifts
// the object; the Frames call after it lets the trail sample the new place, so the order is move,
// frame, then check.
class TrailRendererTest : public quor::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        trail_ = GameObject::Create("Missile")->AddComponent<TrailRenderer>();
        trail_->time = 0.5f;
        trail_->minVertexDistance = 0.1f;
    }
    void MoveTo(float x) { trail_->transform()->set_localPosition({x, 0, 0}); }
    TrailRenderer* trail_ = nullptr;
};

TEST_F(TrailRendererTest, RecordsAPointEachFrameTheObjectMovesFarEnough) {
    Frames(1);
    EXPECT_EQ(trail_->positionCount(), 1) << "the starting point";
    for (int i = 1; i <= 5; ++i) {
        MoveTo(static_cast<float>(i));
        Frames(1);
    }
    ASSERT_EQ(trail_->positionCount(), 6);
    EXPECT_FLOAT_EQ(trail_->GetPosition(0).x, 0);
    EXPECT_FLOAT_EQ(trail_->GetPosition(5).x, 5);
}

TEST_F(TrailRendererTest, MovesShorterThanTheMinimumVertexDistanceAddNoPoint) {
    Frames(1);
    MoveTo(0.05f);
    Frames(1);
    EXPECT_EQ(trail_->positionCount(), 1);
    // Distance is measured from the last recorded point at 0, not from the skipped stop at 0.05;
    // from there the step would be 0.07, below the 0.1 minimum.
    MoveTo(0.12f);
    Frames(1);
    EXPECT_EQ(trail_->positionCount(), 2) << "0.12 from the last point";
}

TEST_F(TrailRendererTest, PointsExpireAfterTheTrailsTime) {
    Frames(1);
    MoveTo(1);
    Frames(1);
    ASSERT_EQ(trail_->positionCount(), 2);
    Frames(27);  // the first point is 28 frames (0.47 s) old
    EXPECT_EQ(trail_->positionCount(), 2);
    Frames(3);
    EXPECT_EQ(trail_->positionCount(), 1) << "the first point is past 0.5 s";
    // The remaining point was first recorded one frame after the expired one, so 32 frames (0.53
    // s) have passed since, yet the count stays 1 while the object rests.
    Frames(2);
    EXPECT_EQ(trail_->positionCount(), 1) << "the object still stands at its last point";
}

TEST_F(TrailRendererTest, ShorteningTheTimeDropsOlderPointsAtOnce) {
    for (int i = 0; i < 20; ++i) {
        MoveTo(static_cast<float>(i));
        Frames(1);
    }
    trail_->time = 0.1f;  // what a faster owner does to its trail
    Frames(1);
    // 0.1 s is 6 frames with one point a frame; the range leaves one point either way for rounding
    // at the age limit.
    EXPECT_LE(trail_->positionCount(), 7);
    EXPECT_GE(trail_->positionCount(), 5);
}

TEST_F(TrailRendererTest, ClearForgetsEveryPointAndNotEmittingRecordsNone) {
    for (int i = 0; i < 5; ++i) {
        MoveTo(static_cast<float>(i));
        Frames(1);
    }
    trail_->Clear();
    EXPECT_EQ(trail_->positionCount(), 0);
    trail_->emitting = false;
    MoveTo(10);
    Frames(3);
    EXPECT_EQ(trail_->positionCount(), 0);
    trail_->emitting = true;
    Frames(1);
    ASSERT_EQ(trail_->positionCount(), 1);
    EXPECT_FLOAT_EQ(trail_->GetPosition(0).x, 10) << "no streak back to where it was cleared";
}

}  // namespace
