// A one-shot effect: it lives `m_lifeTime` seconds and executes `m_eventTime` seconds after its start, both
// authored on its template; a life given by its data or a caller is ignored. Main thread only.
#pragma once

#include "combat/particles/ParticleHandler_Base.h"

namespace Quor {

class ParticleHandler_Once : public ParticleHandler_Base {
  public:
    engine::Transform* Trans_Parent() const override;
    float EventTime() const override { return m_eventTime; }
    // Takes the template's times whatever `value` says.
    void set_TotalTime(float value) override;

    float m_lifeTime = 1;
    float m_eventTime = 0;
};

}  // namespace Quor
