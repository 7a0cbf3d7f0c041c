/*
 * Starts a one-shot effect's countdowns from its template's own times.
 */
#include "combat/particles/ParticleHandler_Once.h"

#include <algorithm>

#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"

namespace Quor {

engine::Transform* ParticleHandler_Once::Trans_Parent() const {
    return GameManager::RootHandler().Trans_Panel_Particle();
}

void ParticleHandler_Once::set_TotalTime(float) {
    m_totalTime = m_lifeTime;
    m_timer = m_lifeTime;
    // An authored event time below 0.01, such as 0, is raised to 0.01.
    m_timer_event = std::max(m_eventTime, 0.01f);
}

}  // namespace Quor
