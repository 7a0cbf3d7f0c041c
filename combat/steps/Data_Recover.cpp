/*
 * Loads a healing step's amount formula and health-or-energy switch from JSON.
 */
#include "combat/steps/Data_Recover.h"

namespace Quor {

void Data_Recover::Read(engine::JsonReader& r) {
    r.Field("m_container_formula", m_container_formula);
    r.Field("m_toHealth", m_toHealth);
}

}  // namespace Quor
