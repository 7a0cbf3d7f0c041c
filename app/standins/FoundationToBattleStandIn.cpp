#include "app/standins/FoundationToBattleStandIn.h"

#include "actor/statistics/AnalysisHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHandler.h"
#include "foundation/services/CameraHandler.h"
#include "foundation/services/MapHandler.h"
#include "foundation/services/SpawnHandler.h"

namespace quorapp {

void FoundationToBattleStandIn::StartBattle(Quor::BattleScene, int) {
    Quor::GameManager::AnalysisHandler().Clear();
}
void FoundationToBattleStandIn::StopBattle(Quor::BattleScene) {}
void FoundationToBattleStandIn::OpenPausePage() {}
void FoundationToBattleStandIn::WinBattle() {}
void FoundationToBattleStandIn::LoseBattle() {}

std::unique_ptr<Quor::BattleHandler> FoundationToBattleStandIn::MakeBattleHandler() {
    return std::make_unique<Quor::BattleHandler>();
}
std::unique_ptr<Quor::SpawnHandler> FoundationToBattleStandIn::MakeSpawnHandler() {
    return std::make_unique<Quor::SpawnHandler>();
}
std::shared_ptr<Quor::AnalysisHandler> FoundationToBattleStandIn::MakeAnalysisHandler() {
    return std::make_shared<Quor::AnalysisHandler>();
}
std::unique_ptr<Quor::MapHandler> FoundationToBattleStandIn::MakeMapHandler() {
    return std::make_unique<Quor::MapHandler>();
}
std::unique_ptr<Quor::CameraHandler> FoundationToBattleStandIn::MakeCameraHandler() {
    return std::make_unique<Quor::CameraHandler>();
}

}  // namespace quorapp
