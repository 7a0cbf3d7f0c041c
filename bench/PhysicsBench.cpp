// The trigger system under load: N moving circle triggers for 600 frames, at N = 500, 2,000 and
// 8,000, so the cost per frame can be compared as N grows.
//
// The circles wander on a field whose area grows with N (constant density, about four neighbours
// each), half on "EventTrigger_ToAll" and half on the team layers, so contacts start and end every
// frame. Each benchmark iteration is one engine frame (movers' Update, then the trigger step), so
// the time reported per iteration is the cost per frame. BM_TriggerStep times the step alone;
// BM_BruteForcePairs times the all-pairs test the grid replaces, for comparison.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace {

constexpr int kFrames = 600;
constexpr float kRadius = 0.5f;
// Field side per sqrt(circle): about 4 other centres within 2 radii of each centre.
constexpr float kSpacing = 1.6f;

int g_events = 0;

// Walks in a straight line, bouncing off the field's edges.
class Wanderer : public engine::Component, public engine::ITriggerHandler2D {
public:
    Wanderer(engine::Vector2 velocity, float half) : velocity_(velocity), half_(half) {}
    void Update() override {
        auto* t = transform();
        engine::Vector2 p = t->anchoredPosition() + velocity_ * engine::Time::deltaTime();
        if (std::fabs(p.x) > half_) velocity_.x = -velocity_.x;
        if (std::fabs(p.y) > half_) velocity_.y = -velocity_.y;
        t->set_anchoredPosition(p);
    }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++g_events; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++g_events; }

private:
    engine::Vector2 velocity_;
    float half_;
};

struct Scene {
    std::unique_ptr<engine::Engine> engine;
    engine::Physics2D* physics = nullptr;
    std::vector<engine::Transform*> bodies;
    std::vector<engine::Vector2> velocities;
    float half = 0;
};

Scene BuildScene(int count, bool withMovers) {
    Scene s;
    engine::EngineOptions o;
    o.backend = engine::BackendKind::Null;
    o.randomSeed = 7;
    s.engine = std::make_unique<engine::Engine>(o);
    engine::LayerMask::ResetToDefaults();
    s.physics = &engine::Physics2D::Instance();
    s.physics->ConfigureGameLayers();
    const int layers[3] = {engine::LayerMask::NameToLayer("EventTrigger_ToAll"), engine::LayerMask::NameToLayer("TeamA"),
                           engine::LayerMask::NameToLayer("TeamB")};
    s.half = std::sqrt(float(count)) * kSpacing / 2;
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> pos(-s.half, s.half), angle(0, 6.2831853f), speed(1, 4);
    auto* field = engine::GameObject::CreateUI("Battlefield");
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::CreateUI("Circle", field->transform());
        go->set_layer(layers[i % 2 == 0 ? 0 : 1 + (i / 2) % 2]);
        go->rectTransform()->set_anchoredPosition({pos(rng), pos(rng)});
        go->AddComponent<engine::CircleCollider2D>(kRadius, true);
        float a = angle(rng), v = speed(rng);
        engine::Vector2 vel{std::cos(a) * v, std::sin(a) * v};
        if (withMovers) go->AddComponent<Wanderer>(vel, s.half);
        s.bodies.push_back(go->transform());
        s.velocities.push_back(vel);
    }
    s.engine->Frame();
    return s;
}

void Report(benchmark::State& state, const Scene& s, const char* label, int events) {
    const auto& stats = s.physics->lastStepStats();
    state.counters["contacts"] = stats.contacts;
    state.counters["candidatePairs"] = stats.candidatePairs;
    state.counters[label] = benchmark::Counter(double(events), benchmark::Counter::kAvgIterations);
}

// Whole engine frames: every circle moves in its Update, then the trigger step runs.
void BM_TriggerFrame(benchmark::State& state) {
    Scene s = BuildScene(int(state.range(0)), true);
    g_events = 0;
    for (auto _ : state) s.engine->Frame();
    Report(state, s, "handlerCalls/frame", g_events);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The trigger step alone, with the circles moved directly between steps.
void BM_TriggerStep(benchmark::State& state) {
    Scene s = BuildScene(int(state.range(0)), false);
    const float dt = 1.f / 60;
    int events = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < s.bodies.size(); ++i) {
            engine::Vector2 p = s.bodies[i]->anchoredPosition() + s.velocities[i] * dt;
            if (std::fabs(p.x) > s.half) s.velocities[i].x = -s.velocities[i].x;
            if (std::fabs(p.y) > s.half) s.velocities[i].y = -s.velocities[i].y;
            s.bodies[i]->set_anchoredPosition(p);
        }
        s.physics->Step();
        events += s.physics->lastStepStats().enters + s.physics->lastStepStats().exits;
    }
    Report(state, s, "enters+exits/frame", events);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the grid saves: testing every pair of the same circles once.
void BM_BruteForcePairs(benchmark::State& state) {
    const int n = int(state.range(0));
    const float half = std::sqrt(float(n)) * kSpacing / 2;
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> pos(-half, half);
    std::vector<engine::Vector2> c(static_cast<size_t>(n));
    for (auto& p : c) p = {pos(rng), pos(rng)};
    for (auto _ : state) {
        int pairs = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if ((c[size_t(i)] - c[size_t(j)]).sqrMagnitude() <= 4 * kRadius * kRadius) ++pairs;
        benchmark::DoNotOptimize(pairs);
    }
}

}  // namespace

BENCHMARK(BM_TriggerFrame)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStep)->Arg(500)->Arg(2000)->Arg(8000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BruteForcePairs)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
