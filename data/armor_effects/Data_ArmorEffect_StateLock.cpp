/*
 * Loads the property to lock, the formula for its value and the flag for evaluating it again.
 */
#include "data/armor_effects/Data_ArmorEffect_StateLock.h"

namespace Quor::Data {

void Data_ArmorEffect_StateLock::Read(engine::JsonReader& r) {
    r.Field("m_propertyType", m_propertyType);
    r.Field("m_dynamicValue", m_dynamicValue);
    r.Field("m_container_formula", m_container_formula);
}

}  // namespace Quor::Data
