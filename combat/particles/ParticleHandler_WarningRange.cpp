/*
 * Fills a warning area by writing shader values into a property block and handing it to the
 * renderer. OnInit starts the fill at 0 and, for a sector, adds the opening angle; each later tick
 * derives the fill from the life left. The base class does the placing, the countdown and the
 * strike.
 */
#include "combat/particles/ParticleHandler_WarningRange.h"

#include <algorithm>

#include "actor/unit/Controller_Base.h"
#include "combat/indicators/IndicatorHelper.h"
#include "combat/particles/Data_Particle.h"
#include "combat/skills/Data_Skill_Base.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"

namespace Quor {

engine::Transform* ParticleHandler_WarningRange::Trans_Parent() const {
    return GameManager::RootHandler().Trans_Panel_WarningRange();
}

void ParticleHandler_WarningRange::Awake() {
    ParticleHandler_Base::Awake();
    m_particleSystem = gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    if (m_particleSystem != nullptr)
        m_particleSystemRenderer =
            m_particleSystem->gameObject()->GetComponent<engine::ParticleSystemRenderer>();
}

void ParticleHandler_WarningRange::OnInit(Controller_Base& owner, Controller_Base* target,
                                          const Data_Particle& data, ExecuteInfo::Info& info,
                                          bool updateTargetPos) {
    ParticleHandler_Base::OnInit(owner, target, data, info, updateTargetPos);
    // A pooled object may still hold the angle of a former sector, so the block is emptied before
    // new values go in.
    m_propertyBlock.Clear();
    m_propertyBlock.SetFloat(SHADER_PROCESS, 0);
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
    if (data.m_warningRangeParticleType == Data_Particle::WarningRangeParticleType::扇形 &&
        skill != nullptr) {
        const auto* shape =
            dynamic_cast<const Data_Indicator_Base*>(skill->m_skillTestParams.m_data_indicator.Get().get());
        const Data_Generate* data_generate = nullptr;
        const Data_Generater* data_generater = nullptr;
        // Just the common skills supply these two records; for other skills both stay null.
        if (const auto* common = dynamic_cast<const Data_Skill_Common*>(skill)) {
            const Data_Skill_Common::PreloadReference_Common& preload = common->PreloadReference();
            data_generate = preload.m_data_generate.Get().get();
            data_generater = preload.m_data_generater.Get().get();
        }
        IndicatorParams params;
        IndicatorHelper::Get_IndicatorParams(owner, *skill, shape, data_generate, data_generater, params);
        // For a sector, the indicator's `m_height` carries the opening in degrees.
        m_propertyBlock.SetFloat(SHADER_ANGLE, params.m_height);
    }
    Apply();
}

void ParticleHandler_WarningRange::OnTick(float deltaTime) {
    ParticleHandler_Base::OnTick(deltaTime);
    // The base tick may have recycled the effect, in which case its fill is left alone.
    if (!Active()) return;
    const float total = TotalTime();
    // `m_timer` is the time left: with 3 of 4 seconds remaining the fill is 1 - 0.75 = 0.25. A
    // life of 0 counts as full, which also avoids the division, and the clamp holds a timer that
    // has run below 0.
    const float process = total > 0 ? std::clamp(1 - m_timer / total, 0.f, 1.f) : 1.f;
    m_propertyBlock.SetFloat(SHADER_PROCESS, process);
    Apply();
}

void ParticleHandler_WarningRange::Apply() {
    // Without a renderer the block is still kept up to date, so Process() goes on giving the fill.
    if (m_particleSystemRenderer != nullptr) m_particleSystemRenderer->SetPropertyBlock(m_propertyBlock);
}

}  // namespace Quor
