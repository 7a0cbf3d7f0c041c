/*
 * Loads the base trait, the skill filter and one property number per skill kind; a single change
 * type, limit and formula serves all three.
 */
#include "actor/records/Data_Characteristic_SkillTransfer.h"

namespace Quor {

void Data_Characteristic_SkillTransfer::Read(engine::JsonReader& r) {
    Data_Characteristic_Base::Read(r);
    Data::InlineObject::Field(r, "m_skillFilter", m_skillFilter, "SkillFilter");
    // Stored as plain integers, so renumbering the combat layer's enumerations changes what
    // existing records mean.
    r.Field("m_propertyType_normalAtk", m_propertyType_normalAtk);
    r.Field("m_propertyType_common", m_propertyType_common);
    r.Field("m_propertyType_halo", m_propertyType_halo);
    r.Field("m_changeType", m_changeType);
    r.Field("m_valueLimit", m_valueLimit);
    r.Field("m_container_formula", m_container_formula);
}

}  // namespace Quor
