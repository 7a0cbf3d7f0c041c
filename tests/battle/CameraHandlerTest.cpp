// The follow camera: easing towards its unit on the late battle tick, its start and close, and the view
// test.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "foundation/game/EventHandler.h"
#include "tests/battle/MapFixture.h"

namespace {

using maptest::MapTest;

// Each late frame the camera covers m_lerp × 1/60 = 1/20 of the way that is left.
constexpr float kStep = 3.f / 60.f;

TEST_F(MapTest, TheCameraEasesTowardsItsUnitEachLateFrameAndStandsStillWhenTimeDoes) {
    maptest::StillUnit* unit = MakeUnit({10, -20});
    // The camera is put away from the origin first, so the check after Start shows that Start
    // moved it, depth included.
    Quor::CameraHelper::Transform()->set_localPosition({4, 4, -10});
    Camera().Start(*unit);
    EXPECT_EQ(CameraAt(), engine::Vector3(0, 0, 0)) << "the follow starts from the origin";
    EXPECT_EQ(Camera().FollowTarget(), unit);

    Frames(1);
    EXPECT_NEAR(CameraAt().x, 10 * kStep, 1e-4f);
    EXPECT_NEAR(CameraAt().y, -20 * kStep, 1e-4f);
    Frames(1);
    // Each step covers 1/20 of what is left, not of the whole way: after two, 0.95 × 0.95 = 0.9025
    // is left and 0.0975 covered, so x is 0.975 and not 1.
    const float twice = 1 - (1 - kStep) * (1 - kStep);
    EXPECT_NEAR(CameraAt().x, 10 * twice, 1e-4f);
    EXPECT_NEAR(CameraAt().y, -20 * twice, 1e-4f);

    const engine::Vector3 paused = CameraAt();
    engine::Time::set_timeScale(0);
    Frames(3);
    EXPECT_EQ(CameraAt(), paused);
    // The time scale is global; without this line the 300 frames below would stand still too.
    engine::Time::set_timeScale(1);

    // 0.95 to the power of 300 leaves about two ten-millionths of the way, far within the
    // tolerance.
    Frames(300);
    EXPECT_NEAR(CameraAt().x, 10, 1e-3f);
    EXPECT_NEAR(CameraAt().y, -20, 1e-3f);
}

TEST_F(MapTest, StartingTwiceFollowsOnceAndClosingPutsTheCameraBackAndStops) {
    maptest::StillUnit* unit = MakeUnit({10, 0});
    Camera().Start(*unit);
    // If the second Start added another listener, the camera would take two steps in one frame and
    // stand at 0.975 instead of 0.5.
    Camera().Start(*unit);
    Frames(1);
    EXPECT_NEAR(CameraAt().x, 10 * kStep, 1e-4f) << "one step a frame, not two";

    Camera().Close();
    EXPECT_EQ(CameraAt(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(Camera().FollowTarget(), nullptr);
    Frames(2);
    EXPECT_EQ(CameraAt(), engine::Vector3(0, 0, 0));
}

TEST_F(MapTest, TheFollowEndsWithTheBattlesLateTickListeners) {
    maptest::StillUnit* unit = MakeUnit({10, 0});
    Camera().Start(*unit);
    // The follow runs only through this event, so clearing its listeners stops the camera without
    // a call to Close.
    Quor::GameManager::EventHandler()._onTick_lateUpdate_battle.RemoveAllListener();
    Frames(2);
    EXPECT_EQ(CameraAt(), engine::Vector3(0, 0, 0));
}

TEST_F(MapTest, TheViewIsTheHalfDiagonalAroundTheCameraWithItsBoundaryIncluded) {
    // 540 × 1200 pixels at half height 5: half width 2.25.
    const float reach = Camera().screenViewMaxLength();
    // The square root of 2.25² + 5² is about 5.483, the distance from the centre to a corner of
    // the screen.
    EXPECT_NEAR(reach, std::sqrt(2.25f * 2.25f + 25.f), 1e-4f);
    EXPECT_TRUE(Camera().Check_IfInCameraView(reach, 0, 0));
    EXPECT_TRUE(Camera().Check_IfInCameraView(0, -reach, 0));
    EXPECT_FALSE(Camera().Check_IfInCameraView(reach + 0.01f, 0, 0));
    EXPECT_TRUE(Camera().Check_IfInCameraView(reach + 0.5f, 0, 0.5f)) << "widened by the object's radius";

    // The view goes where the camera goes.
    Quor::CameraHelper::Transform()->set_localPosition({30, 40, 0});
    EXPECT_FALSE(Camera().Check_IfInCameraView(0, 0, 0));
    // A hundredth inside the edge, because the sum of 30 and the reach is rounded and might land
    // just outside.
    EXPECT_TRUE(Camera().Check_IfInCameraView(30 + reach - 0.01f, 40, 0));
    EXPECT_FALSE(Camera().Check_IfInCameraView(30, 40 - reach - 0.01f, 0));
}

}  // namespace
