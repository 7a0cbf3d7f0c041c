// The root component of the scene "Game": owner of the eleven global services and source of the three ticks.
//
// Placed once in "Game", which stays loaded for the rest of the run. On waking it becomes `Instance` and
// sets the services up in a fixed order; before its first frame it opens the home page or, on a first
// run, starts the tutorial battle; every frame it raises the global tick and then the battle tick, and
// in the late update the late battle tick. Each service is made on first access through its static
// accessor (ServiceFactory decides the class) and lives as long as this component.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace Quor {

class EventHandler;
class BattleHandler;
class RootHandler;
class SpawnHandler;
class AnalysisHandler;
class MapHandler;
class TimeHandler;
class AudioHandler;
class CameraHandler;
class CasualPointHandler;
class ConfigSaveHandler;

class GameManager : public engine::Component {
public:
    GameManager();
    ~GameManager() override;

    // The woken game root, or null outside the scene "Game".
    static GameManager* Instance();

    // The services. Each makes its service on first use and returns the same object afterwards. They
    // work only while a GameManager is awake; otherwise they throw std::logic_error.
    static Quor::EventHandler& EventHandler();
    static Quor::BattleHandler& BattleHandler();
    static Quor::RootHandler& RootHandler();
    static Quor::SpawnHandler& SpawnHandler();
    static Quor::AnalysisHandler& AnalysisHandler();
    static Quor::MapHandler& MapHandler();
    static Quor::TimeHandler& TimeHandler();
    static Quor::AudioHandler& AudioHandler();
    static Quor::CameraHandler& CameraHandler();
    static Quor::CasualPointHandler& CasualPointHandler();
    static Quor::ConfigSaveHandler& ConfigSaveHandler();

    // Calls into the save layer, which is built on top of this library and installs them at start-up:
    // loading the five save stores (third wake step) and reading the quest store's tutorial flag
    // (before the first frame). Unset, nothing is loaded and the tutorial counts as not complete.
    static void SetConfigLoader(std::function<void()> loadAll);
    static void SetTutorialCompleteQuery(std::function<bool()> tutorialComplete);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static GameManager& Require(const char* accessor);

    std::unique_ptr<Quor::EventHandler> m_eventHandler;
    std::unique_ptr<Quor::AnalysisHandler> m_analysisHandler;
    std::unique_ptr<Quor::TimeHandler> m_timeHandler;
    std::unique_ptr<Quor::CasualPointHandler> m_casualPointHandler;
    std::unique_ptr<Quor::RootHandler> m_rootHandler;
    std::unique_ptr<Quor::ConfigSaveHandler> m_configSaveHandler;
    std::unique_ptr<Quor::CameraHandler> m_cameraHandler;
    std::unique_ptr<Quor::AudioHandler> m_audioHandler;
    std::unique_ptr<Quor::MapHandler> m_mapHandler;
    std::unique_ptr<Quor::SpawnHandler> m_spawnHandler;
    std::unique_ptr<Quor::BattleHandler> m_battleHandler;
};

}  // namespace Quor
