// The running battle as every layer reads it, and the start, stop, pause, win and loss of a battle.
//
// Static: the kind and stage level of the battle under way live here for the whole run. The battle
// layer's own steps (loadouts, HUD, music, map, spawning, camera, rewards) are reached through
// FoundationToBattle; this class keeps the steps the lower layers depend on: recording the kind and level,
// and on stop freeing every battle-tick and late-battle-tick listener, raising the clear-pending-spawns
// event, ending the normal timed actions and the keyed waits, and putting the time scale back to 1. Main
// thread only.
#pragma once

#include "foundation/services/BattleScene.h"

namespace Quor {

class BattleHelper final {
  public:
    BattleHelper() = delete;

    // The running kind; 未战斗 outside battles.
    static Quor::BattleScene BattleScene();
    static int StageLevel();
    // Whether a battle of any kind runs.
    static bool InBattle() { return BattleScene() != Quor::BattleScene::未战斗; }

    // Records the kind and level, then the battle layer's start.
    static void Start(Quor::BattleScene battleScene, int stageLevel);
    // Ends the battle: kind 未战斗; timed actions of the normal host and keyed waits stopped; the
    // battle layer's stop; time scale 1; every listener of the battle tick and the late battle tick removed;
    // the clear-pending-spawns event raised.
    static void Stop();
    // Stops the battle, then starts the same kind again from its setup screen (main stages, simulation,
    // free test); other kinds only stop.
    static void Restart();
    // The HUD's pause button and the application pause: opens the pause page during a main-stage,
    // simulation or free-test battle (time scale 0), and does nothing otherwise.
    static void Pause();
    // Closes the pause page again (time scale 1), in the same kinds.
    static void Continue();
    // The boss is dead: the win of the running kind (the main stages' rewards, the tutorial's last step,
    // the simulation's pause page), then every changed save store is written at once, also mid-battle.
    // The battle goes on until its page leads to Stop or Restart.
    static void Win();
    // The player died or the timer ran out: the loss page in main stages, the pause page in the simulation
    // and the free test, nothing otherwise.
    static void Lose();
};

}  // namespace Quor
