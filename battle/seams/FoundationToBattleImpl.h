// FoundationToBattle until the battle layer's flow lands: battles record their kind and level, clean up
// their ticks (BattleHelper's own steps), clear the statistics and show the map without dragging at the
// start, and at the stop put the camera back and hide the map (or, after a free test, allow dragging it) as
// the battle's stop does; the game root's battle and spawning services are the classes of
// foundation/services/ as they are, the statistics the actor layer's, the map and camera the battle
// layer's, which also answer their set-up and the view test.
#pragma once

#include "foundation/seams/FoundationToBattle.h"

namespace Quor {

class FoundationToBattleImpl final : public FoundationToBattle {
  public:
    void StartBattle(BattleScene battleScene, int stageLevel) override;
    void StopBattle(BattleScene endedScene) override;
    void OpenPausePage() override;
    void WinBattle() override;
    void LoseBattle() override;

    std::unique_ptr<BattleHandler> MakeBattleHandler() override;
    std::unique_ptr<SpawnHandler> MakeSpawnHandler() override;
    std::shared_ptr<AnalysisHandler> MakeAnalysisHandler() override;
    std::shared_ptr<MapHandler> MakeMapHandler() override;
    std::shared_ptr<CameraHandler> MakeCameraHandler() override;
    void Initial_CameraHandler() override;
    void Initial_MapHandler() override;
    bool Check_IfInCameraView(float position_x, float position_y, float extraDistance) override;
};

}  // namespace Quor
