/*
 * Loads the base trait, then the first delay and the repeat period as separate values, so the
 * first run can come sooner or later than the rest.
 */
#include "actor/records/Data_Characteristic_TimeExecute.h"

#include "data/records/DataReadHelper.h"

namespace Quor {

void Data_Characteristic_TimeExecute::Read(engine::JsonReader& r) {
    Data_Characteristic_Base::Read(r);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_beginTime", m_commonValue_beginTime);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_time", m_commonValue_time);
}

}  // namespace Quor
