// An armour effect that changes one property of each of the wearer's skills that pass a filter.
//
// Per skill kind the record names the skill property to change (the combat layer's Data_Skill_NormalAtk,
// Data_Skill_Common and Data_Skill_Halo property enumerations, kept here as their numbers); the unit's
// skill-transfer component applies the formula's value with the change type and limit. The skill filter is
// the combat layer's SkillFilter. Shared read-only asset.
#pragma once

#include <cstdint>

#include "data/armor_effects/Data_ArmorEffect_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/records/InlineObject.h"
#include "data/rules/ValueChanger.h"
#include "engine/assets/JsonReader.h"

namespace Quor::Data {

class Data_ArmorEffect_SkillTransfer : public Data_ArmorEffect_Base {
  public:
    Data_ArmorEffect_SkillTransfer() = default;
    void Read(engine::JsonReader& reader) override;

    InlineObject m_skillFilter;                 // the combat layer's SkillFilter; empty = a new filter
    std::int32_t m_propertyType_normalAtk = 0;  // a Data_Skill_NormalAtk.Property value
    std::int32_t m_propertyType_common = 0;     // a Data_Skill_Common.Property value
    std::int32_t m_propertyType_halo = 0;       // a Data_Skill_Halo.Property value
    ValueChanger::ChangeType m_changeType = ValueChanger::ChangeType::Set;
    ValueChanger::ValueLimit m_valueLimit;
    Container_Formula m_container_formula;
};

}  // namespace Quor::Data
