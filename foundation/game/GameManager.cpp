#include "foundation/game/GameManager.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/RootHandler.h"
#include "foundation/game/ServiceFactory.h"
#include "foundation/game/TimeHandler.h"
#include "foundation/services/AnalysisHandler.h"
#include "foundation/services/BattleHandler.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/services/CameraHandler.h"
#include "foundation/services/MapHandler.h"
#include "foundation/services/SpawnHandler.h"
#include "foundation/services/UH_MainMenu.h"

namespace Quor {
namespace {

GameManager* g_instance = nullptr;

struct RootHooks {
    std::function<void()> loadAll;
    std::function<bool()> tutorialComplete;
};

RootHooks& Hooks() {
    static RootHooks hooks;
    return hooks;
}

// The service in `slot`, made through its factory the first time it is asked for.
template <class Service>
Service& Obtain(std::unique_ptr<Service>& slot) {
    if (!slot) {
        std::unique_ptr<Service> made = ServiceFactory<Service>::Make();
        // A constructor that reached its own accessor has already filled the slot; keep that one.
        if (!slot) slot = std::move(made);
    }
    return *slot;
}

}  // namespace

GameManager::GameManager() = default;

GameManager::~GameManager() {
    if (g_instance == this) g_instance = nullptr;
}

GameManager* GameManager::Instance() { return g_instance; }

GameManager& GameManager::Require(const char* accessor) {
    if (g_instance == nullptr) {
        throw std::logic_error(std::string("GameManager.") + accessor +
                               ": no game root is awake (the services exist only in the scene \"Game\")");
    }
    return *g_instance;
}

EventHandler& GameManager::EventHandler() { return Obtain(Require("EventHandler").m_eventHandler); }
BattleHandler& GameManager::BattleHandler() { return Obtain(Require("BattleHandler").m_battleHandler); }
RootHandler& GameManager::RootHandler() { return Obtain(Require("RootHandler").m_rootHandler); }
SpawnHandler& GameManager::SpawnHandler() { return Obtain(Require("SpawnHandler").m_spawnHandler); }
AnalysisHandler& GameManager::AnalysisHandler() { return Obtain(Require("AnalysisHandler").m_analysisHandler); }
MapHandler& GameManager::MapHandler() { return Obtain(Require("MapHandler").m_mapHandler); }
TimeHandler& GameManager::TimeHandler() { return Obtain(Require("TimeHandler").m_timeHandler); }
AudioHandler& GameManager::AudioHandler() { return Obtain(Require("AudioHandler").m_audioHandler); }
CameraHandler& GameManager::CameraHandler() { return Obtain(Require("CameraHandler").m_cameraHandler); }
CasualPointHandler& GameManager::CasualPointHandler() {
    return Obtain(Require("CasualPointHandler").m_casualPointHandler);
}
ConfigSaveHandler& GameManager::ConfigSaveHandler() {
    return Obtain(Require("ConfigSaveHandler").m_configSaveHandler);
}

void GameManager::SetConfigLoader(std::function<void()> loadAll) { Hooks().loadAll = std::move(loadAll); }

void GameManager::SetTutorialCompleteQuery(std::function<bool()> tutorialComplete) {
    Hooks().tutorialComplete = std::move(tutorialComplete);
}

void GameManager::Awake() {
    if (g_instance != nullptr && g_instance != this) {
        engine::Log::Warning("GameManager: a second game root woke; it replaces the first");
    }
    g_instance = this;
    RootHandler().Initial();
    // The data registries were filled by the start-up scene; the build-page store relies on them here.
    if (Hooks().loadAll) Hooks().loadAll();
    AudioHandler().Initial();
    TimeHandler().Initial();
    CasualPointHandler().Initial();
    CameraHandler().Initial();
    MapHandler().Initial();
    BattleHandler().Initial();
}

void GameManager::Start() {
    const bool tutorialComplete = Hooks().tutorialComplete && Hooks().tutorialComplete();
    if (tutorialComplete) {
        UH_MainMenu::Open(UH_MainMenu::PageType::主页);
    } else {
        BattleHelper::Start(BattleScene::新手引导, BattleHandler().TutorialStageLevel());
    }
}

void GameManager::Update() {
    Quor::EventHandler& events = EventHandler();
    events._onTick_update_global.Invoke();
    // Raised outside battles too; it simply has no listeners then.
    events._onTick_update_battle.Invoke();
}

void GameManager::LateUpdate() { EventHandler()._onTick_lateUpdate_battle.Invoke(); }

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    BattleHelper::Pause();
    // Outside battles the deferred save may still be waiting; the app can be killed in the background.
    if (!BattleHelper::InBattle()) ConfigSaveHandler().SaveAllImmediately();
}

void GameManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Quor
