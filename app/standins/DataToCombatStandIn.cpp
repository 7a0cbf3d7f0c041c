/*
 * Answers each skill lookup as if nothing were registered: an empty list, false or nullopt,
 * whatever id is passed, so callers take their no-skill path.
 */
#include "app/standins/DataToCombatStandIn.h"

namespace quorapp {

std::vector<std::int64_t> DataToCombatStandIn::PlayerSkillIds() {
    return {};
}
bool DataToCombatStandIn::HasPlayerSkill(std::int64_t) {
    return false;
}
std::optional<std::int32_t> DataToCombatStandIn::PlayerSkillUnlockLevel(std::int64_t) {
    return std::nullopt;
}
std::optional<std::string> DataToCombatStandIn::PlayerSkillName(std::int64_t) {
    return std::nullopt;
}

}  // namespace quorapp
