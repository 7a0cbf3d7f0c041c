#include "engine/effects/EffectSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

namespace engine {
namespace {

// Systems made by Instance(), one per engine; an entry expires with its engine.
std::vector<std::pair<Engine*, std::weak_ptr<EffectSystem>>>& Registry() {
    static std::vector<std::pair<Engine*, std::weak_ptr<EffectSystem>>> registry;
    return registry;
}

}  // namespace

EffectSystem* EffectSystem::Instance() {
    Engine* engine = Engine::current();
    if (!engine) return nullptr;
    auto& registry = Registry();
    std::erase_if(registry, [](const auto& e) { return e.second.expired(); });
    for (auto& [owner, system] : registry)
        if (owner == engine)
            if (auto s = system.lock()) return s.get();
    std::shared_ptr<EffectSystem> made(new EffectSystem(*engine));
    engine->services.push_back(made);
    registry.emplace_back(engine, made);
    return made.get();
}

EffectSystem::EffectSystem(Engine& engine) : engine_(&engine) {
    engine_->AddSystem(this);
}

// Owned by the engine's services, which go after its system list: nothing to unregister.
EffectSystem::~EffectSystem() = default;

void EffectSystem::Add(ParticleSystem* s) {
    if (std::find(systems_.begin(), systems_.end(), s) == systems_.end()) systems_.push_back(s);
}
void EffectSystem::Remove(ParticleSystem* s) {
    std::erase(systems_, s);
}
void EffectSystem::Add(TrailRenderer* t) {
    if (std::find(trails_.begin(), trails_.end(), t) == trails_.end()) trails_.push_back(t);
}
void EffectSystem::Remove(TrailRenderer* t) {
    std::erase(trails_, t);
}

void EffectSystem::PostLateUpdate() {
    // Advancing never runs game code, so the lists cannot change while they are walked.
    for (ParticleSystem* s : systems_)
        s->Advance(s->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    for (TrailRenderer* t : trails_)
        t->Advance(t->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
