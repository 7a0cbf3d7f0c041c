// The skill registries of AssetsHelper: every skill asset by id, one registry per skill kind.
//
// Register plugs four keyed registries of Data_Skill_Base into their tags, each asset filed under its Id
// (its asset name read as a number): "玩家技能" (m_dict_allSkill_player, awaited by the start-up before the
// save stores load, since the build pages drop skill ids it lacks), and "怪物技能", "领主技能" and
// "召唤物技能" (loaded in the background at start-up). Entries keep the package's order; an asset of the tag
// that is not a skill is left out with a warning, and two skills with one id fail that tag's load. The
// registries are read-only after start-up; main thread only.
#pragma once

#include <cstdint>

#include "foundation/assets/AssetsHelper.h"

namespace Quor {

class Data_Skill_Base;

class SkillRegistries final {
  public:
    using Registry = AssetsHelper::Registry<std::int64_t, Data_Skill_Base>;

    static constexpr const char* kPlayerTag = "玩家技能";
    static constexpr const char* kMonsterTag = "怪物技能";
    static constexpr const char* kBossTag = "领主技能";
    static constexpr const char* kSummonedTag = "召唤物技能";

    SkillRegistries() = delete;

    // Registers the four registries; registering again changes nothing.
    static void Register();

    // The registries by the names the game uses for them. Reading one before Register is a
    // std::logic_error naming its tag.
    static const Registry& m_dict_allSkill_player();
    static const Registry& m_dict_allSkill_monster();
    static const Registry& m_dict_allSkill_boss();
    static const Registry& m_dict_allSkill_summoned();
};

}  // namespace Quor
