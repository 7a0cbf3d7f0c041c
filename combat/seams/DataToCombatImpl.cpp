/*
 * Answers questions about player skills from the shared registry on each call, so nothing is
 * cached here and the registry must be filled first. An id that is not registered is an ordinary
 * answer, false or an empty optional, and not an error.
 */
#include "combat/seams/DataToCombatImpl.h"

#include <memory>

#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillRegistries.h"

namespace Quor {

std::vector<std::int64_t> DataToCombatImpl::PlayerSkillIds() {
    return SkillRegistries::m_dict_allSkill_player().Keys();
}

bool DataToCombatImpl::HasPlayerSkill(std::int64_t skillId) {
    return SkillRegistries::m_dict_allSkill_player().ContainsKey(skillId);
}

// The empty optional keeps an unknown id apart from a skill whose level is 0.
std::optional<std::int32_t> DataToCombatImpl::PlayerSkillUnlockLevel(std::int64_t skillId) {
    const std::shared_ptr<Data_Skill_Base> skill = SkillRegistries::m_dict_allSkill_player().Find(skillId);
    if (!skill) return std::nullopt;
    return skill->m_unlockPlayerLevel;
}

std::optional<std::string> DataToCombatImpl::PlayerSkillName(std::int64_t skillId) {
    const std::shared_ptr<Data_Skill_Base> skill = SkillRegistries::m_dict_allSkill_player().Find(skillId);
    if (!skill) return std::nullopt;
    return skill->m_name;
}

}  // namespace Quor
