/*
 * Loads an actor-property effect from JSON: its condition, the property and accumulation type to
 * use, the dynamic flag and the formula.
 */
#include "data/armor_effects/Data_ArmorEffect_ActorProperty.h"

namespace Quor::Data {

void Data_ArmorEffect_ActorProperty::Read(engine::JsonReader& r) {
    r.Field("m_data_judge_simple", m_data_judge_simple);
    r.Field("m_propertyType", m_propertyType);
    r.Field("m_accmulationType", m_accmulationType);
    r.Field("m_dynamicValue", m_dynamicValue);
    r.Field("m_container_formula", m_container_formula);
}

}  // namespace Quor::Data
