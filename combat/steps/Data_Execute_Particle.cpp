/*
 * Starts the step's particle effect through ParticleHelper::CreateHandler, after deciding from the
 * step's search settings whether the effect follows its target.
 */
#include "combat/steps/Data_Execute_Particle.h"

#include <stdexcept>

#include "combat/particles/ParticleHelper.h"
#include "combat/search/Data_Search_Targets.h"

namespace Quor {

void Data_Execute_Particle::Read(engine::JsonReader& r) {
    Data_Execute_Base::Read(r);
    r.Field("m_data_particle", m_data_particle);
}

bool Data_Execute_Particle::SearchesEachTarget(const Data_Execute_Base& step) {
    // The search type is tested first because m_data_search counts here only when the step really
    // searches.
    if (step.m_searchType != SearchType::检索) return false;
    return dynamic_cast<const Data_Search_Targets*>(step.m_data_search.Get().get()) != nullptr;
}

void Data_Execute_Particle::Do(Controller_Base& source, Controller_Base* target,
                               ExecuteInfo::Info& info) const {
    // The local shared_ptr keeps the effect data alive until CreateHandler returns.
    const std::shared_ptr<Data_Particle> data_particle = m_data_particle.Get();
    if (data_particle == nullptr) throw std::invalid_argument("Data_Particle is null!");
    const bool follow = target != nullptr && SearchesEachTarget(*this);
    ParticleHelper::CreateHandler(*data_particle, source, target, info, follow);
}

}  // namespace Quor
