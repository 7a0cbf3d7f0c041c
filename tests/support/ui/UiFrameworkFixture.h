// Helpers for tests of the screen framework and floating text: an engine with the three layer canvases
// of the scene "Game" (1080 units wide, one camera each, Low < Mid < High), on request under an awake game
// root as in that scene (where panels are put), the package "Default", fakes of the later layers the UI
// and the game root call, and fingers that press, move and lift one frame at a time.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/templates/Template.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/services/BattleHelper.h"
#include "tests/support/foundation/QuietServices.h"
#include "tests/support/foundation/SeamFakes.h"
#include "tests/support/ui/SeamFakes.h"
#include "ui/framework/UIHandler_Base.h"
#include "ui/framework/UIHelper.h"
#include "ui/text/FlyHelper.h"

namespace quor::test {

class UiFrameworkTest : public ::testing::Test {
  protected:
    void TearDown() override { Shutdown(); }

    // A fresh engine with a screen of `width` × `height` pixels and the three layer canvases. The UI
    // helpers start a new run with it (the adaptation factor follows the new screen).
    void MakeEngine(int width, int height, engine::BackendKind kind = engine::BackendKind::Null,
                    bool newRun = true) {
        Shutdown(newRun);
        engine::EngineOptions o;
        o.backend = kind;
        o.window = {width, height, "ui framework test"};
        o.fixedStep = true;
        o.fixedDeltaTime = 1.0 / 60.0;
        o.randomSeed = 99;
        engine_ = std::make_unique<engine::Engine>(o);
        engine_->clearColor = engine::Color::black();
        low_ = MakeLayerCanvas("Canvas_CameraLow", 0);
        mid_ = MakeLayerCanvas("Canvas_CameraMid", 1);
        high_ = MakeLayerCanvas("Canvas_CameraHigh", 2);
        if (m_withGameRoot) MakeGameRoot();
    }

    // Puts the three canvases under an awake game root named "GameManager", as in the scene "Game": its
    // canvas roots find them, so screens and popups are put on them. Engines made later in the test get
    // one too. The root's music, clock and casual points set nothing up; the tutorial counts as done.
    void UseGameRoot() {
        m_withGameRoot = true;
        if (engine_ && Quor::GameManager::Instance() == nullptr) MakeGameRoot();
    }

    // A new engine in the same run: the UI helpers keep what they computed and registered.
    void MakeEngineKeepingRun(int width, int height) {
        MakeEngine(width, height, engine::BackendKind::Null, false);
    }

    // Creates the package "Default" from the folder `assetRoot`/Default the way start-up does (through
    // BundleHelper, offline), with templates instantiated as UI objects. Empty: the game's own assets.
    void UseDefaultPackage(const std::string& assetRoot = {}) {
        if (!assetRoot.empty()) engine::Paths::SetAssetRoot(assetRoot);
        engine::TaskHandle task = engine_->routines().StartTask(
            Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线));
        for (int i = 0; i < 5 && !task.IsDone(); ++i) engine_->Frame();
        ASSERT_TRUE(task.IsDone());
        task.Check();
        ASSERT_NE(Quor::BundleHelper::DefaultPackage(), nullptr);
        engine::ui::Template::InstallInto(*Quor::BundleHelper::DefaultPackage());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame();
    }
    void Down(engine::Vector2 p) {
        engine_->input().PointerDown(0, p);
        engine_->Frame();
    }
    void Move(engine::Vector2 p) {
        engine_->input().PointerMove(0, p);
        engine_->Frame();
    }
    void Up(engine::Vector2 p) {
        engine_->input().PointerUp(0, p);
        engine_->Frame();
    }
    void Tap(engine::Vector2 p) {
        Down(p);
        Up(p);
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::ui::Canvas* low_ = nullptr;
    engine::ui::Canvas* mid_ = nullptr;
    engine::ui::Canvas* high_ = nullptr;
    FoundationSeams seams;
    OwnServiceMakers services;
    UiSeams uiSeams;

  private:
    void MakeGameRoot() {
        seams.data.tutorialComplete = true;
        MakeQuiet(services.audioHandler);
        MakeQuiet(services.timeHandler);
        MakeQuiet(services.casualPointHandler);
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        for (engine::ui::Canvas* canvas : {low_, mid_, high_})
            canvas->transform()->SetParent(root->transform(), false);
        engine::LogCapture quiet;  // the test scene has no world canvas
        root->AddComponent<TestGameRoot>(&services);
    }

    engine::ui::Canvas* MakeLayerCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject* cameraObject = engine::GameObject::Create(name + " Camera");
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->clearFlags =
            sortingOrder == 0 ? engine::Camera::ClearFlags::SolidColor : engine::Camera::ClearFlags::Nothing;
        camera->backgroundColor = engine::Color::black();
        engine::ui::Canvas* canvas = engine::ui::Canvas::Create(
            name, nullptr, engine::ui::RenderMode::ScreenSpaceCamera, camera, sortingOrder);
        auto* scaler = canvas->GetComponent<engine::ui::CanvasScaler>();
        scaler->set_referenceResolution({1080, 2400});
        scaler->set_matchWidthOrHeight(0);
        canvas->UpdatePlacement();
        return canvas;
    }

    void Shutdown(bool newRun = true) {
        if (newRun) Quor::UIHelper::Release();
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        Quor::BundleHelper::Shutdown();
        engine::Paths::SetAssetRoot("");
        engine_.reset();
    }

    bool m_withGameRoot = false;
};

}  // namespace quor::test
