// UiToBattle: the main loadout of the game root's battle service (nothing before that service has set itself
// up); the view test is the battle camera's.
#pragma once

#include "ui/seams/UiToBattle.h"

namespace Quor {

class UiToBattleImpl final : public UiToBattle {
  public:
    void UpdateMainSkillId(int index, std::int64_t skillId) override;
    bool Check_IfInCameraView(float position_x, float position_y, float extraDistance) override;
};

}  // namespace Quor
