// The short icon effects over a unit (healing, energy, buffs, debuffs and the keyword states): half a second
// on the unit's body, then back to the pool of its kind.
//
// The buff, debuff and special kinds show the icon of what caused them in their child "Image" and rise as
// they fade; without an icon they go back at once. The unit is held as ActorHandle; its disposal recycles
// the effect. Made by ParticleHelper::CreatePrefab. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"
#include "combat/particles/ParticleTicker.h"
#include "data/records/Enum_ParticleType.h"
#include "engine/core/Component.h"

namespace Quor {

class Controller_Base;

class ParticleHandler_Prefab : public engine::Component, public ParticleTickable {
  public:
    using PrefabParticleType = Data::Enum_ParticleType::PrefabParticleType;

    static constexpr float LifeTime = 0.5f;
    // How fast the icon kinds rise, in units a second.
    static constexpr float RiseSpeed = 0.5f;

    ~ParticleHandler_Prefab() override;

    void OnInit(PrefabParticleType type, Controller_Base& target, const ExecuteInfo::Info& info);
    void OnTick(float deltaTime) override;
    void OnRecycle();

    bool Active() const { return m_active; }
    PrefabParticleType Type() const { return m_prefabParticleType; }
    Controller_Base* Target() const { return m_target.Get(); }
    float LifeTimer() const { return m_lifeTimer; }
    // The kinds that show the cause's icon.
    static bool ShowsIcon(PrefabParticleType type);

    void OnDestroy() override;

  private:
    void ListenToTarget(bool listen);

    engine::Transform* m_transform = nullptr;
    ActorHandle m_target;
    PrefabParticleType m_prefabParticleType = PrefabParticleType::加血;
    float m_lifeTimer = 0;
    bool m_active = false;
    std::uint32_t m_life = 0;
};

}  // namespace Quor
