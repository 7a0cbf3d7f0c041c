/*
 * Loads an execute-event effect: the shared event fields first, then its own.
 */
#include "data/armor_effects/Data_ArmorEffect_Event_Execute.h"

namespace Quor::Data {

void Data_ArmorEffect_Event_Execute::Read(engine::JsonReader& r) {
    // This override hides the base Read, so without the call the condition and cooldown would keep
    // their defaults.
    Data_ArmorEffect_Event_Base::Read(r);
    r.Field("m_eventGroup_execute", m_eventGroup_execute);
    InlineObject::Field(r, "m_container_randomExecute", m_container_randomExecute, "Container_RandomExecute");
}

}  // namespace Quor::Data
