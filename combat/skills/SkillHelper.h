// The skill utilities: for now only the descriptive tags of a skill.
//
// SkillTag is a 16-bit set of flags on every skill asset (Data_Skill_Base::m_skillTag): popups and lists
// show it, and rules read it (skill filters, the AI's summon rule, which chant effect plays). The values are
// stored in designer data and keep these numbers. A static holder, never instantiated.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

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
};

QUOR_FLAG_OPERATORS(SkillHelper::SkillTag)

}  // namespace Quor
