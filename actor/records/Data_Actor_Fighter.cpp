/*
 * Reads the base record, then the eight numbers fighters share; the boss and summoned readers call
 * this first and add only their own fields.
 */
#include "actor/records/Data_Actor_Fighter.h"

namespace Quor {

void Data_Actor_Fighter::Read(engine::JsonReader& r) {
    Data_Actor_Base::Read(r);
    r.Field("m_crit", m_crit);
    r.Field("m_critPower", m_critPower);
    r.Field("m_attackSpeed", m_attackSpeed);
    r.Field("m_motionSpeed", m_motionSpeed);
    r.Field("m_cdReduction", m_cdReduction);
    r.Field("m_chantReduction", m_chantReduction);
    r.Field("m_toughness", m_toughness);
    r.Field("m_actorRadius", m_actorRadius);
}

}  // namespace Quor
