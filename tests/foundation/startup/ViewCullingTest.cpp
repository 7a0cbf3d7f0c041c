// View culling on the late battle tick and the spinning decoration.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/map/CameraHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/render/CullMono_Model.h"
#include "foundation/render/CullMono_UI.h"
#include "foundation/render/RotateZAxis.h"
#include "foundation/seams/FoundationToBattle.h"
#include "tests/foundation/startup/StartupFixture.h"

namespace startuptest {
namespace {

// A body on the battlefield: its own transform is tested, with a radius of its own.
class Body final : public Quor::Render::CullMono_UI {
  public:
    engine::Transform* CullTrans() override { return transform(); }
    float SelfRadius() override { return radius; }
    float radius = 1;
};

class TestModel final : public Quor::Render::CullMono_Model {
  public:
    engine::Transform* CullTrans() override { return transform(); }
    float SelfRadius() override { return 0; }
};

class ViewCullingTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        UseGamePackage();
        music.clips = [](Quor::AudioHandler::Bgm) {
            return engine::AudioClip::CreateSilent("music", 44100, 44100);
        };
        camera_ = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera_->orthographicSize = 5;
        Quor::CameraHelper::Initial(3);
        engine::LogCapture quiet;
        engine::GameObject::Create("GameManager")->AddComponent<Quor::GameManager>();
        reach_ = Quor::GameManager::CameraHandler().screenViewMaxLength();
    }

    Body* MakeBody(float x, float y, float radius) {
        engine::GameObject* go = engine::GameObject::CreateUI("Body");
        go->transform()->set_localPosition({x, y, 0});
        auto* body = go->AddComponent<Body>();
        body->radius = radius;
        return body;
    }
    float Alpha(Body* body) { return body->group()->alpha(); }
    Quor::EventHandler::Event& LateTick() {
        return Quor::GameManager::EventHandler()._onTick_lateUpdate_battle;
    }

    engine::Camera* camera_ = nullptr;
    float reach_ = 0;
};

TEST_F(ViewCullingTest, TheViewIsTheCamerasHalfDiagonal) {
    // 540 × 1200 pixels at half height 5: half width 2.25.
    EXPECT_NEAR(reach_, std::sqrt(2.25f * 2.25f + 25.f), 1e-4f);
    EXPECT_NEAR(reach_, camera_->halfDiagonal(), 1e-5f);
    EXPECT_TRUE(Quor::FoundationToBattle::Get().Check_IfInCameraView(reach_, 0, 0));
    EXPECT_FALSE(Quor::FoundationToBattle::Get().Check_IfInCameraView(reach_ + 0.01f, 0, 0));
    EXPECT_TRUE(Quor::FoundationToBattle::Get().Check_IfInCameraView(reach_ + 0.5f, 0, 0.5f));
}

TEST_F(ViewCullingTest, ABodyOneUnitBeyondItsReachIsHiddenAndShowsAgainInTheFrameItComesBack) {
    Body* body = MakeBody(0, reach_ + 2 + 1, 2);
    body->set_CullCheck(true);
    Frames(1);
    EXPECT_TRUE(body->Culled());
    EXPECT_FLOAT_EQ(Alpha(body), 0.f);

    body->transform()->set_localPosition({0, reach_ + 2 - 0.5f, 0});
    Frames(1);
    EXPECT_FALSE(body->Culled());
    EXPECT_FLOAT_EQ(Alpha(body), 1.f);
}

TEST_F(ViewCullingTest, TurningTheTestOffHidesAtOnceEvenInViewAndStopsTesting) {
    Body* body = MakeBody(0, 0, 1);
    body->set_CullCheck(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(body), 1.f);
    body->set_CullCheck(false);
    EXPECT_TRUE(body->Culled());
    EXPECT_FLOAT_EQ(Alpha(body), 0.f);
    Frames(3);
    EXPECT_FLOAT_EQ(Alpha(body), 0.f);
}

TEST_F(ViewCullingTest, TurningItOnTwiceStillSubscribesOnceSoOneOffEndsIt) {
    const int before = LateTick().NonPersistentActionCount();
    Body* body = MakeBody(0, 0, 1);
    body->set_CullCheck(true);
    body->set_CullCheck(true);
    EXPECT_EQ(LateTick().NonPersistentActionCount(), before + 1);
    body->set_CullCheck(false);
    EXPECT_EQ(LateTick().NonPersistentActionCount(), before);
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(body), 0.f);  // no test left to show it again
}

TEST_F(ViewCullingTest, ABattlesEndDropsTheTestAndTheNextOnSubscribesAgain) {
    Body* body = MakeBody(0, 0, 1);
    body->set_CullCheck(true);
    Frames(1);
    LateTick().RemoveAllListener();  // what the end of a battle does
    EXPECT_TRUE(body->CullCheck());
    body->transform()->set_localPosition({0, reach_ + 5, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(body), 1.f);  // nobody tests it now
    body->set_CullCheck(true);
    Frames(1);
    EXPECT_FLOAT_EQ(Alpha(body), 0.f);
}

TEST_F(ViewCullingTest, TestsRunAtTimeScaleZeroWhileTheSpinnerStandsStill) {
    Body* body = MakeBody(0, 0, 1);
    body->set_CullCheck(true);
    auto* spinner = engine::GameObject::Create("Icon")->AddComponent<Quor::EasyMono::RotateZAxis>();
    Frames(1);
    const float turned = spinner->transform()->localRotation();
    EXPECT_NEAR(turned, 6.f, 1e-3f);  // 360 degrees per second, one frame

    engine::Time::set_timeScale(0);
    body->transform()->set_localPosition({reach_ + 3, 0, 0});
    Frames(3);
    EXPECT_FLOAT_EQ(Alpha(body), 0.f);
    EXPECT_FLOAT_EQ(spinner->transform()->localRotation(), turned);
    engine::Time::set_timeScale(1);
}

TEST_F(ViewCullingTest, AModelWithoutLayerOverridesGoesToLayerZeroHiddenOrShown) {
    engine::GameObject* go = engine::GameObject::Create("Projectile");
    go->set_layer(5);
    auto* model = go->AddComponent<TestModel>();
    model->set_Culled(true);
    EXPECT_EQ(go->layer(), 0);
    go->set_layer(5);
    model->set_Culled(false);
    EXPECT_EQ(go->layer(), 0);
}

TEST_F(ViewCullingTest, ACulledObjectThatGoesAwayLeavesNoTestBehind) {
    const int before = LateTick().NonPersistentActionCount();
    Body* body = MakeBody(0, 0, 1);
    body->set_CullCheck(true);
    engine::GameObject::Destroy(body->gameObject());
    Frames(2);
    EXPECT_EQ(LateTick().NonPersistentActionCount(), before);
}

}  // namespace
}  // namespace startuptest
