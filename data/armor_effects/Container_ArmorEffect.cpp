/*
 * Loads the description, tag flags and effect references of one container from JSON, each under
 * its own member name.
 */
#include "data/armor_effects/Container_ArmorEffect.h"

namespace Quor::Data {

void Container_ArmorEffect::Read(engine::JsonReader& r) {
    r.Field("m_describe", m_describe);
    r.Field("m_relatedTag", m_relatedTag);
    r.Field("m_list_data_armorEffect", m_list_data_armorEffect);
}

}  // namespace Quor::Data
