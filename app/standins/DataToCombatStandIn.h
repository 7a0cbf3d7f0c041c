// DataToCombat until the combat layer lands: the player-skill registry holds no skill.
#pragma once

#include "data/seams/DataToCombat.h"

namespace quorapp {

class DataToCombatStandIn final : public Quor::DataToCombat {
  public:
    std::vector<std::int64_t> PlayerSkillIds() override;
    bool HasPlayerSkill(std::int64_t skillId) override;
    std::optional<std::int32_t> PlayerSkillUnlockLevel(std::int64_t skillId) override;
    std::optional<std::string> PlayerSkillName(std::int64_t skillId) override;
};

}  // namespace quorapp
