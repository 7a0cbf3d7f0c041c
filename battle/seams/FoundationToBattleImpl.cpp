#include "battle/seams/FoundationToBattleImpl.h"

#include "actor/statistics/AnalysisHandler.h"
#include "battle/map/CameraHandler.h"
#include "battle/map/MapHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHandler.h"
#include "foundation/services/SpawnHandler.h"

namespace Quor {

void FoundationToBattleImpl::StartBattle(BattleScene, int) {
    MapHandler& map = GameManager::MapHandler();
    map.SetActive_Map(true);
    map.SetActive_MapControl(false);
    GameManager::AnalysisHandler().Clear();
}
void FoundationToBattleImpl::StopBattle(BattleScene endedScene) {
    MapHandler& map = GameManager::MapHandler();
    switch (endedScene) {
        case BattleScene::训练测试:
            map.SetActive_MapControl(true);
            break;
        case BattleScene::试炼秘境:
        case BattleScene::实战模拟:
        case BattleScene::技能演示:
        case BattleScene::新手引导:
            map.SetActive_Map(false);
            break;
        default:
            break;
    }
    GameManager::CameraHandler().Close();
}
void FoundationToBattleImpl::OpenPausePage() {}
void FoundationToBattleImpl::WinBattle() {}
void FoundationToBattleImpl::LoseBattle() {}

std::unique_ptr<BattleHandler> FoundationToBattleImpl::MakeBattleHandler() {
    return std::make_unique<BattleHandler>();
}
std::unique_ptr<SpawnHandler> FoundationToBattleImpl::MakeSpawnHandler() {
    return std::make_unique<SpawnHandler>();
}
std::shared_ptr<AnalysisHandler> FoundationToBattleImpl::MakeAnalysisHandler() {
    return std::make_shared<AnalysisHandler>();
}
std::shared_ptr<MapHandler> FoundationToBattleImpl::MakeMapHandler() {
    return std::make_shared<MapHandler>();
}
std::shared_ptr<CameraHandler> FoundationToBattleImpl::MakeCameraHandler() {
    return std::make_shared<CameraHandler>();
}
void FoundationToBattleImpl::Initial_CameraHandler() {
    GameManager::CameraHandler().Initial();
}
void FoundationToBattleImpl::Initial_MapHandler() {
    GameManager::MapHandler().Initial();
}
bool FoundationToBattleImpl::Check_IfInCameraView(float position_x, float position_y, float extraDistance) {
    return GameManager::CameraHandler().Check_IfInCameraView(position_x, position_y, extraDistance);
}

}  // namespace Quor
