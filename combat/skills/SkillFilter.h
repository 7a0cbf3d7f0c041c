// A designer's choice of skills by tags, by kind and by one numeric property, which event groups, armour
// effects, skill-transfer traits, formulas and the chant operation test skills against
// (SkillHelper::CheckFilter).
//
// Plain data read under the class name "SkillFilter" inside the records that embed it; a new filter has
// every part off and passes any skill. Read-only after loading.
#pragma once

#include <array>
#include <cstdint>

#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillHelper.h"
#include "data/rules/ValueComparer.h"
#include "engine/assets/DataObject.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class SkillFilter : public engine::DataObject {
  public:
    // The skill class the kind part asks for.
    enum class SkillType : std::uint8_t { 普通攻击 = 0, 通用技能 = 1, 光环技能 = 2 };
    friend constexpr auto QuorEnumMembers(SkillType) {
        using T = SkillType;
        return std::array{QUOR_ENUM_MEMBER(T, 普通攻击), QUOR_ENUM_MEMBER(T, 通用技能),
                          QUOR_ENUM_MEMBER(T, 光环技能)};
    }

    SkillFilter() = default;
    SkillFilter(const SkillFilter&) = default;
    SkillFilter& operator=(const SkillFilter&) = default;

    void Read(engine::JsonReader& reader) override;

    bool m_useFilter_tag = false;
    // Every one of these tags must be on the skill...
    SkillHelper::SkillTag m_selectedTag = SkillHelper::SkillTag::空;
    // ...and none of these.
    SkillHelper::SkillTag m_unpassedTag = SkillHelper::SkillTag::空;
    bool m_useFilter_skillType = false;
    // True: the skill must be of m_skillType's class; false: it must not.
    bool m_useFilter_skillType_matchOrExcept = true;
    SkillType m_skillType = SkillType::普通攻击;
    bool m_useFilter_skillProperty = false;
    // The property compared, one member per skill class.
    Data_Skill_NormalAtk::Property m_skillProperty_normalAtk = Data_Skill_NormalAtk::Property::攻击范围;
    Data_Skill_Common::Property m_skillProperty_common = Data_Skill_Common::Property::技能范围;
    Data_Skill_Halo::Property m_skillProperty_halo = Data_Skill_Halo::Property::光环范围;
    Data::ValueComparer::ComparisonSymbol m_compareSymbol = Data::ValueComparer::ComparisonSymbol::Greater;
    float m_compareValue = 0;
};

}  // namespace Quor
