/*
 * Drops main-skill changes and passes camera-view checks on to the game's camera handler with the
 * position and extra distance unchanged.
 */
#include "app/standins/UiToBattleStandIn.h"

#include "battle/map/CameraHandler.h"
#include "foundation/game/GameManager.h"

namespace quorapp {

void UiToBattleStandIn::UpdateMainSkillId(int, std::int64_t) {}

bool UiToBattleStandIn::Check_IfInCameraView(float position_x, float position_y, float extraDistance) {
    return Quor::GameManager::CameraHandler().Check_IfInCameraView(position_x, position_y, extraDistance);
}

}  // namespace quorapp
