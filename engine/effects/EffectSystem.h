// The effects' place in the frame loop: advances particle systems and trails after LateUpdate.
//
// One EffectSystem exists per Engine, made on first use and owned by the engine (Engine::services).
// Particle systems and trails register while they are enabled; every frame, after all LateUpdate
// calls (so movement done in late ticks is seen the same frame) they are advanced by the frame's
// scaled or unscaled time, in registration order.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ParticleSystem;
class TrailRenderer;

class EffectSystem final : public EngineSystem {
  public:
    // The system of the current engine, made on first use; null without an engine.
    static EffectSystem* Instance();

    ~EffectSystem() override;
    EffectSystem(const EffectSystem&) = delete;
    EffectSystem& operator=(const EffectSystem&) = delete;

    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void Add(TrailRenderer* trail);
    void Remove(TrailRenderer* trail);

    void PostLateUpdate() override;

  private:
    explicit EffectSystem(Engine& engine);

    Engine* engine_;
    std::vector<ParticleSystem*> systems_;
    std::vector<TrailRenderer*> trails_;
};

}  // namespace engine
