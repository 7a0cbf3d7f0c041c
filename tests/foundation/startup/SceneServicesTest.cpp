// The canvas roots of the scene "Game", the holder "[Temp]", the kept camera, scene loading by name and
// the script step that checks for an object.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/Enum_SceneName.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/game/SceneLoader.h"
#include "foundation/render/CameraHelper.h"
#include "tests/foundation/startup/StartupFixture.h"

namespace startuptest {
namespace {

// Exercises the game root and its helpers on the real package, bypassing the login flow. SetUp
// opens the package first, then supplies silent music, creates a camera and starts CameraHelper,
// so a camera is already kept when a game root comes up. LoadGame registers the scene, loads it
// and runs the frame in which the switch happens; tests then read the new root through
// GameManager::RootHandler. Tests that need a smaller world build it by hand, as a registered
// scene or as loose objects for the script runner.
class SceneServicesTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        UseGamePackage();
        // The fixture installed `music` by address and BgmClip checks this function on every call,
        // so setting it after the install still takes effect. It must be set before a game root
        // asks for music.
        music.clips = [](Quor::AudioHandler::Bgm) {
            return engine::AudioClip::CreateSilent("music", 44100, 44100);
        };
        // The camera has to exist before Initial, which receives only the follow factor and not
        // the camera itself.
        camera_ = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        Quor::CameraHelper::Initial(2.5f);
    }
    // The game's own scene "Game", as the package builds it.
    void LoadGame() {
        // Loading only requests the switch, so a frame must run before Instance() is read. A
        // failed ASSERT here leaves this helper only; the calling test carries on.
        Quor::SceneAssetBuilder::RegisterScene("Game", Quor::BuiltinResources::Package());
        engine::SceneManager::LoadScene("Game");
        Frames(1);
        ASSERT_NE(Quor::GameManager::Instance(), nullptr);
    }
    engine::Camera* camera_ = nullptr;
};

TEST_F(SceneServicesTest, TheCameraIsKeptWithItsFollowFactorAcrossSceneLoads) {
    EXPECT_EQ(Quor::CameraHelper::Camera(), camera_);
    EXPECT_EQ(Quor::CameraHelper::Transform(), camera_->transform());
    EXPECT_FLOAT_EQ(Quor::CameraHelper::m_lerp, 2.5f);
    LoadGame();
    // Comparing pointers shows that the same camera object lived through the switch, not that an
    // equal one was made.
    EXPECT_EQ(Quor::CameraHelper::Camera(), camera_);
    EXPECT_EQ(engine::Camera::main(), camera_);
}

TEST_F(SceneServicesTest, TheGameRootFindsAllFourCanvasesAndNinePanelsAndGivesThemTheCamera) {
    LoadGame();
    Quor::RootHandler& r = Quor::GameManager::RootHandler();
    engine::ui::Canvas* canvases[] = {r.Canvas_CameraLow(), r.Canvas_CameraMid(), r.Canvas_CameraHigh(),
                                      r.Canvas_World()};
    for (engine::ui::Canvas* canvas : canvases) {
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->worldCamera(), camera_) << canvas->gameObject()->name();
    }
    EXPECT_EQ(r.Trans_Canvas_CameraLow()->gameObject()->name(), "Canvas_CameraLow");
    EXPECT_EQ(r.Trans_Canvas_World(), r.Canvas_World()->transform());
    // Each accessor is paired with the object name it must resolve to. The two can differ:
    // Trans_Panel_Map finds "Panel_MapItem".
    const std::pair<engine::Transform*, const char*> panels[] = {
        {r.Trans_Panel_Player(), "Panel_Player"},
        {r.Trans_Panel_Summoned(), "Panel_Summoned"},
        {r.Trans_Panel_Monster(), "Panel_Monster"},
        {r.Trans_Panel_Boss(), "Panel_Boss"},
        {r.Trans_Panel_Particle(), "Panel_Particle"},
        {r.Trans_Panel_Indicator(), "Panel_Indicator"},
        {r.Trans_Panel_WarningRange(), "Panel_WarningRange"},
        {r.Trans_Panel_ActorPreview(), "Panel_ActorPreview"},
        {r.Trans_Panel_Map(), "Panel_MapItem"}};
    for (auto [panel, name] : panels) {
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(panel->gameObject()->name(), name);
        EXPECT_TRUE(panel->IsChildOf(r.Trans_Canvas_World())) << name;
    }
    // The layers draw in order: the battlefield, then Low, Mid and High.
    EXPECT_LT(r.Canvas_World()->sortingOrder(), r.Canvas_CameraLow()->sortingOrder());
    EXPECT_LT(r.Canvas_CameraLow()->sortingOrder(), r.Canvas_CameraMid()->sortingOrder());
    EXPECT_LT(r.Canvas_CameraMid()->sortingOrder(), r.Canvas_CameraHigh()->sortingOrder());
}

TEST_F(SceneServicesTest, AMissingNameLeavesItsPropertyEmptyAndSaysWhich) {
    engine::SceneManager::RegisterScene("Sparse", [](engine::Scene&) {
        // The component is added last, so the one canvas is already under the root whenever the
        // names are looked up.
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        engine::ui::Canvas::Create("Canvas_CameraLow", root->transform(),
                                   engine::ui::RenderMode::ScreenSpaceCamera);
        root->AddComponent<Quor::GameManager>();
    });
    // Capturing starts before the load because the message is logged while the new root looks up
    // its names.
    engine::LogCapture log;
    engine::SceneManager::LoadScene("Sparse");
    Frames(1);
    Quor::RootHandler& r = Quor::GameManager::RootHandler();
    EXPECT_NE(r.Canvas_CameraLow(), nullptr);
    EXPECT_EQ(r.Canvas_World(), nullptr);
    EXPECT_EQ(r.Trans_Panel_Player(), nullptr);
    EXPECT_TRUE(log.Contains("no \"Canvas_World\" under \"GameManager\""));
}

TEST_F(SceneServicesTest, TheTempHolderIsOneObjectThatSurvivesSceneLoads) {
    LoadGame();
    engine::Transform* temp = Quor::GameManager::RootHandler().Trans_Temp();
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->gameObject()->name(), "[Temp]");
    EXPECT_EQ(Quor::GameManager::RootHandler().Trans_Temp(), temp);
    engine::GameObject* waiting = engine::GameObject::Create("Body", temp);

    // This replaces the GameManager, so finding the same holder shows that it does not belong to
    // the game root. The parked "Body" must keep its parent too.
    LoadGame();  // a new game root with new services
    EXPECT_EQ(Quor::GameManager::RootHandler().Trans_Temp(), temp);
    EXPECT_EQ(waiting->transform()->parent(), temp);
}

TEST_F(SceneServicesTest, SceneNamesAndLoadingByName) {
    EXPECT_EQ(Quor::Enum_SceneName::ToGoodString(Quor::Enum_SceneName::Enum::Game), "Game");
    // A value without a scene name throws instead of yielding an empty name that could reach the
    // scene manager.
    EXPECT_THROW(Quor::Enum_SceneName::ToGoodString(static_cast<Quor::Enum_SceneName::Enum>(3)),
                 std::logic_error);

    Quor::SceneAssetBuilder::RegisterScene("Game", Quor::BuiltinResources::Package());
    int loaded = 0, unloaded = 0;
    // Both callbacks capture locals by reference, so they must not stay installed after this test.
    // Each is dropped once it has run, which the second load below confirms.
    Quor::SceneLoader::_onSceneLoaded = [&] { ++loaded; };
    Quor::SceneLoader::_onSceneUnloaded = [&] { ++unloaded; };
    Quor::SceneLoader::Load(Quor::Enum_SceneName::Enum::Game);
    EXPECT_EQ(loaded, 0);  // at the end of the frame
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Game");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(unloaded, 1);
    Quor::SceneLoader::Load(Quor::Enum_SceneName::Enum::Game);
    Frames(1);
    EXPECT_EQ(loaded, 1);  // one-shot
    EXPECT_EQ(unloaded, 1);
    // The second load went from Game to Game, so the last and the current scene are equal.
    EXPECT_EQ(Quor::SceneLoader::m_lastScene, Quor::Enum_SceneName::Enum::Game);
    EXPECT_EQ(Quor::SceneLoader::m_currentScene, Quor::Enum_SceneName::Enum::Game);
}

TEST_F(SceneServicesTest, AScriptCanExpectAnActiveObjectAndFailsWhenItIsMissingOrHidden) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", root->transform());
    hidden->SetActive(false);
    engine::GameObject::Create("Shown", root->transform());
    engine::ScriptRunner runner(*engine_);
    EXPECT_TRUE(runner.RunText("expect Root\nexpect Root/Shown\n").ok);
    engine::ScriptRunner::Result missing = runner.RunText("wait 1\nexpect Root/Nothing\n");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "line 2: expected an active object at Root/Nothing");
    // The object exists but is inactive, which counts as missing. An expect without a path fails
    // as well, rather than passing with nothing checked.
    EXPECT_FALSE(runner.RunText("expect Root/Hidden").ok);
    EXPECT_FALSE(runner.RunText("expect").ok);
}

}  // namespace
}  // namespace startuptest
