/*
 * Extends the fighter record with the guarding temperament, the unit cap and three master shares,
 * where 0.5 stands for half the master's value.
 */
#include "actor/records/Data_Actor_Summoned.h"

namespace Quor {

void Data_Actor_Summoned::Read(engine::JsonReader& r) {
    Data_Actor_Fighter::Read(r);
    r.Field("m_aiType_saveMaster", m_aiType_saveMaster);
    r.Field("m_maxNumber", m_maxNumber);
    r.Field("m_masterPercent_health", m_masterPercent_health);
    r.Field("m_masterPercent_attack", m_masterPercent_attack);
    r.Field("m_masterPercent_defence", m_masterPercent_defence);
}

}  // namespace Quor
