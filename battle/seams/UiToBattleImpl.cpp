/*
 * Forwards two requests from the interface: a main skill id goes to the battle handler, or is
 * dropped when Ready returns null, and a view test goes to the camera handler.
 */
#include "battle/seams/UiToBattleImpl.h"

#include "battle/loadout/BattleHandler.h"
#include "battle/map/CameraHandler.h"
#include "foundation/game/GameManager.h"

namespace Quor {

void UiToBattleImpl::UpdateMainSkillId(int index, std::int64_t skillId) {
    if (BattleHandler* handler = BattleHandler::Ready()) handler->m_mainInfo->Update_SkillId(index, skillId);
}

bool UiToBattleImpl::Check_IfInCameraView(float position_x, float position_y, float extraDistance) {
    return GameManager::CameraHandler().Check_IfInCameraView(position_x, position_y, extraDistance);
}

}  // namespace Quor
