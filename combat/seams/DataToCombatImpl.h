// The combat layer's side of DataToCombat: the player-skill registry (SkillRegistries'
// m_dict_allSkill_player), as the start-up filled it.
//
// The build pages ask it which saved skill ids still exist, the bounty quests draw and name their skill
// targets from it. Reading it before the combat layer registered its registries is a std::logic_error.
// Installed once by the application's start-up; main thread only.
#pragma once

#include "data/seams/DataToCombat.h"

namespace Quor {

class DataToCombatImpl final : public DataToCombat {
  public:
    std::vector<std::int64_t> PlayerSkillIds() override;
    bool HasPlayerSkill(std::int64_t skillId) override;
    std::optional<std::int32_t> PlayerSkillUnlockLevel(std::int64_t skillId) override;
    std::optional<std::string> PlayerSkillName(std::int64_t skillId) override;
};

}  // namespace Quor
