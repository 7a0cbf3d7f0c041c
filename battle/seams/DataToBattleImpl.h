// DataToBattle: the main loadout of the game root's battle service, once that service has set itself up
// (before, the stores use their own stand-ins and the set-up calls change nothing: the service's set-up
// pushes the current build page itself); no battle HUD yet.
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
