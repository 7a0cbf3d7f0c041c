// UiToBattle until the battle layer's loadouts land: there is no main loadout to change; the view test is
// the battle camera's.
#pragma once

#include "ui/seams/UiToBattle.h"

namespace Quor {

class UiToBattleImpl final : public UiToBattle {
  public:
    void UpdateMainSkillId(int index, std::int64_t skillId) override;
    bool Check_IfInCameraView(float position_x, float position_y, float extraDistance) override;
};

}  // namespace Quor
