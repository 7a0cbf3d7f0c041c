// The battle layer's answer to the foundation: the flow of a battle (BattleFlow: loadout, music, HUD,
// map, statistics, spawning, player and camera at the start and stop, the pause, win and loss pages and
// the main stages' rewards), the game root's battle, spawning, statistics, map and camera services with
// their set-up, and the camera's view test.
#pragma once

#include "foundation/seams/FoundationToBattle.h"

namespace Quor {

class FoundationToBattleImpl final : public FoundationToBattle {
  public:
    void StartBattle(BattleScene battleScene, int stageLevel) override;
    void StopBattle(BattleScene endedScene) override;
    void OpenPausePage() override;
    void ClosePausePage() override;
    void RestartBattle(BattleScene endedScene) override;
    void WinBattle() override;
    void LoseBattle() override;

    std::shared_ptr<BattleHandler> MakeBattleHandler() override;
    std::shared_ptr<SpawnHandler> MakeSpawnHandler() override;
    std::shared_ptr<AnalysisHandler> MakeAnalysisHandler() override;
    std::shared_ptr<MapHandler> MakeMapHandler() override;
    std::shared_ptr<CameraHandler> MakeCameraHandler() override;
    void Initial_CameraHandler() override;
    void Initial_MapHandler() override;
    void Initial_BattleHandler() override;
    int TutorialStageLevel() override;
    bool Check_IfInCameraView(float position_x, float position_y, float extraDistance) override;
};

}  // namespace Quor
