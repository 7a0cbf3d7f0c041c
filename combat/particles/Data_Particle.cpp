/*
 * Fills a particle effect's designer data from its package record, each field under its member's
 * own name. Which fields matter depends on the type fields read beside them, and
 * ParticleHandler_Base raises on pairings it cannot match when an effect starts.
 */
#include "combat/particles/Data_Particle.h"

#include "data/records/DataReadHelper.h"

namespace Quor {

void Data_Particle::Read(engine::JsonReader& r) {
    r.Field("m_particleType", m_particleType);
    r.Field("m_prefab", m_prefab);
    r.Field("m_warningRangeParticleType", m_warningRangeParticleType);
    r.Field("m_timeType", m_timeType);
    r.Field("m_duringTime", m_duringTime);
    r.Field("m_soData_time", m_soData_time);
    r.Field("m_sizeType", m_sizeType);
    r.Field("m_size", m_size);
    r.Field("m_data_indicator", m_data_indicator);
    r.Field("m_motionType", m_motionType);
    r.Field("m_positionType", m_positionType);
    r.Field("m_speed", m_speed);
    r.Field("m_useReverseDirection", m_useReverseDirection);
    r.Field("m_useRandomPosition", m_useRandomPosition);
    Data::DataReadHelper::RandomCommonValue(r, "m_randomDistance", m_randomDistance);
    r.Field("m_container_execute", m_container_execute);
}

}  // namespace Quor
