/*
 * Loads the pair of asset references, target filter and trait, that make up a group effect.
 */
#include "data/armor_effects/Data_ArmorEffect_GroupCharacteristic.h"

namespace Quor::Data {

void Data_ArmorEffect_GroupCharacteristic::Read(engine::JsonReader& r) {
    r.Field("m_data_check_target", m_data_check_target);
    r.Field("m_data_characteristic", m_data_characteristic);
}

}  // namespace Quor::Data
