/*
 * Loads a skill filter's settings: three on/off switches, each followed by the values its part
 * uses.
 */
#include "combat/skills/SkillFilter.h"

namespace Quor {

void SkillFilter::Read(engine::JsonReader& r) {
    r.Field("m_useFilter_tag", m_useFilter_tag);
    r.Field("m_selectedTag", m_selectedTag);
    r.Field("m_unpassedTag", m_unpassedTag);
    r.Field("m_useFilter_skillType", m_useFilter_skillType);
    r.Field("m_useFilter_skillType_matchOrExcept", m_useFilter_skillType_matchOrExcept);
    r.Field("m_skillType", m_skillType);
    r.Field("m_useFilter_skillProperty", m_useFilter_skillProperty);
    // All three choices are loaded whatever m_skillType says, as the property part has its own
    // switch and can be on without the kind part.
    r.Field("m_skillProperty_normalAtk", m_skillProperty_normalAtk);
    r.Field("m_skillProperty_common", m_skillProperty_common);
    r.Field("m_skillProperty_halo", m_skillProperty_halo);
    r.Field("m_compareSymbol", m_compareSymbol);
    r.Field("m_compareValue", m_compareValue);
}

}  // namespace Quor
