/*
 * Loads the base trait, then the aura's reach, timing, target filter and marks, and a second
 * execute list beside the base one. Fields are read whatever m_executeType is.
 */
#include "actor/records/Data_Characteristic_Halo.h"

#include "data/records/DataReadHelper.h"

namespace Quor {

void Data_Characteristic_Halo::Read(engine::JsonReader& r) {
    Data_Characteristic_Base::Read(r);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_range", m_commonValue_range);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_executeTime", m_commonValue_executeTime);
    r.Field("m_targetLayer", m_targetLayer);
    r.Field("m_executeType", m_executeType);
    r.Field("m_data_check_target", m_data_check_target);
    r.Field("m_boolean_checkTarget", m_boolean_checkTarget);
    r.Field("m_rangeTarget_compareSymbol", m_rangeTarget_compareSymbol);
    // These three have no meaning of their own: m_executeType decides which of them counts and
    // how.
    r.Field("m_boolean", m_boolean);
    r.Field("m_float", m_float);
    r.Field("m_int", m_int);
    Data::InlineObject::Field(r, "m_container_execute2", m_container_execute2, "Container_Execute");
}

}  // namespace Quor
