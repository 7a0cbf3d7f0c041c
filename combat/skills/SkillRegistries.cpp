/*
 * Files the skill assets of four tags under their ids, one AssetsHelper registry per tag. Register
 * has to run before the accessors, which keep nothing themselves and look their registry up by tag
 * on each call.
 */
#include "combat/skills/SkillRegistries.h"

#include "combat/skills/Data_Skill_Base.h"

namespace Quor {

void SkillRegistries::Register() {
    for (const char* tag : {kPlayerTag, kMonsterTag, kBossTag, kSummonedTag}) {
        // The key and record types are the pair the Get calls below ask for, so change them
        // together.
        AssetsHelper::Register<std::int64_t, Data_Skill_Base>(
            tag, [](const Data_Skill_Base& skill) { return skill.Id(); });
    }
}

const SkillRegistries::Registry& SkillRegistries::m_dict_allSkill_player() {
    return AssetsHelper::Get<std::int64_t, Data_Skill_Base>(kPlayerTag);
}

const SkillRegistries::Registry& SkillRegistries::m_dict_allSkill_monster() {
    return AssetsHelper::Get<std::int64_t, Data_Skill_Base>(kMonsterTag);
}

const SkillRegistries::Registry& SkillRegistries::m_dict_allSkill_boss() {
    return AssetsHelper::Get<std::int64_t, Data_Skill_Base>(kBossTag);
}

const SkillRegistries::Registry& SkillRegistries::m_dict_allSkill_summoned() {
    return AssetsHelper::Get<std::int64_t, Data_Skill_Base>(kSummonedTag);
}

}  // namespace Quor
