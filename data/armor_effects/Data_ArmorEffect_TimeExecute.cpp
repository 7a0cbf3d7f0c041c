/*
 * Loads a periodic effect from JSON: its optional condition, the cooldown that sets the period and
 * the inline execute list to run.
 */
#include "data/armor_effects/Data_ArmorEffect_TimeExecute.h"

#include "data/records/DataReadHelper.h"

namespace Quor::Data {

void Data_ArmorEffect_TimeExecute::Read(engine::JsonReader& r) {
    r.Field("m_data_judge_simple", m_data_judge_simple);
    DataReadHelper::CommonValue(r, "m_commonValue_cdTime", m_commonValue_cdTime);
    InlineObject::Field(r, "m_container_execute", m_container_execute, "Container_Execute");
}

}  // namespace Quor::Data
