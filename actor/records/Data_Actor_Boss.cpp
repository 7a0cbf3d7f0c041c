/*
 * Reads the shared fighter record first, then the boss's own health, attack and defence.
 */
#include "actor/records/Data_Actor_Boss.h"

namespace Quor {

void Data_Actor_Boss::Read(engine::JsonReader& r) {
    Data_Actor_Fighter::Read(r);
    r.Field("m_health", m_health);
    r.Field("m_attack", m_attack);
    r.Field("m_defence", m_defence);
}

}  // namespace Quor
