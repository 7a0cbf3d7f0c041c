/*
 * Loads a skill-changing effect from JSON: the inline filter, one property number for each of
 * three skill kinds, and a single change type, limit and formula that serve all three.
 */
#include "data/armor_effects/Data_ArmorEffect_SkillTransfer.h"

namespace Quor::Data {

void Data_ArmorEffect_SkillTransfer::Read(engine::JsonReader& r) {
    InlineObject::Field(r, "m_skillFilter", m_skillFilter, "SkillFilter");
    r.Field("m_propertyType_normalAtk", m_propertyType_normalAtk);
    r.Field("m_propertyType_common", m_propertyType_common);
    r.Field("m_propertyType_halo", m_propertyType_halo);
    r.Field("m_changeType", m_changeType);
    r.Field("m_valueLimit", m_valueLimit);
    r.Field("m_container_formula", m_container_formula);
}

}  // namespace Quor::Data
