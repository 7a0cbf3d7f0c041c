/*
 * Loads the transfer type with both the chant and the dash setting, whichever of the two the type
 * selects.
 */
#include "data/armor_effects/Data_ArmorEffect_ExecuteTransfer.h"

namespace Quor::Data {

void Data_ArmorEffect_ExecuteTransfer::Read(engine::JsonReader& r) {
    r.Field("m_transferType", m_transferType);
    r.Field("m_chantTransfer", m_chantTransfer);
    r.Field("m_dashTransfer", m_dashTransfer);
}

}  // namespace Quor::Data
