// A game root over a battlefield for the map and camera tests: the world canvas with its raycaster, the drag
// surface and the map panel, a main camera showing 10 units of height on the 540 × 1200 test screen, the
// game's own package "Default" (the tile pictures and the "MapItem" template), and the battle layer's map and
// camera as the root's services, set up when it wakes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actor/unit/Controller_Base.h"
#include "battle/map/CameraHandler.h"
#include "battle/map/MapHandler.h"
#include "engine/assets/TextureAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/Template.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "tests/support/foundation/GameFixture.h"

namespace maptest {

// A unit on its own rect object, never made alive: the camera follows its root's anchored position.
class StillUnit final : public Quor::Controller_Base {
  public:
    Quor::ActorHelper::ActorIdentity Identity() const override {
        return Quor::ActorHelper::ActorIdentity::普通级;
    }
    Quor::ActorHelper::ActorTeam InitTeam() const override { return Quor::ActorHelper::ActorTeam::TeamA; }
    ActorType _ActorType() const override { return ActorType::Monster; }
    Quor::ActorHandler_FSM::AIType_Personality AIType_Personality() const override {
        return Quor::ActorHandler_FSM::AIType_Personality::勇猛的;
    }
    std::shared_ptr<engine::Sprite> HeadIcon() const override { return nullptr; }
    std::string Name() const override { return gameObject()->name(); }
    float MaxEnergy() const override { return 100; }
    float MaxHealth_Base() const override { return 100; }
    float Attack_Base() const override { return 0; }
    float Defence_Base() const override { return 0; }
    float Crit_Base() const override { return 0; }
    float CritPower_Base() const override { return 0; }
    float AttackSpeed_Base() const override { return 1; }
    float CDReduction_Base() const override { return 0; }
    float ChantReduction_Base() const override { return 0; }
    float Toughness_Base() const override { return 0; }
    float MotionSpeed_Base() const override { return 1; }
    void Load_Property() override {}
    void Load_Skill() override {}
    void Load_Characteristic() override {}

    void MoveTo(engine::Vector2 position) { RootTransform()->set_anchoredPosition(position); }
};

class MapTest : public quor::test::GameTest {
  protected:
    static constexpr float kHalfHeight = 5;  // the camera's orthographic size

    void SetUp() override {
        GameTest::SetUp();
        camera_ = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera_->orthographicSize = kHalfHeight;
        Quor::CameraHelper::Initial(3);
        UseDefaultPackage();

        seams.data.tutorialComplete = true;
        seams.battle.makeMapHandler = [] { return std::make_shared<Quor::MapHandler>(); };
        seams.battle.makeCameraHandler = [] { return std::make_shared<Quor::CameraHandler>(); };
        seams.battle.initialCameraHandler = [] { Quor::GameManager::CameraHandler().Initial(); };
        seams.battle.initialMapHandler = [] { Quor::GameManager::MapHandler().Initial(); };
        quor::test::MakeQuiet(services.audioHandler);
        quor::test::MakeQuiet(services.timeHandler);
        quor::test::MakeQuiet(services.casualPointHandler);

        engine::GameObject* root = engine::GameObject::Create("GameManager");
        world_ =
            engine::ui::Canvas::Create("Canvas_World", root->transform(), engine::ui::RenderMode::WorldSpace);
        world_->transform()->set_sizeDelta({1080, 2400});
        raycaster_ = world_->gameObject()->GetComponent<engine::ui::GraphicRaycaster>();
        ASSERT_NE(raycaster_, nullptr);
        engine::GameObject* cell = engine::GameObject::CreateUI("Image_UnitCell", world_->transform());
        cell->transform()->StretchToParent();
        surface_ = cell->AddComponent<engine::ui::Image>();
        panel_ = engine::GameObject::CreateUI("Panel_MapItem", world_->transform())->transform();
        panel_->StretchToParent();
        engine::LogCapture quiet;  // the test scene has only the map's part of the world canvas
        root->AddComponent<quor::test::TestGameRoot>(&services);
    }
    void TearDown() override {
        Quor::BundleHelper::Shutdown();
        GameTest::TearDown();
    }

    static Quor::MapHandler& Map() { return Quor::GameManager::MapHandler(); }
    static Quor::CameraHandler& Camera() { return Quor::GameManager::CameraHandler(); }
    static engine::Vector3 CameraAt() { return Quor::CameraHelper::Transform()->localPosition(); }

    StillUnit* MakeUnit(engine::Vector2 position) {
        auto* unit = engine::GameObject::CreateUI("Unit")->AddComponent<StillUnit>();
        unit->EnsureCreated();
        unit->MoveTo(position);
        return unit;
    }

    // The location of the picture an image shows (one of `locations`, by the texture its held load handle
    // holds), or "" when it is hidden or shows none of them.
    static std::string Shown(const engine::ui::Image* image) {
        if (image == nullptr || !image->gameObject()->activeSelf() || image->sprite() == nullptr) return "";
        for (int i = 0; i < 9; ++i) {
            for (const std::string& location : {"Map" + std::to_string(i), "Outside" + std::to_string(i)}) {
                std::shared_ptr<engine::AssetHandle> held = Quor::BundleHelper::HeldHandle(location);
                auto* picture =
                    held != nullptr ? dynamic_cast<engine::TextureAsset*>(held->asset().get()) : nullptr;
                if (picture != nullptr && picture->texture() == image->sprite()->texture()) return location;
            }
        }
        return "?";
    }

    engine::Camera* camera_ = nullptr;
    engine::ui::Canvas* world_ = nullptr;
    engine::ui::GraphicRaycaster* raycaster_ = nullptr;
    engine::ui::Image* surface_ = nullptr;
    engine::Transform* panel_ = nullptr;

  private:
    void UseDefaultPackage() {
        engine::TaskHandle task = engine_->routines().StartTask(
            Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线));
        for (int i = 0; i < 5 && !task.IsDone(); ++i) engine_->Frame();
        ASSERT_TRUE(task.IsDone());
        task.Check();
        engine::ui::Template::InstallInto(*Quor::BundleHelper::DefaultPackage());
    }
};

}  // namespace maptest
