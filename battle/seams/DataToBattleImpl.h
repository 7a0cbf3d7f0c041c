// DataToBattle until the battle layer lands: no main loadout is set up (its level is unknown, the build
// pages' set-up calls and the level consumables change nothing) and there is no battle HUD.
#pragma once

#include "data/seams/DataToBattle.h"

namespace Quor {

class DataToBattleImpl final : public DataToBattle {
  public:
    std::optional<std::int32_t> MainPlayerLevel() override;
    void ChangeMainPlayerLevel(std::int32_t delta) override;
    void UpdateMainArmorSlotId(int index, std::int64_t slotId) override;
    void UpdateMainSlotHandlerArmor(int index) override;
    void UpdateMainSkillId(int index, std::int64_t skillId) override;
    void UpdateMainDataSkill(int index) override;
    void UpdateMainPropertyLocalPlayer() override;
    void SwitchOffSkillToggle(int index) override;
};

}  // namespace Quor
