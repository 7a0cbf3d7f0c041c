// Helpers for tests of the start-up scene and the services of the scene "Game": a fresh engine and data
// folder per test, the game's layers joined as the app joins them, a scriptable store platform, and the
// game's own package "Default".
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/setup/GameSetup.h"
#include "data/seams/FoundationToDataImpl.h"
#include "data/stores/ConfigHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/store/ScriptedStorePlatform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/ui/templates/Template.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/services/BattleHelper.h"
#include "startup/Boot.h"
#include "startup/StorePlatformHelper.h"
#include "tests/support/Scratch.h"
#include "ui/framework/UIHelper.h"
#include "ui/text/FlyHelper.h"
#include "ui/text/FlyText.h"

namespace startuptest {

// The data layer's side of FoundationToData, with the music's clips and settings of the test's choosing
// where it sets them.
class TestMusic final : public Quor::FoundationToDataImpl {
  public:
    std::shared_ptr<engine::AudioClip> BgmClip(Quor::AudioHandler::Bgm bgm) override {
        return clips ? clips(bgm) : FoundationToDataImpl::BgmClip(bgm);
    }
    Quor::AudioHandler::Settings MusicSettings() override {
        return settings ? *settings : FoundationToDataImpl::MusicSettings();
    }
    bool TutorialComplete() override {
        return tutorialComplete ? *tutorialComplete : FoundationToDataImpl::TutorialComplete();
    }

    std::function<std::shared_ptr<engine::AudioClip>(Quor::AudioHandler::Bgm)> clips;
    std::optional<Quor::AudioHandler::Settings> settings;
    // Set to true for a returning player, whose game root opens the menus instead of the tutorial battle.
    std::optional<bool> tutorialComplete;
};

// A scratch folder for one test, empty at the start.
inline std::string ScratchFolder(const std::string& name) {
    return quor::test::EmptyScratchFolder(std::filesystem::path("startup") / name).string();
}

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataFolder_ = ScratchFolder(std::string(info->test_suite_name()) + "." + info->name());
        engine::Paths::SetPersistentDataPath(dataFolder_);
        engine::PlayerPrefs::Reload();
        auto store = std::make_unique<engine::store::ScriptedStorePlatform>();
        store_ = store.get();
        engine::store::StorePlatform::Set(std::move(store));
        MakeEngine(engine::BackendKind::Null);
        quorapp::GameSetup::Install();
        Quor::FoundationToData::Install(&music);
    }

    void TearDown() override {
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        Quor::FoundationToData::Install(nullptr);  // the next test installs the game's wiring again
        Quor::StorePlatformHelper::Reset();
        Quor::ConfigHelper::Reset();
        Quor::AssetsHelper::Reset();
        Quor::UIHelper::Release();
        Quor::BuiltinResources::Reset();
        Quor::BundleHelper::Shutdown();
        engine_.reset();
        engine::store::StorePlatform::Set(nullptr);
        engine::Paths::SetAssetRoot("");
    }

    void MakeEngine(engine::BackendKind kind) {
        engine_.reset();
        engine::EngineOptions o;
        o.backend = kind;
        o.window = {540, 1200, "start-up test"};
        o.fixedStep = true;
        o.fixedDeltaTime = 1.0 / 60.0;
        o.randomSeed = 7;
        engine_ = std::make_unique<engine::Engine>(o);
    }

    // Opens the package "Default" and fills the registries the way the start-up scene's asset step does,
    // for tests that start the game root without the start-up scene (the save stores make their defaults
    // from the package's records and registries).
    void UseGamePackage() {
        engine::TaskHandle task = engine_->routines().StartTask(OpenGamePackage());
        ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }, 30));
        task.Check();
    }
    static engine::Routine OpenGamePackage() {
        co_await Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线);
        engine::ui::Template::InstallInto(*Quor::BundleHelper::DefaultPackage());
        Quor::SceneAssetBuilder::InstallInto(*Quor::BundleHelper::DefaultPackage());
        co_await Quor::AssetsHelper::Initial();
    }

    // Loads the start-up scene the way the app does; it is built in the first frame.
    void StartGame() {
        quorapp::GameSetup::LoadStartupScene();
        engine_->Frame();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame();
    }
    // Runs frames until `done` holds (true) or `maxFrames` have run (false).
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine_->Frame();
        }
        return done();
    }
    // One script step, such as "tap Boot/UI/Button_StoreLogin"; fails the test when it cannot be done.
    void Step(const std::string& step) {
        engine::ScriptRunner runner(*engine_);
        engine::ScriptRunner::Result result = runner.RunText(step);
        ASSERT_TRUE(result.ok) << step << ": " << result.error;
    }

    Quor::Boot* boot() const {
        engine::GameObject* root = engine::GameObject::Find("Boot");
        return root != nullptr ? root->GetComponent<Quor::Boot>() : nullptr;
    }
    // The login controls have appeared (the logo has faded in).
    bool LoginShown() const {
        engine::GameObject* button = engine::GameObject::Find("Boot/UI/Button_StoreLogin");
        return button != nullptr && button->activeInHierarchy();
    }
    void WaitForLoginControls() {
        ASSERT_TRUE(RunUntil([this] { return LoginShown(); }));
    }
    void TickConsent() { Step("tap Boot/UI/Panel_TermsPrivacyPolicy/Toggle_TermsPrivacyPolicy"); }
    void TapLogin() { Step("tap Boot/UI/Button_StoreLogin"); }
    bool InGame() const {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene != nullptr && scene->name() == "Game";
    }

    // The texts of the toasts on screen, oldest first.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        engine::RectTransform* overlay = Quor::FlyHelper::m_recT_overlay();
        if (overlay == nullptr) return texts;
        for (int i = 0; i < overlay->childCount(); ++i) {
            engine::GameObject* go = overlay->GetChild(i)->gameObject();
            if (!go->activeInHierarchy()) continue;
            if (auto* fly = go->GetComponent<Quor::FlyText>()) texts.push_back(fly->m_textPro->text());
        }
        return texts;
    }
    bool Toasted(const std::string& text) const {
        for (const std::string& t : Toasts()) {
            if (t == text) return true;
        }
        return false;
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::store::ScriptedStorePlatform* store_ = nullptr;
    std::string dataFolder_;
    // The game's FoundationToData (installed by SetUp), with clips and settings a test may choose.
    TestMusic music;
};

}  // namespace startuptest
