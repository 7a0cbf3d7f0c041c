#include "foundation/game/GameManager.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/RootHandler.h"
#include "foundation/game/TimeHandler.h"
#include "foundation/seams/FoundationToBattle.h"
#include "foundation/seams/FoundationToData.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/services/UH_MainMenu.h"

namespace Quor {
namespace {

GameManager* g_instance = nullptr;

// The service in `slot` (a unique or shared pointer), made by `make` the first time it is asked for. A
// maker that makes nothing is a fault of whoever supplies it, told by the service's name.
template <class Slot, class Make>
auto& Obtain(Slot& slot, Make&& make, std::string_view name) {
    if (!slot) {
        Slot made = make();
        if (!made) throw std::logic_error("GameManager: the maker of " + std::string(name) + " made nothing");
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

GameManager* GameManager::Instance() {
    return g_instance;
}

GameManager& GameManager::Require(const char* accessor) {
    if (g_instance == nullptr) {
        throw std::logic_error(std::string("GameManager.") + accessor +
                               ": no game root is awake (the services exist only in the scene \"Game\")");
    }
    return *g_instance;
}

// The root's own services.
EventHandler& GameManager::EventHandler() {
    GameManager& root = Require("EventHandler");
    return Obtain(
        root.m_eventHandler, [&root] { return root.MakeEventHandler(); }, "EventHandler");
}
RootHandler& GameManager::RootHandler() {
    GameManager& root = Require("RootHandler");
    return Obtain(
        root.m_rootHandler, [&root] { return root.MakeRootHandler(); }, "RootHandler");
}
TimeHandler& GameManager::TimeHandler() {
    GameManager& root = Require("TimeHandler");
    return Obtain(
        root.m_timeHandler, [&root] { return root.MakeTimeHandler(); }, "TimeHandler");
}
AudioHandler& GameManager::AudioHandler() {
    GameManager& root = Require("AudioHandler");
    return Obtain(
        root.m_audioHandler, [&root] { return root.MakeAudioHandler(); }, "AudioHandler");
}
CasualPointHandler& GameManager::CasualPointHandler() {
    GameManager& root = Require("CasualPointHandler");
    return Obtain(
        root.m_casualPointHandler, [&root] { return root.MakeCasualPointHandler(); }, "CasualPointHandler");
}
ConfigSaveHandler& GameManager::ConfigSaveHandler() {
    GameManager& root = Require("ConfigSaveHandler");
    return Obtain(
        root.m_configSaveHandler, [&root] { return root.MakeConfigSaveHandler(); }, "ConfigSaveHandler");
}

std::unique_ptr<EventHandler> GameManager::MakeEventHandler() {
    return std::make_unique<Quor::EventHandler>();
}
std::unique_ptr<RootHandler> GameManager::MakeRootHandler() {
    return std::make_unique<Quor::RootHandler>();
}
std::unique_ptr<TimeHandler> GameManager::MakeTimeHandler() {
    return std::make_unique<Quor::TimeHandler>();
}
std::unique_ptr<AudioHandler> GameManager::MakeAudioHandler() {
    return std::make_unique<Quor::AudioHandler>();
}
std::unique_ptr<CasualPointHandler> GameManager::MakeCasualPointHandler() {
    return std::make_unique<Quor::CasualPointHandler>();
}
std::unique_ptr<ConfigSaveHandler> GameManager::MakeConfigSaveHandler() {
    return std::make_unique<Quor::ConfigSaveHandler>();
}

// The battle layer's services.
BattleHandler& GameManager::BattleHandler() {
    return Obtain(
        Require("BattleHandler").m_battleHandler,
        [] { return FoundationToBattle::Get().MakeBattleHandler(); }, "BattleHandler");
}
SpawnHandler& GameManager::SpawnHandler() {
    return Obtain(
        Require("SpawnHandler").m_spawnHandler, [] { return FoundationToBattle::Get().MakeSpawnHandler(); },
        "SpawnHandler");
}
AnalysisHandler& GameManager::AnalysisHandler() {
    return Obtain(
        Require("AnalysisHandler").m_analysisHandler,
        [] { return FoundationToBattle::Get().MakeAnalysisHandler(); }, "AnalysisHandler");
}
MapHandler& GameManager::MapHandler() {
    return Obtain(
        Require("MapHandler").m_mapHandler, [] { return FoundationToBattle::Get().MakeMapHandler(); },
        "MapHandler");
}
CameraHandler& GameManager::CameraHandler() {
    return Obtain(
        Require("CameraHandler").m_cameraHandler,
        [] { return FoundationToBattle::Get().MakeCameraHandler(); }, "CameraHandler");
}

void GameManager::Awake() {
    if (g_instance != nullptr && g_instance != this) {
        engine::Log::Warning("GameManager: a second game root woke; it replaces the first");
    }
    g_instance = this;
    RootHandler().Initial();
    // The data registries were filled by the start-up scene; the build-page store relies on them here.
    FoundationToData::Get().LoadAllStores();
    AudioHandler().Initial();
    TimeHandler().Initial();
    CasualPointHandler().Initial();
    FoundationToBattle::Get().Initial_CameraHandler();
    FoundationToBattle::Get().Initial_MapHandler();
    FoundationToBattle::Get().Initial_BattleHandler();
}

void GameManager::Start() {
    if (FoundationToData::Get().TutorialComplete()) {
        UH_MainMenu::Open(UH_MainMenu::PageType::主页);
    } else {
        BattleHelper::Start(BattleScene::新手引导, FoundationToBattle::Get().TutorialStageLevel());
    }
}

void GameManager::Update() {
    Quor::EventHandler& events = EventHandler();
    events._onTick_update_global.Invoke();
    // Raised outside battles too; it simply has no listeners then.
    events._onTick_update_battle.Invoke();
}

void GameManager::LateUpdate() {
    EventHandler()._onTick_lateUpdate_battle.Invoke();
}

void GameManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    BattleHelper::Pause();
    // Outside battles the deferred save may still be waiting; the app can be killed in the background.
    if (!BattleHelper::InBattle()) ConfigSaveHandler().SaveAllImmediately();
    // Files already with the background writer (a battle's win saves in the middle of it) reach the disk.
    ConfigSaveHandler().FinishWrites();
}

void GameManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Quor
