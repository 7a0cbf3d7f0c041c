// Fakes of what the foundation layer needs of later layers (FoundationToData, FoundationToBattle,
// FoundationToScreens), and a game root whose own services a test can replace.
//
// Each fake answers as a game without the later layer: no save stores, a silent clip for every track,
// battles and menus that do nothing, the battle services of foundation/services/ as they are (the map and
// camera services, classes of the battle layer, are not made and not set up), and the view test of the
// main camera's half-diagonal. Tests set the public members to steer answers or record calls.
// FoundationSeams installs the three for its own life.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/game/TimeHandler.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/seams/FoundationToBattle.h"
#include "foundation/seams/FoundationToData.h"
#include "foundation/seams/FoundationToScreens.h"

namespace quor::test {

// The save layer as the foundation sees it, without stores: nothing loads, the tutorial is open, every
// track has a silent clip, the status has never been saved. The casual points are kept here with the
// status store's clamp (0 to 10,000); calls are counted.
class FakeFoundationToData : public Quor::FoundationToData {
  public:
    void LoadAllStores() override {
        if (loadAllStores) loadAllStores();
    }
    bool TutorialComplete() override { return tutorialComplete; }
    std::shared_ptr<engine::AudioClip> BgmClip(Quor::AudioHandler::Bgm bgm) override {
        if (bgmClip) return bgmClip(bgm);
        return engine::AudioClip::CreateSilent("music", 44100, 44100);
    }
    Quor::AudioHandler::Settings MusicSettings() override { return musicSettings; }
    std::int64_t SavedDataTicks() override { return savedTicks; }
    float SavedCasualPointTimer() override { return savedTimer; }
    std::int32_t CasualPoint() override { return casualPoint; }
    void SetCasualPoint(std::int32_t value) override {
        casualPoint = std::clamp<std::int32_t>(value, 0, 10'000);
        ++casualPointSets;
    }
    void ResetDailyCounts() override { ++dailyResets; }
    void RenewAllShops() override { ++shopRenewals; }

    std::function<void()> loadAllStores;
    bool tutorialComplete = false;
    std::function<std::shared_ptr<engine::AudioClip>(Quor::AudioHandler::Bgm)> bgmClip;
    Quor::AudioHandler::Settings musicSettings;
    std::int64_t savedTicks = -1;
    float savedTimer = -1;
    std::int32_t casualPoint = 0;
    int casualPointSets = 0;
    int dailyResets = 0;
    int shopRenewals = 0;
};

// The view test of a game without the battle layer's camera service: (x, y) widened by `extraDistance`
// lies within the half-diagonal of the kept main camera around its local position (nothing without one).
inline bool InMainCameraView(float x, float y, float extraDistance) {
    const engine::Camera* camera = Quor::CameraHelper::Camera();
    if (camera == nullptr) return false;
    const engine::Vector3 at = camera->transform()->localPosition();
    const float reach = camera->halfDiagonal() + extraDistance;
    return (at.x - x) * (at.x - x) + (at.y - y) * (at.y - y) <= reach * reach;
}

// The battle layer as the foundation sees it: the flow's steps and the map and camera set-up call the
// members that are set; the services are made by the members that are set, else as the classes of
// foundation/services/ (the battle and spawning services, statistics, map and camera only by their members);
// the view test asks `inCameraView` when set, else InMainCameraView.
class FakeFoundationToBattle : public Quor::FoundationToBattle {
  public:
    void StartBattle(Quor::BattleScene battleScene, int stageLevel) override {
        if (start) start(battleScene, stageLevel);
    }
    void StopBattle(Quor::BattleScene endedScene) override {
        if (stop) stop(endedScene);
    }
    void OpenPausePage() override {
        if (openPausePage) openPausePage();
    }
    void ClosePausePage() override {
        if (closePausePage) closePausePage();
    }
    void RestartBattle(Quor::BattleScene endedScene) override {
        if (restart) restart(endedScene);
    }
    void WinBattle() override {
        if (win) win();
    }
    void LoseBattle() override {
        if (lose) lose();
    }
    // The battle service belongs to the battle layer: without a maker set, nothing is made.
    std::shared_ptr<Quor::BattleHandler> MakeBattleHandler() override {
        return makeBattleHandler ? makeBattleHandler() : nullptr;
    }
    // The spawning service belongs to the battle layer: without a maker set, nothing is made.
    std::shared_ptr<Quor::SpawnHandler> MakeSpawnHandler() override {
        return makeSpawnHandler ? makeSpawnHandler() : nullptr;
    }
    // The statistics class belongs to the actor layer: without a maker set, nothing is made (and the game
    // root refuses that, naming the service).
    std::shared_ptr<Quor::AnalysisHandler> MakeAnalysisHandler() override {
        return makeAnalysisHandler ? makeAnalysisHandler() : nullptr;
    }
    // The map and camera classes belong to the battle layer: without a maker set, nothing is made.
    std::shared_ptr<Quor::MapHandler> MakeMapHandler() override {
        return makeMapHandler ? makeMapHandler() : nullptr;
    }
    std::shared_ptr<Quor::CameraHandler> MakeCameraHandler() override {
        return makeCameraHandler ? makeCameraHandler() : nullptr;
    }
    void Initial_CameraHandler() override {
        if (initialCameraHandler) initialCameraHandler();
    }
    void Initial_MapHandler() override {
        if (initialMapHandler) initialMapHandler();
    }
    void Initial_BattleHandler() override {
        if (initialBattleHandler) initialBattleHandler();
    }
    int TutorialStageLevel() override { return tutorialStageLevel; }
    bool Check_IfInCameraView(float x, float y, float extraDistance) override {
        return inCameraView ? inCameraView(x, y, extraDistance) : InMainCameraView(x, y, extraDistance);
    }

    std::function<void(Quor::BattleScene, int)> start;
    std::function<void(Quor::BattleScene)> stop;
    std::function<void()> openPausePage;
    std::function<void()> closePausePage;
    std::function<void(Quor::BattleScene)> restart;
    std::function<void()> win;
    std::function<void()> lose;
    std::function<std::shared_ptr<Quor::BattleHandler>()> makeBattleHandler;
    std::function<std::shared_ptr<Quor::SpawnHandler>()> makeSpawnHandler;
    std::function<std::shared_ptr<Quor::AnalysisHandler>()> makeAnalysisHandler;
    std::function<std::shared_ptr<Quor::MapHandler>()> makeMapHandler;
    std::function<std::shared_ptr<Quor::CameraHandler>()> makeCameraHandler;
    std::function<void()> initialCameraHandler;
    std::function<void()> initialMapHandler;
    std::function<void()> initialBattleHandler;
    int tutorialStageLevel = 10;
    std::function<bool(float, float, float)> inCameraView;

  private:
    template <class Service>
    static std::unique_ptr<Service> Made(const std::function<std::unique_ptr<Service>()>& maker) {
        return maker ? maker() : std::make_unique<Service>();
    }
};

// The menus as the foundation sees them: opening one calls `openMainMenu` when set.
class FakeFoundationToScreens : public Quor::FoundationToScreens {
  public:
    void OpenMainMenu(Quor::UH_MainMenu::PageType pageType) override {
        if (openMainMenu) openMainMenu(pageType);
    }

    std::function<void(Quor::UH_MainMenu::PageType)> openMainMenu;
};

// The three fakes, installed while this lives (what was installed before comes back afterwards).
struct FoundationSeams {
    FakeFoundationToData data;
    FakeFoundationToBattle battle;
    FakeFoundationToScreens screens;

  private:
    Quor::ScopedSeam<Quor::FoundationToData> m_data{&data};
    Quor::ScopedSeam<Quor::FoundationToBattle> m_battle{&battle};
    Quor::ScopedSeam<Quor::FoundationToScreens> m_screens{&screens};
};

// Makers of the game root's own services; an empty one makes the class itself.
struct OwnServiceMakers {
    std::function<std::unique_ptr<Quor::EventHandler>()> eventHandler;
    std::function<std::unique_ptr<Quor::RootHandler>()> rootHandler;
    std::function<std::unique_ptr<Quor::TimeHandler>()> timeHandler;
    std::function<std::unique_ptr<Quor::AudioHandler>()> audioHandler;
    std::function<std::unique_ptr<Quor::CasualPointHandler>()> casualPointHandler;
    std::function<std::unique_ptr<Quor::ConfigSaveHandler>()> configSaveHandler;
};

// A game root that makes its own services with the makers it is given (which must outlive it).
class TestGameRoot final : public Quor::GameManager {
  public:
    explicit TestGameRoot(const OwnServiceMakers* makers) : m_makers(makers) {}

  protected:
    std::unique_ptr<Quor::EventHandler> MakeEventHandler() override {
        if (m_makers != nullptr && m_makers->eventHandler) return m_makers->eventHandler();
        return GameManager::MakeEventHandler();
    }
    std::unique_ptr<Quor::RootHandler> MakeRootHandler() override {
        if (m_makers != nullptr && m_makers->rootHandler) return m_makers->rootHandler();
        return GameManager::MakeRootHandler();
    }
    std::unique_ptr<Quor::TimeHandler> MakeTimeHandler() override {
        if (m_makers != nullptr && m_makers->timeHandler) return m_makers->timeHandler();
        return GameManager::MakeTimeHandler();
    }
    std::unique_ptr<Quor::AudioHandler> MakeAudioHandler() override {
        if (m_makers != nullptr && m_makers->audioHandler) return m_makers->audioHandler();
        return GameManager::MakeAudioHandler();
    }
    std::unique_ptr<Quor::CasualPointHandler> MakeCasualPointHandler() override {
        if (m_makers != nullptr && m_makers->casualPointHandler) return m_makers->casualPointHandler();
        return GameManager::MakeCasualPointHandler();
    }
    std::unique_ptr<Quor::ConfigSaveHandler> MakeConfigSaveHandler() override {
        if (m_makers != nullptr && m_makers->configSaveHandler) return m_makers->configSaveHandler();
        return GameManager::MakeConfigSaveHandler();
    }

  private:
    const OwnServiceMakers* m_makers;
};

}  // namespace quor::test
