/*
 * Loads a property state's definition from JSON, each field under a key spelled exactly like its
 * member.
 */
#include "combat/states/Data_State_Property.h"

namespace Quor {

void Data_State_Property::Read(engine::JsonReader& r) {
    r.Field("m_propertyType", m_propertyType);
    r.Field("m_accmulationType", m_accmulationType);
    r.Field("m_container_formula_propValue", m_container_formula_propValue);
}

}  // namespace Quor
