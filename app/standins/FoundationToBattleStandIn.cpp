/*
 * Carries a battle's start and stop as far as the map, statistics and camera go, reaching them
 * through GameManager, and builds the service objects for the caller to own. The pause, win and
 * loss calls do nothing, and camera queries are forwarded unchanged.
 */
#include "app/standins/FoundationToBattleStandIn.h"

#include "actor/statistics/AnalysisHandler.h"
#include "battle/map/CameraHandler.h"
#include "battle/map/MapHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHandler.h"
#include "foundation/services/SpawnHandler.h"

namespace quorapp {

// The kind and the level are ignored: each start shows the map with its controls off and empties
// the statistics, so figures of an earlier battle do not carry over.
void FoundationToBattleStandIn::StartBattle(Quor::BattleScene, int) {
    Quor::MapHandler& map = Quor::GameManager::MapHandler();
    map.SetActive_Map(true);
    map.SetActive_MapControl(false);
    Quor::GameManager::AnalysisHandler().Clear();
}
void FoundationToBattleStandIn::StopBattle(Quor::BattleScene endedScene) {
    Quor::MapHandler& map = Quor::GameManager::MapHandler();
    // The recorded kind may already be cleared, so the choice rests on the argument. A free test
    // leaves the map visible and gives its controls back; the four kinds below hide it; another
    // value leaves the map as it is.
    switch (endedScene) {
        case Quor::BattleScene::训练测试:
            map.SetActive_MapControl(true);
            break;
        case Quor::BattleScene::试炼秘境:
        case Quor::BattleScene::实战模拟:
        case Quor::BattleScene::技能演示:
        case Quor::BattleScene::新手引导:
            map.SetActive_Map(false);
            break;
        default:
            break;
    }
    // Runs after the switch for each kind, including those that changed nothing on the map.
    Quor::GameManager::CameraHandler().Close();
}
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
std::shared_ptr<Quor::MapHandler> FoundationToBattleStandIn::MakeMapHandler() {
    return std::make_shared<Quor::MapHandler>();
}
std::shared_ptr<Quor::CameraHandler> FoundationToBattleStandIn::MakeCameraHandler() {
    return std::make_shared<Quor::CameraHandler>();
}
void FoundationToBattleStandIn::Initial_CameraHandler() {
    Quor::GameManager::CameraHandler().Initial();
}
void FoundationToBattleStandIn::Initial_MapHandler() {
    Quor::GameManager::MapHandler().Initial();
}
bool FoundationToBattleStandIn::Check_IfInCameraView(float position_x, float position_y,
                                                     float extraDistance) {
    return Quor::GameManager::CameraHandler().Check_IfInCameraView(position_x, position_y, extraDistance);
}

}  // namespace quorapp
