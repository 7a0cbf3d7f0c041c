/*
 * Loads the base trait, then the kind of effect blocked, the optional condition and the two
 * limits.
 */
#include "actor/records/Data_Characteristic_Immunity.h"

#include "data/records/DataReadHelper.h"

namespace Quor {

void Data_Characteristic_Immunity::Read(engine::JsonReader& r) {
    Data_Characteristic_Base::Read(r);
    r.Field("m_immunityType", m_immunityType);
    r.Field("m_data_judge_simple", m_data_judge_simple);
    // Each limit is a flag and a value; the value is read even when its flag says to ignore it.
    r.Field("m_ignoreTime", m_ignoreTime);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_cdTime", m_commonValue_cdTime);
    r.Field("m_ignoreCount", m_ignoreCount);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_count", m_commonValue_count);
}

}  // namespace Quor
