// What the data layer needs of the combat layer: the player-skill registry, whose records are the combat
// layer's skill classes.
//
// The bounty quests draw skill targets from it and name them; the build pages drop skill ids it does not
// know. The combat layer answers from its skill registry (combat/seams/DataToCombatImpl).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/seams/Seam.h"

namespace Quor {

class DataToCombat : public Seam<DataToCombat> {
  public:
    static constexpr std::string_view kName = "DataToCombat";
    virtual ~DataToCombat() = default;

    // The player skills' ids in the registry's order.
    virtual std::vector<std::int64_t> PlayerSkillIds() = 0;
    virtual bool HasPlayerSkill(std::int64_t skillId) = 0;
    // A player skill's unlock level and name; none for a skill the registry does not hold.
    virtual std::optional<std::int32_t> PlayerSkillUnlockLevel(std::int64_t skillId) = 0;
    virtual std::optional<std::string> PlayerSkillName(std::int64_t skillId) = 0;

  protected:
    DataToCombat() = default;
};

}  // namespace Quor
