// The game's own wiring and package with its "Game" scene loaded, the screens layer quiet and, unless a
// case keeps it, the tutorial that a fresh profile starts stopped: where the battle tests that play on the
// authored content begin. The main camera is the start-up scene's (24 world units from the top of the
// screen to the bottom); without a camera every generated object counts as out of view and touches nobody.
#pragma once

#include <gtest/gtest.h>

#include "battle/seams/BattleToScreens.h"
#include "engine/render/Camera.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "tests/battle/QuietScreens.h"
#include "tests/foundation/startup/StartupFixture.h"

namespace battletest {

class GameBattleTest : public startuptest::StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        if (headless_) MakeEngine(engine::BackendKind::Headless);
        Quor::BattleToScreens::Install(&screens_);
        UseGamePackage();
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 12;
        Quor::CameraHelper::Initial(3);
        Quor::SceneAssetBuilder::RegisterScene("Game", Quor::BuiltinResources::Package());
        engine::SceneManager::LoadScene("Game");
        Frames(2);
        ASSERT_NE(Quor::GameManager::Instance(), nullptr);
        if (!keepTutorial_ && Quor::BattleHelper::InBattle()) {
            Quor::BattleHelper::Stop();
            Frames(1);
        }
    }
    void TearDown() override {
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        StartupTest::TearDown();
        Quor::BattleToScreens::Install(nullptr);
    }

    // Set by a derived fixture before SetUp: pictures on the headless backend; the first start's tutorial
    // left running.
    bool headless_ = false;
    bool keepTutorial_ = false;
    QuietScreens screens_;
};

}  // namespace battletest
