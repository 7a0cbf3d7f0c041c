// Debug spheres: their host object, their timers on scaled time, and their outlines through the main camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "tests/foundation/devtools/DevtoolsFixture.h"
#include "tests/support/CaseNames.h"

namespace devtoolstest {
namespace {

using Quor::Tools::GizmosHelper;
using Item = GizmosHelper::GizmosItem;

class GizmosHelperTest : public DevtoolsTest {
  protected:
    static std::vector<float> Radii() {
        std::vector<float> out;
        for (const Item& item : GizmosHelper::Instance()->items()) out.push_back(item.m_radius);
        return out;
    }
};

TEST_F(GizmosHelperTest, TheHostIsOneGizmosObjectMadeAgainAfterASceneLoad) {
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    GizmosHelper::GizmosHandler* host = GizmosHelper::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name(), "[Gizmos]");
    EXPECT_EQ(GizmosHelper::Instance(), host);

    // The host lives in the scene, so a scene load takes it (and its items) away; the next use makes another.
    host->Add(Item({0, 0}, 1, 100));
    engine::Ref<GizmosHelper::GizmosHandler> ref(host);
    engine::SceneManager::LoadScene("Next");
    Frames(1);
    EXPECT_FALSE(ref);
    GizmosHelper::GizmosHandler* again = GizmosHelper::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->items().empty());
}

TEST_F(GizmosHelperTest, AGizmoWithTimerZeroIsGoneTheNextFrame) {
    GizmosHelper::Instance()->Add(Item({1, 2}, 0.5f, 0));
    ASSERT_EQ(GizmosHelper::Instance()->items().size(), 1u);
    Frames(1);
    EXPECT_TRUE(GizmosHelper::Instance()->items().empty());
}

struct TimerCase {
    const char* name;
    float timer;
    float timeScale;
    int frames;
    bool alive;
};
void PrintTo(const TimerCase& c, std::ostream* os) {
    *os << c.name;
}

class GizmosTimerTest : public GizmosHelperTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(GizmosTimerTest, TimersDropByScaledFrameTime) {
    const TimerCase& c = GetParam();
    engine::Time::set_timeScale(c.timeScale);
    GizmosHelper::Instance()->Add(Item({0, 0}, 1, c.timer));
    Frames(c.frames);
    engine::Time::set_timeScale(1);
    EXPECT_EQ(GizmosHelper::Instance()->items().size(), c.alive ? 1u : 0u);
}

// Frames last 1/60 s.
INSTANTIATE_TEST_SUITE_P(Cases, GizmosTimerTest,
                         ::testing::Values(TimerCase{"NegativeTimer", -1, 1, 1, false},
                                           TimerCase{"StillLeftAfterTwoFrames", 0.04f, 1, 2, true},
                                           TimerCase{"RunOutOnTheThirdFrame", 0.04f, 1, 3, false},
                                           TimerCase{"HalfSpeedLastsTwiceAsLong", 0.04f, 0.5f, 4, true},
                                           TimerCase{"PausedTimeStopsTheTimer", 0.01f, 0, 30, true}),
                         quor::test::ByName());

TEST_F(GizmosHelperTest, ExpiredItemsLeaveTheOthersInOrder) {
    auto* host = GizmosHelper::Instance();
    host->Add(Item({0, 0}, 1, 10));
    host->Add(Item({0, 0}, 2, 0));
    host->Add(Item({0, 0}, 3, 0));
    host->Add(Item({0, 0}, 4, 10));
    host->Add(Item({0, 0}, 5, 0));
    Frames(1);
    EXPECT_EQ(Radii(), (std::vector<float>{1, 4}));
}

// ---- On screen ----

class GizmosScreenshotTest : public DevtoolsTest {
  protected:
    void SetUp() override {
        DevtoolsTest::SetUp();
        MakeEngine(engine::BackendKind::Headless, 200, 200);
        // Half-height 5 units on a 200-pixel screen: 20 pixels per unit, the origin at the centre.
        auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = engine::Color::black();
        GizmosHelper::Instance()->Add(Item({1, 0}, 2, 10));  // a 40-pixel circle around (120, 100)
    }
    static bool White(uint32_t p) { return R(p) > 200 && G(p) > 200 && B(p) > 200; }
    static bool Lit(uint32_t p) { return R(p) > 10 || G(p) > 10 || B(p) > 10; }
};

TEST_F(GizmosScreenshotTest, DrawsTheOutlineThroughTheMainCameraWhenOn) {
    GizmosHelper::SetEnabled(true);
    engine::PixelBuffer img = Shot("gizmos.png");
    // Right, top, left and bottom of the circle (screen rows go down, world y goes up).
    EXPECT_GT(Count(img, 158, 98, 162, 102, White), 0);
    EXPECT_GT(Count(img, 118, 58, 122, 62, White), 0);
    EXPECT_GT(Count(img, 78, 98, 82, 102, White), 0);
    EXPECT_GT(Count(img, 118, 138, 122, 142, White), 0);
    // Only an outline: inside and well outside stay dark.
    EXPECT_EQ(Count(img, 100, 80, 140, 120, Lit), 0);
    EXPECT_EQ(Count(img, 0, 0, 60, 200, Lit), 0);
}

TEST_F(GizmosScreenshotTest, DrawsNothingWhenOff) {
    engine::PixelBuffer img = Shot("gizmos_off.png");
    EXPECT_EQ(Count(img, 0, 0, 200, 200, Lit), 0);
}

}  // namespace
}  // namespace devtoolstest
