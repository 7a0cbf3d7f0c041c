// A warning area: a circle, sector or rectangle on the ground that fills from empty to full over its life
// and strikes (executes) when full.
//
// The fill is the shader float "_Float_Process" (0 to 1) on its particle system's renderer, set through the
// renderer's property block so that the material all warning areas share is never changed; a sector's
// opening ("_Float_Angle", degrees) comes from the aim indicator of the run's skill. The particle system and
// its renderer are looked up when the object is made. Main thread only.
#pragma once

#include "combat/particles/ParticleHandler_Base.h"
#include "engine/effects/MaterialPropertyBlock.h"

namespace engine {
class ParticleSystemRenderer;
}

namespace Quor {

class ParticleHandler_WarningRange : public ParticleHandler_Base {
  public:
    static constexpr const char* SHADER_PROCESS = "_Float_Process";
    static constexpr const char* SHADER_ANGLE = "_Float_Angle";

    engine::Transform* Trans_Parent() const override;
    float EventTime() const override { return TotalTime(); }

    void OnInit(Controller_Base& owner, Controller_Base* target, const Data_Particle& data,
                ExecuteInfo::Info& info, bool updateTargetPos) override;
    void OnTick(float deltaTime) override;
    void Awake() override;

    // The fill as last set (0 to 1).
    float Process() const { return m_propertyBlock.GetFloat(SHADER_PROCESS); }
    const engine::MaterialPropertyBlock& PropertyBlock() const { return m_propertyBlock; }

  private:
    void Apply();

    engine::ParticleSystem* m_particleSystem = nullptr;
    engine::ParticleSystemRenderer* m_particleSystemRenderer = nullptr;
    engine::MaterialPropertyBlock m_propertyBlock;
};

}  // namespace Quor
