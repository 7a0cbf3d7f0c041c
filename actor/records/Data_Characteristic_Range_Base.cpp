/*
 * Loads the watched value, comparison and condition shared by both range traits; the enter and
 * stay readers call the base reader, then add their own limit.
 */
#include "actor/records/Data_Characteristic_Range_Base.h"

#include "data/records/DataReadHelper.h"

namespace Quor {

void Data_Characteristic_Range_Base::Read(engine::JsonReader& r) {
    Data_Characteristic_Base::Read(r);
    r.Field("m_rangeType", m_rangeType);
    r.Field("m_compareSymbol", m_compareSymbol);
    // With a ratio kind and Greater, 0.5 means above half of the maximum.
    Data::DataReadHelper::CommonValue(r, "m_commonValue_compareValue", m_commonValue_compareValue);
    r.Field("m_data_judge_simple", m_data_judge_simple);
}

void Data_Characteristic_Range_Enter::Read(engine::JsonReader& r) {
    Data_Characteristic_Range_Base::Read(r);
    // m_count is read even when m_limitCount is false.
    r.Field("m_limitCount", m_limitCount);
    r.Field("m_count", m_count);
}

void Data_Characteristic_Range_Stay::Read(engine::JsonReader& r) {
    Data_Characteristic_Range_Base::Read(r);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_cdTime", m_commonValue_cdTime);
}

}  // namespace Quor
