/*
 * Links the foundation to the battle layer in three ways: the battle's flow goes to BattleFlow's
 * static functions, the makers create the services the game root owns, and the set-up calls and
 * queries reach those same services through GameManager. A service therefore has to be made and
 * held by the root before its set-up or a query is called.
 */
#include "battle/seams/FoundationToBattleImpl.h"

#include "actor/statistics/AnalysisHandler.h"
#include "battle/flow/BattleFlow.h"
#include "battle/loadout/BattleHandler.h"
#include "battle/map/CameraHandler.h"
#include "battle/map/MapHandler.h"
#include "battle/spawn/SpawnHandler.h"
#include "foundation/game/GameManager.h"

namespace Quor {

void FoundationToBattleImpl::StartBattle(BattleScene battleScene, int stageLevel) {
    BattleFlow::Start(battleScene, stageLevel);
}
void FoundationToBattleImpl::StopBattle(BattleScene endedScene) {
    BattleFlow::Stop(endedScene);
}
void FoundationToBattleImpl::OpenPausePage() {
    BattleFlow::OpenPausePage();
}
void FoundationToBattleImpl::ClosePausePage() {
    BattleFlow::ClosePausePage();
}
void FoundationToBattleImpl::RestartBattle(BattleScene endedScene) {
    BattleFlow::Restart(endedScene);
}
void FoundationToBattleImpl::WinBattle() {
    BattleFlow::Win();
}
void FoundationToBattleImpl::LoseBattle() {
    BattleFlow::Lose();
}

// The shared pointer remembers how to delete the object, so its holder can release it without
// seeing the full class.
std::shared_ptr<BattleHandler> FoundationToBattleImpl::MakeBattleHandler() {
    return std::make_shared<BattleHandler>();
}
std::shared_ptr<SpawnHandler> FoundationToBattleImpl::MakeSpawnHandler() {
    return std::make_shared<SpawnHandler>();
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
// Comes after the camera's set-up, because the map sizes its load boxes from the main camera's
// view.
void FoundationToBattleImpl::Initial_MapHandler() {
    GameManager::MapHandler().Initial();
}
void FoundationToBattleImpl::Initial_BattleHandler() {
    GameManager::BattleHandler().Initial();
}
int FoundationToBattleImpl::TutorialStageLevel() {
    return GameManager::BattleHandler().TutorialStageLevel();
}
// The position is given in world coordinates as two floats and passed on unchanged with the extra
// distance.
bool FoundationToBattleImpl::Check_IfInCameraView(float position_x, float position_y, float extraDistance) {
    return GameManager::CameraHandler().Check_IfInCameraView(position_x, position_y, extraDistance);
}

}  // namespace Quor
