// Starting particle effects: an effect from its designer data (Data_Particle) for an owner and a target,
// and the short icon effects over a unit.
//
// Effects come from the object pools by location: a custom effect from the pool of its template's location
// (Data_Particle::m_prefab), a warning area from that of its shape, an icon effect from that of its kind
// (Enum_ParticleType::GetAssetLocation). The templates carry the effect components, which
// RegisterTemplateTypes makes known to the template reader. Static; main thread only.
#pragma once

#include "actor/events/ExecuteInfo.h"
#include "data/records/Enum_ParticleType.h"

namespace Quor {

class Controller_Base;
class Data_Particle;
class ParticleHandler_Base;
class ParticleHandler_Prefab;

class ParticleHelper final {
  public:
    ParticleHelper() = delete;

    // A live effect of `data` for `owner` toward `target` (may be null), placed by the target's position
    // when `updateTargetPos`, else by `info`'s aim point. None when the effect rides on or flies to a target
    // (bound, straight or curved, at the target or in a chain) and the target is missing or dead, or when
    // its object could not be made. A particle type outside the two raises Data::NotImplementedError; a
    // custom effect without a template location or whose template has no effect component raises
    // std::invalid_argument.
    static ParticleHandler_Base* CreateHandler(const Data_Particle& data, Controller_Base& owner,
                                               Controller_Base* target, ExecuteInfo::Info& info,
                                               bool updateTargetPos);
    // The icon effect of `type` over `target` (none when its object could not be made, or when it went back
    // at once for want of an icon).
    static ParticleHandler_Prefab* CreatePrefab(Data::Enum_ParticleType::PrefabParticleType type,
                                                Controller_Base& target, ExecuteInfo::Info& info);

    // The template components "ParticleHandler_Loop" (m_particleType, m_particleSystem, m_trailRenderer),
    // "ParticleHandler_Once" (m_lifeTime, m_eventTime), "ParticleHandler_WarningRange" and
    // "ParticleHandler_Prefab". Registering twice is harmless.
    static void RegisterTemplateTypes();
};

}  // namespace Quor
