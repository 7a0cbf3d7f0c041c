// One engine frame with 5,000 objects in the tree: update and render on the headless backend.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// Moves its object on every frame, so the timed frames work on positions that keep changing rather
// than on a still tree.
class Drift : public engine::Component {
  public:
    void Update() override {
        auto p = transform()->localPosition();
        p.x += 10 * engine::Time::deltaTime();
        // Wraps to the left edge, dropping any overshoot: at 10 units per second the 1000-unit
        // span takes 100 seconds.
        if (p.x > 500) p.x = -500;
        transform()->set_localPosition(p);
    }
};

// Builds 100 groups of 50 objects (a two-level tree), each drawing a small sprite.
void BuildTree(int objects) {
    // A half-height of 1200 on the 540 by 1200 window shows x within 540 of the centre, so
    // drifting items stay in view up to their wrap at 500.
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 1200;
    engine::PixelBuffer img(16, 16, engine::Color{0.9f, 0.4f, 0.2f, 1}.ToRGBA32());
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(std::move(img), "dot"));
    const int perGroup = 50;
    // Whole groups only: 5000 gives 100 rows, at y from -1000 to 980, while a remainder below 50
    // is dropped.
    for (int g = 0; g < objects / perGroup; ++g) {
        auto* group = engine::GameObject::Create("Group");
        group->transform()->set_localPosition({0, -1000.f + g * 20.f});
        for (int i = 0; i < perGroup; ++i) {
            auto* o = engine::GameObject::Create("Item", group->transform());
            o->transform()->set_localPosition({-500.f + i * 20.f, 0});
            auto* sr = o->AddComponent<engine::SpriteRenderer>();
            // One sprite and its texture are shared by all the items.
            sr->sprite = sprite;
            sr->size = {12, 12};
            o->AddComponent<Drift>();
        }
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::EngineOptions o;
    o.backend = state.range(1) ? engine::BackendKind::Headless : engine::BackendKind::Null;
    o.window = {540, 1200, "bench"};
    engine::Engine e(o);
    BuildTree(static_cast<int>(state.range(0)));
    // Runs one untimed frame first, keeping first-frame work out of the measurement.
    e.Frame();
    for (auto _ : state) e.Frame();
    // Counts the requested items, leaving out group objects and the camera.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Args: object count, backend (0 null: update only; 1 headless: update and software render).
BENCHMARK(BM_EngineFrame)->Args({5000, 0})->Args({5000, 1})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
