// What the foundation layer needs of the battle layer: the battle layer's part of a battle's start, stop,
// pause, win and loss, and the game root's five battle services.
//
// BattleHelper keeps the steps the lower layers depend on (the running kind and level, the cleanup of the
// battle ticks) and calls these for the rest: loadouts, HUD, music, map, spawning, camera and rewards. The
// game root makes its battle, spawning, statistics, map and camera services with the makers below, once
// each on first access; a maker must make a service (the root refuses an empty one). The statistics, map
// and camera services are classes of later layers that the foundation knows only by name: it holds them
// shared, has them set up through this seam when it wakes, and view culling asks the camera's view test
// here. Until the battle layer's flow lands, the application installs a stand-in whose flow does little and
// whose makers build the services of foundation/services/ as they are, the actor layer's statistics and
// the battle layer's map and camera.
#pragma once

#include <memory>
#include <string_view>

#include "foundation/seams/Seam.h"
#include "foundation/services/BattleScene.h"

namespace Quor {

class AnalysisHandler;
class BattleHandler;
class CameraHandler;
class MapHandler;
class SpawnHandler;

class FoundationToBattle : public Seam<FoundationToBattle> {
  public:
    static constexpr std::string_view kName = "FoundationToBattle";
    virtual ~FoundationToBattle() = default;

    // ---- The battle flow ----
    // After the kind and level are recorded: loadout, music, HUD, map, statistics, spawning, player.
    virtual void StartBattle(BattleScene battleScene, int stageLevel) = 0;
    // After the kind is cleared and the timed actions are stopped: HUD closed, music and screens restored
    // by `endedScene`, camera and spawning closed. Screens it reopens keep the end-of-frame work they queue.
    virtual void StopBattle(BattleScene endedScene) = 0;
    // Opens the battle HUD's pause page (child page 2).
    virtual void OpenPausePage() = 0;
    // Closes it again (BattleHelper::Continue).
    virtual void ClosePausePage() = 0;
    // After BattleHelper::Stop of a battle of `endedScene`: starts the same battle again from its setup
    // screen (kinds 1 to 3); other kinds stay stopped.
    virtual void RestartBattle(BattleScene endedScene) = 0;
    // The win and loss of the running battle (BattleHelper's kind): the pages they open and the main
    // stages' rewards. BattleHelper saves the changed stores after a win.
    virtual void WinBattle() = 0;
    virtual void LoseBattle() = 0;

    // ---- The game root's battle services ----
    // The battle service (the loadouts) is the battle layer's class, held shared like the map and camera.
    virtual std::shared_ptr<BattleHandler> MakeBattleHandler() = 0;
    // The spawning service is the battle layer's class (battle/spawn), held shared like the ones below.
    virtual std::shared_ptr<SpawnHandler> MakeSpawnHandler() = 0;
    // The statistics service is the actor layer's class; shared, so that its deleter comes from where it is
    // made and the foundation never needs the complete class.
    virtual std::shared_ptr<AnalysisHandler> MakeAnalysisHandler() = 0;
    // The map and camera services are the battle layer's classes, held shared for the same reason.
    virtual std::shared_ptr<MapHandler> MakeMapHandler() = 0;
    virtual std::shared_ptr<CameraHandler> MakeCameraHandler() = 0;
    // Wake steps of the game root, in this order before the battle service's: CameraHandler.Initial and
    // MapHandler.Initial of the root's services.
    virtual void Initial_CameraHandler() = 0;
    virtual void Initial_MapHandler() = 0;
    // The last wake step of the game root: BattleHandler.Initial of the root's battle service.
    virtual void Initial_BattleHandler() = 0;
    // The tutorial loadout's stage level, at which the game root starts the tutorial battle.
    virtual int TutorialStageLevel() = 0;

    // ---- The camera ----
    // CameraHandler.Check_IfInCameraView: whether (x, y), widened by `extraDistance`, lies in the main
    // camera's view (its half-diagonal around the camera, boundary included).
    virtual bool Check_IfInCameraView(float position_x, float position_y, float extraDistance) = 0;

  protected:
    FoundationToBattle() = default;
};

}  // namespace Quor
