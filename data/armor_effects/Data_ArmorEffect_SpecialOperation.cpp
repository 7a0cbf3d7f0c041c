/*
 * Loads which player number to change, the way to change it and the formula that supplies the
 * value.
 */
#include "data/armor_effects/Data_ArmorEffect_SpecialOperation.h"

namespace Quor::Data {

void Data_ArmorEffect_SpecialOperation::Read(engine::JsonReader& r) {
    r.Field("m_operationType", m_operationType);
    r.Field("m_valueChangeType", m_valueChangeType);
    r.Field("m_container_formula", m_container_formula);
}

}  // namespace Quor::Data
