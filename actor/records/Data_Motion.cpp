/*
 * Loads the movement kind, the pull and knock-back distance, the dash contact rules and two
 * execute lists. Fields are read whatever m_type is.
 */
#include "actor/records/Data_Motion.h"

#include "data/records/DataReadHelper.h"

namespace Quor {

void Data_Motion::Read(engine::JsonReader& r) {
    r.Field("m_type", m_type);
    r.Field("m_forcedMovement_generaterIsCenter", m_forcedMovement_generaterIsCenter);
    r.Field("m_forcedMovement_absolute", m_forcedMovement_absolute);
    Data::DataReadHelper::CommonValue(r, "m_commonValue_forcedMovement", m_commonValue_forcedMovement);
    r.Field("m_contactActive", m_contactActive);
    r.Field("m_contactStopDash", m_contactStopDash);
    // The two filters are independent: "continue" decides whether a touch ends the dash, "execute"
    // whether the touched actor is hit, so a dash can hit an actor and pass on.
    r.Field("m_boolean_checkTarget_continue", m_boolean_checkTarget_continue);
    r.Field("m_data_check_target_continue", m_data_check_target_continue);
    r.Field("m_boolean_checkTarget_execute", m_boolean_checkTarget_execute);
    r.Field("m_data_check_target_execute", m_data_check_target_execute);
    // The keys are not interchangeable: the first list runs per contact, the second on the dasher
    // at the end.
    Data::InlineObject::Field(r, "m_container_execute", m_container_execute, "Container_Execute");
    Data::InlineObject::Field(r, "m_container_execute2", m_container_execute2, "Container_Execute");
}

}  // namespace Quor
