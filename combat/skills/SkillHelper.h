// The skill utilities: the descriptive tags of a skill, the clamps of its tunable values and the skill
// filter's check.
//
// SkillTag is a 16-bit set of flags on every skill asset (Data_Skill_Base::m_skillTag): popups and lists
// show it, and rules read it (skill filters, the AI's summon rule, which chant effect plays). The values are
// stored in designer data and keep these numbers. A static holder, never instantiated; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_Skill_Base;
class SkillFilter;

class SkillHelper final {
  public:
    SkillHelper() = delete;

    enum class SkillTag : std::uint16_t {
        空 = 0,
        伤害 = 1,
        恢复 = 2,
        增益 = 4,
        负面 = 8,
        控制 = 16,
        位移 = 32,
        光环 = 64,
        生成 = 128,
        召唤 = 256,
        特殊 = 512,
        单体 = 1024,
        群体 = 2048,
        吟唱 = 4096,
        瞬发 = 8192,
    };
    friend constexpr auto QuorEnumMembers(SkillTag) {
        using T = SkillTag;
        return std::array{QUOR_ENUM_MEMBER(T, 空),   QUOR_ENUM_MEMBER(T, 伤害), QUOR_ENUM_MEMBER(T, 恢复),
                          QUOR_ENUM_MEMBER(T, 增益), QUOR_ENUM_MEMBER(T, 负面), QUOR_ENUM_MEMBER(T, 控制),
                          QUOR_ENUM_MEMBER(T, 位移), QUOR_ENUM_MEMBER(T, 光环), QUOR_ENUM_MEMBER(T, 生成),
                          QUOR_ENUM_MEMBER(T, 召唤), QUOR_ENUM_MEMBER(T, 特殊), QUOR_ENUM_MEMBER(T, 单体),
                          QUOR_ENUM_MEMBER(T, 群体), QUOR_ENUM_MEMBER(T, 吟唱), QUOR_ENUM_MEMBER(T, 瞬发)};
    }

    // The clamps of the tunable skill values, shared by Data_Skill_Base's setters: range at least 0.1,
    // energy cost 0 to 100, fixed health cost at least 0, health cost fraction 0 to 1, cooldown at least
    // 0.1, chant and first cooldown at least 0. A value that is not a number becomes the lower bound.
    static float Set_Range(float value);
    static float Set_Consume_Energy(float value);
    static float Set_Consume_Health_Fixed(float value);
    static float Set_Consume_Health_Percent(float value);
    static float Set_Time_CD(float value);
    static float Set_Time_Chant(float value);
    static float Set_Time_StartCD(float value);

    // Whether the skill passes the filter: with no skill, only a filter with all three parts off passes;
    // the tag part wants every selected tag and no refused one; the kind part wants (or refuses) the
    // normal-attack, active-skill or halo class (a closed halo is a halo; another kind value skips the
    // part); the property part, when on, is the result: the kind's property value compared with the
    // filter's value (a skill of none of the three classes passes). A property outside its kind's table
    // raises Data::NotImplementedError.
    static bool CheckFilter(const Data_Skill_Base* skill, const SkillFilter& filter);

    // The display word of one tag ("伤害" for 伤害); 空 or several tags at once raise
    // Data::NotImplementedError, so callers split a tag set first.
    static std::string ToGoodString(SkillTag tag);
};

QUOR_FLAG_OPERATORS(SkillHelper::SkillTag)

}  // namespace Quor
