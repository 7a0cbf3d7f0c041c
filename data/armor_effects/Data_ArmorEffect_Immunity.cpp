/*
 * Loads an immunity effect from JSON; the cooldown and count are read whether or not their ignore
 * flags are set, so a filled value does not mean that the limit applies.
 */
#include "data/armor_effects/Data_ArmorEffect_Immunity.h"

#include "data/records/DataReadHelper.h"

namespace Quor::Data {

void Data_ArmorEffect_Immunity::Read(engine::JsonReader& r) {
    r.Field("m_data_judge_simple", m_data_judge_simple);
    r.Field("m_immunityType", m_immunityType);
    r.Field("m_ignoreTime", m_ignoreTime);
    DataReadHelper::CommonValue(r, "m_commonValue_cdTime", m_commonValue_cdTime);
    r.Field("m_ignoreCount", m_ignoreCount);
    DataReadHelper::CommonValue(r, "m_commonValue_count", m_commonValue_count);
    InlineObject::Field(r, "m_container_execute", m_container_execute, "Container_Execute");
}

}  // namespace Quor::Data
