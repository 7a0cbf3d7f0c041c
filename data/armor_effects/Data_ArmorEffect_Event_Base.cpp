/*
 * Loads the condition and cooldown that both event effects share; their own Read overrides call
 * this one first.
 */
#include "data/armor_effects/Data_ArmorEffect_Event_Base.h"

#include "data/records/DataReadHelper.h"

namespace Quor::Data {

void Data_ArmorEffect_Event_Base::Read(engine::JsonReader& r) {
    r.Field("m_data_judge_simple", m_data_judge_simple);
    DataReadHelper::CommonValue(r, "m_commonValue_cdTime", m_commonValue_cdTime);
}

}  // namespace Quor::Data
