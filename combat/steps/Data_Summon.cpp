/*
 * Loads a summon step's unit reference and count formula from JSON.
 */
#include "combat/steps/Data_Summon.h"

namespace Quor {

void Data_Summon::Read(engine::JsonReader& r) {
    r.Field("m_data_actor_summoned", m_data_actor_summoned);
    r.Field("m_container_formula", m_container_formula);
}

}  // namespace Quor
