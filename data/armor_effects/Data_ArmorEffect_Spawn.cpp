/*
 * Loads the one field this effect adds, its inline execute list, from JSON.
 */
#include "data/armor_effects/Data_ArmorEffect_Spawn.h"

namespace Quor::Data {

void Data_ArmorEffect_Spawn::Read(engine::JsonReader& r) {
    InlineObject::Field(r, "m_container_execute", m_container_execute, "Container_Execute");
}

}  // namespace Quor::Data
