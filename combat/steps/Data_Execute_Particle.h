// The execute step that starts a particle effect (Data_Particle) for the source and its target.
//
// The effect follows its target only when the step searched for several targets and has one; otherwise it
// stands where the effect data places it. Effects come from their pools. Runs once per target. A shared
// read-only asset of the package.
#pragma once

#include "combat/execute/Data_Execute_Base.h"
#include "combat/particles/Data_Particle.h"
#include "engine/assets/AssetRef.h"

namespace Quor {

class Data_Execute_Particle : public Data_Execute_Base {
  public:
    void Read(engine::JsonReader& reader) override;
    // Without effect data: std::invalid_argument "Data_Particle is null!".
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;

    // Whether the step searches (检索) with a multi-target search: its targets are then found one by one,
    // and an effect or generated object of the step takes its place from its target.
    static bool SearchesEachTarget(const Data_Execute_Base& step);

    engine::AssetRef<Data_Particle> m_data_particle;
};

}  // namespace Quor
