#include "actor/records/Data_Actor_Summoned.h"

namespace Quor {

void Data_Actor_Summoned::Read(engine::JsonReader& r) {
    Data_Actor_Base::Read(r);
    r.Field("m_aiType_saveMaster", m_aiType_saveMaster);
    r.Field("m_maxNumber", m_maxNumber);
    r.Field("m_actorRadius", m_actorRadius);
    r.Field("m_masterPercent_health", m_masterPercent_health);
    r.Field("m_masterPercent_attack", m_masterPercent_attack);
    r.Field("m_masterPercent_defence", m_masterPercent_defence);
    r.Field("m_crit", m_crit);
    r.Field("m_critPower", m_critPower);
    r.Field("m_attackSpeed", m_attackSpeed);
    r.Field("m_motionSpeed", m_motionSpeed);
    r.Field("m_cdReduction", m_cdReduction);
    r.Field("m_chantReduction", m_chantReduction);
    r.Field("m_toughness", m_toughness);
}

}  // namespace Quor
