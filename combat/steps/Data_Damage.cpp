/*
 * Fills the damage figures from JSON, where each key equals the name of the member it sets.
 */
#include "combat/steps/Data_Damage.h"

namespace Quor {

void Data_Damage::Read(engine::JsonReader& r) {
    r.Field("m_container_formula", m_container_formula);
    r.Field("m_toHealth", m_toHealth);
    r.Field("m_trueDamage", m_trueDamage);
    r.Field("m_lifeSteal", m_lifeSteal);
    r.Field("m_reflect", m_reflect);
}

}  // namespace Quor
