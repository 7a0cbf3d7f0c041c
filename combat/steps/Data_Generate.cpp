/*
 * Loads a generate step's count, life, motion, radius and speed from JSON, storing each value as
 * read under its member's name.
 */
#include "combat/steps/Data_Generate.h"

namespace Quor {

void Data_Generate::Read(engine::JsonReader& r) {
    r.Field("m_generateCount", m_generateCount);
    r.Field("m_lifeType", m_lifeType);
    r.Field("m_lifeCount", m_lifeCount);
    r.Field("m_lifeTime", m_lifeTime);
    r.Field("m_motionType", m_motionType);
    r.Field("m_radius_useSkillRange", m_radius_useSkillRange);
    r.Field("m_radius", m_radius);
    r.Field("m_speed", m_speed);
}

}  // namespace Quor
