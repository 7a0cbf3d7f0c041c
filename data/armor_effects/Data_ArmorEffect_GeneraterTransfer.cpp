/*
 * Loads a generated-object effect from JSON; the life, motion, radius, speed and formula fields
 * are all read whatever the transfer type, so the type has to be checked before using them.
 */
#include "data/armor_effects/Data_ArmorEffect_GeneraterTransfer.h"

#include "data/records/DataReadHelper.h"

namespace Quor::Data {

void Data_ArmorEffect_GeneraterTransfer::Read(engine::JsonReader& r) {
    r.Field("m_transferType", m_transferType);
    r.Field("m_lifeType", m_lifeType);
    r.Field("m_motionType", m_motionType);
    DataReadHelper::CommonValue(r, "m_commonValue_radius", m_commonValue_radius);
    r.Field("m_speed", m_speed);
    r.Field("m_container_formula_simple", m_container_formula_simple);
}

}  // namespace Quor::Data
