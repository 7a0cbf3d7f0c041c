// A trait that changes one property of each of its owner's skills that pass a filter: a longer range, a
// cheaper cast, a shorter cooldown or chant, or a wider area of normal attacks or active skills.
//
// The same fields as the armour effect Data_ArmorEffect_SkillTransfer: per skill kind the record names the
// skill property to change (the combat layer's Data_Skill_NormalAtk, Data_Skill_Common and Data_Skill_Halo
// property enumerations, kept here as their numbers), and the owner's skill-transfer component applies the
// formula's value with the change type and limit. The trait component registers the record with
// ActorHandler_SkillTransfer::Register(creator, piece, record) and unregisters it when the creator is
// disposed. The skill filter is the combat layer's SkillFilter. A shared read-only asset of the package.
#pragma once

#include <cstdint>

#include "actor/records/Data_Characteristic_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/records/InlineObject.h"
#include "data/rules/ValueChanger.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Characteristic_SkillTransfer : public Data_Characteristic_Base {
  public:
    Data_Characteristic_SkillTransfer() = default;
    void Read(engine::JsonReader& reader) override;

    Data::InlineObject m_skillFilter;           // the combat layer's SkillFilter; empty = a new filter
    std::int32_t m_propertyType_normalAtk = 0;  // a Data_Skill_NormalAtk.Property value
    std::int32_t m_propertyType_common = 0;     // a Data_Skill_Common.Property value
    std::int32_t m_propertyType_halo = 0;       // a Data_Skill_Halo.Property value
    Data::ValueChanger::ChangeType m_changeType = Data::ValueChanger::ChangeType::Set;
    Data::ValueChanger::ValueLimit m_valueLimit;
    Data::Container_Formula m_container_formula;
};

}  // namespace Quor
