// The root component of the scene "Game": owner of the eleven global services and source of the three ticks.
//
// Placed once in "Game", which stays loaded for the rest of the run. On waking it becomes `Instance` and
// sets the services up in a fixed order; before its first frame it opens the home page or, on a first
// run, starts the tutorial battle; every frame it raises the global tick and then the battle tick, and
// in the late update the late battle tick. Each service is made on first access through its static
// accessor and lives as long as this component: the root's own services by the root itself, the battle,
// spawning, statistics, map and camera services by the battle layer's makers (FoundationToBattle). The
// statistics service is the actor layer's class (actor/statistics) and the map and camera services are the
// battle layer's (battle/map), known here only by name and set up through FoundationToBattle. The save
// stores and the tutorial flag come from the data layer (FoundationToData).
#pragma once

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

    // Wake: RootHandler, the save stores (FoundationToData::LoadAllStores), then the set-up of music, clock,
    // casual points, camera, map and battle services, in this order.
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  protected:
    // How the root makes its own services, once each on first access. A test root derives from the root
    // to make quiet or recording ones; the game's root makes the classes themselves.
    virtual std::unique_ptr<Quor::EventHandler> MakeEventHandler();
    virtual std::unique_ptr<Quor::RootHandler> MakeRootHandler();
    virtual std::unique_ptr<Quor::TimeHandler> MakeTimeHandler();
    virtual std::unique_ptr<Quor::AudioHandler> MakeAudioHandler();
    virtual std::unique_ptr<Quor::CasualPointHandler> MakeCasualPointHandler();
    virtual std::unique_ptr<Quor::ConfigSaveHandler> MakeConfigSaveHandler();

  private:
    static GameManager& Require(const char* accessor);

    std::unique_ptr<Quor::EventHandler> m_eventHandler;
    // Shared so that the statistics, map, camera and battle classes, which live in later layers, need not be
    // complete here: each pointer keeps the deleter of the maker that made it.
    std::shared_ptr<Quor::AnalysisHandler> m_analysisHandler;
    std::unique_ptr<Quor::TimeHandler> m_timeHandler;
    std::unique_ptr<Quor::CasualPointHandler> m_casualPointHandler;
    std::unique_ptr<Quor::RootHandler> m_rootHandler;
    std::unique_ptr<Quor::ConfigSaveHandler> m_configSaveHandler;
    std::shared_ptr<Quor::CameraHandler> m_cameraHandler;
    std::unique_ptr<Quor::AudioHandler> m_audioHandler;
    std::shared_ptr<Quor::MapHandler> m_mapHandler;
    std::shared_ptr<Quor::SpawnHandler> m_spawnHandler;
    std::shared_ptr<Quor::BattleHandler> m_battleHandler;
};

}  // namespace Quor
