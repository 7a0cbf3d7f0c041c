/*
 * Loads a value-change effect: the shared event fields first, then its own.
 */
#include "data/armor_effects/Data_ArmorEffect_Event_ValueChange.h"

namespace Quor::Data {

void Data_ArmorEffect_Event_ValueChange::Read(engine::JsonReader& r) {
    // The base part has to be called by name here, or the condition and cooldown would stay
    // unread.
    Data_ArmorEffect_Event_Base::Read(r);
    r.Field("m_eventGroup_valueChange", m_eventGroup_valueChange);
    r.Field("m_container_randomFormula", m_container_randomFormula);
}

}  // namespace Quor::Data
