// FoundationToBattle until the battle layer lands: battles record their kind and level, clean up their
// ticks (BattleHelper's own steps) and clear the statistics at the start, and nothing more; the game root's
// battle services are the classes of foundation/services/ as they are and the actor layer's statistics.
#pragma once

#include "foundation/seams/FoundationToBattle.h"

namespace quorapp {

class FoundationToBattleStandIn final : public Quor::FoundationToBattle {
  public:
    void StartBattle(Quor::BattleScene battleScene, int stageLevel) override;
    void StopBattle(Quor::BattleScene endedScene) override;
    void OpenPausePage() override;
    void WinBattle() override;
    void LoseBattle() override;

    std::unique_ptr<Quor::BattleHandler> MakeBattleHandler() override;
    std::unique_ptr<Quor::SpawnHandler> MakeSpawnHandler() override;
    std::shared_ptr<Quor::AnalysisHandler> MakeAnalysisHandler() override;
    std::unique_ptr<Quor::MapHandler> MakeMapHandler() override;
    std::unique_ptr<Quor::CameraHandler> MakeCameraHandler() override;
};

}  // namespace quorapp
