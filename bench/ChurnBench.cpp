// Object churn in a battle: 300 wandering unit bodies, and every frame N generated trigger objects
// (effects, hit areas, floating numbers) made under the battlefield, each living 2 to 6 frames before it
// destroys itself, so about 5 N of them are alive at any time and N are created and N freed per frame.
//
// Each benchmark iteration is one engine frame (the spawner's and every behaviour's Update, the trigger
// step, the end-of-frame free), so the time per iteration is the cost of a frame. Making and freeing an
// object should cost the same however many others exist: the summary line compares the frame at 1,000
// objects per frame with the frame at 250 (4 times the work), which should cost at most 4.5 times as much.
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "bench/BenchSummary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerHandler2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace {

constexpr int kUnits = 300;
constexpr float kHalf = 20;  // the battlefield spans [-kHalf, kHalf] on both axes
constexpr int kWarmupFrames = 12;

int g_calls = 0;

// A unit body walking in a straight line and bouncing off the field's edges.
class Unit : public engine::Component, public engine::ITriggerHandler2D {
  public:
    explicit Unit(engine::Vector2 velocity) : velocity_(velocity) {}
    void Update() override {
        auto* t = transform();
        engine::Vector2 p = t->anchoredPosition() + velocity_ * engine::Time::deltaTime();
        if (std::fabs(p.x) > kHalf) velocity_.x = -velocity_.x;
        if (std::fabs(p.y) > kHalf) velocity_.y = -velocity_.y;
        t->set_anchoredPosition(p);
    }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++g_calls; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++g_calls; }

  private:
    engine::Vector2 velocity_;
};

// A generated object that removes itself after a few frames.
class Lifetime : public engine::Component, public engine::ITriggerHandler2D {
  public:
    explicit Lifetime(int frames) : frames_(frames) {}
    void Update() override {
        if (--frames_ <= 0) engine::GameObject::Destroy(gameObject());
    }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++g_calls; }

  private:
    int frames_;
};

// Makes `perFrame` generated trigger objects at random places every frame.
class Spawner : public engine::Component {
  public:
    Spawner(engine::Transform* holder, int perFrame, int layer)
        : holder_(holder), perFrame_(perFrame), layer_(layer) {}
    void Update() override {
        for (int i = 0; i < perFrame_; ++i) {
            auto* go = engine::GameObject::CreateUI("Generated", holder_);
            go->set_layer(layer_);
            go->rectTransform()->set_anchoredPosition({pos_(rng_), pos_(rng_)});
            go->AddComponent<engine::CircleCollider2D>(0.5f, true);
            go->AddComponent<Lifetime>(life_(rng_));
        }
    }

  private:
    engine::Transform* holder_;
    int perFrame_;
    int layer_;
    std::mt19937 rng_{11};
    std::uniform_real_distribution<float> pos_{-kHalf, kHalf};
    std::uniform_int_distribution<int> life_{2, 6};
};

void BM_Churn(benchmark::State& state) {
    const int perFrame = int(state.range(0));
    engine::EngineOptions o;
    o.backend = engine::BackendKind::Null;
    o.randomSeed = 7;
    engine::Engine e(o);
    engine::LayerMask::ResetToDefaults();
    engine::Physics2D& physics = engine::Physics2D::Instance();
    physics.ConfigureGameLayers();
    const int teamA = engine::LayerMask::NameToLayer("TeamA"),
              teamB = engine::LayerMask::NameToLayer("TeamB");

    auto* field = engine::GameObject::CreateUI("Battlefield");
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> pos(-kHalf, kHalf), angle(0, 6.2831853f), speed(1, 4);
    for (int i = 0; i < kUnits; ++i) {
        auto* go = engine::GameObject::CreateUI("Unit", field->transform());
        go->set_layer(i % 2 ? teamA : teamB);
        go->rectTransform()->set_anchoredPosition({pos(rng), pos(rng)});
        go->AddComponent<engine::CircleCollider2D>(0.5f, false);
        float a = angle(rng), v = speed(rng);
        go->AddComponent<Unit>(engine::Vector2{std::cos(a) * v, std::sin(a) * v});
    }
    auto* holder = engine::GameObject::CreateUI("Generated", field->transform());
    engine::GameObject::Create("Spawner")->AddComponent<Spawner>(
        holder->transform(), perFrame, engine::LayerMask::NameToLayer("Generater_ToAll"));
    for (int i = 0; i < kWarmupFrames; ++i) e.Frame();

    g_calls = 0;
    for (auto _ : state) e.Frame();
    state.counters["alive"] = holder->childCount();
    state.counters["behaviours"] = double(e.world().behaviourCount());
    state.counters["contacts"] = physics.contactCount();
    state.counters["handlerCalls/frame"] =
        benchmark::Counter(double(g_calls), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * perFrame);
}

}  // namespace

BENCHMARK(BM_Churn)->Arg(250)->Arg(500)->Arg(1000)->Iterations(300)->Repetitions(5)->Unit(
    benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchsummary::Main(argc, argv,
                              {{"churn growth (4x the objects)", "BM_Churn/1000", "BM_Churn/250", 4.5}});
}
