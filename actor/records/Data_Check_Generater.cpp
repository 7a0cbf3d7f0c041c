/*
 * Loads two flag masks and tests a generated object against them, fetching its kinds from the
 * combat layer when given the object itself.
 */
#include "actor/records/Data_Check_Generater.h"

#include "actor/seams/ActorToCombat.h"

namespace Quor {

void Data_Check_Generater::Read(engine::JsonReader& r) {
    r.Field("m_lifeType", m_lifeType);
    r.Field("m_motionType", m_motionType);
}

bool Data_Check_Generater::Check(const GeneraterHandler_Custom& generaterHandler) const {
    const ActorToCombat::GeneraterKinds kinds = ActorToCombat::Get().Get_GeneraterKinds(generaterHandler);
    return Check(kinds.lifeType, kinds.motionType);
}

bool Data_Check_Generater::Check(std::uint8_t lifeType, std::uint8_t motionType) const {
    // Overlap is enough: m_motionType 5 passes kinds 1 and 4 but not 2. A zero mask, the default,
    // rejects everything.
    return (m_lifeType & lifeType) != 0 && (m_motionType & motionType) != 0;
}

}  // namespace Quor
