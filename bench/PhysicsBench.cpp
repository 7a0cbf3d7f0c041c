// The trigger system under load: N moving circle triggers for 600 frames, at N = 500, 2,000 and
// 8,000, so the cost per frame can be compared as N grows.
//
// The circles wander on a field whose area grows with N (constant density, about four neighbours
// each), half on "EventTrigger_ToAll" and half on the team layers, so contacts start and end every
// frame. Each benchmark iteration is one engine frame (movers' Update, then the trigger step), so
// the time reported per iteration is the cost per frame. BM_TriggerStep times the step alone;
// BM_BruteForcePairs times the all-pairs test the grid replaces, for comparison.
//
// BM_PlainGrid is the reference for the step: a plain uniform grid written for this scene alone, which
// reads the same transforms and finds the same contacts, enters and exits (checked against the engine
// before it is timed). The summary line compares the engine's step with it at 2,000 and 8,000 circles
// (at most 1.5 times its cost) and the step at 8,000 with the step at 2,000 (at most 4.5 times).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchSummary.h"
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
    engine::Transform* field = nullptr;
    std::vector<engine::Transform*> bodies;
    std::vector<engine::CircleCollider2D*> colliders;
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
    const int layers[3] = {engine::LayerMask::NameToLayer("EventTrigger_ToAll"),
                           engine::LayerMask::NameToLayer("TeamA"), engine::LayerMask::NameToLayer("TeamB")};
    s.half = std::sqrt(float(count)) * kSpacing / 2;
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> pos(-s.half, s.half), angle(0, 6.2831853f), speed(1, 4);
    auto* field = engine::GameObject::CreateUI("Battlefield");
    s.field = field->transform();
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::CreateUI("Circle", field->transform());
        go->set_layer(layers[i % 2 == 0 ? 0 : 1 + (i / 2) % 2]);
        go->rectTransform()->set_anchoredPosition({pos(rng), pos(rng)});
        s.colliders.push_back(go->AddComponent<engine::CircleCollider2D>(kRadius, true));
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

// Moves every circle one frame's way, bouncing off the field's edges.
void Move(Scene& s) {
    const float dt = 1.f / 60;
    for (size_t i = 0; i < s.bodies.size(); ++i) {
        engine::Vector2 p = s.bodies[i]->anchoredPosition() + s.velocities[i] * dt;
        if (std::fabs(p.x) > s.half) s.velocities[i].x = -s.velocities[i].x;
        if (std::fabs(p.y) > s.half) s.velocities[i].y = -s.velocities[i].y;
        s.bodies[i]->set_anchoredPosition(p);
    }
}

// The trigger step alone, with the circles moved directly between steps.
void BM_TriggerStep(benchmark::State& state) {
    Scene s = BuildScene(int(state.range(0)), false);
    int events = 0;
    for (auto _ : state) {
        Move(s);
        s.physics->Step();
        events += s.physics->lastStepStats().enters + s.physics->lastStepStats().exits;
    }
    Report(state, s, "enters+exits/frame", events);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference step: a plain uniform grid over this scene's circles (every one a child of the field,
// one collider per object, all of one size), rebuilt at every step. Each circle is entered in the cell
// of its centre; cells are as wide as the largest circle, so a circle meets only circles of its own
// cell and of the eight around it. Contacts are kept as sorted pairs of circle indices, and the
// enters and exits are the differences from the previous step's pairs.
class PlainGrid {
  public:
    void Step(const Scene& s) {
        const size_t n = s.colliders.size();
        const engine::Matrix2D field = s.field->localToWorldMatrix();
        circles_.resize(n);
        engine::Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        float maxRadius = 0;
        for (size_t i = 0; i < n; ++i) {
            const engine::CircleCollider2D& c = *s.colliders[i];
            Circle& k = circles_[i];
            c.CircleIn(field * s.bodies[i]->localMatrix(), k.center, k.radius);
            k.layer = c.gameObject()->layer();
            k.trigger = c.isTrigger();
            lo = {std::min(lo.x, k.center.x), std::min(lo.y, k.center.y)};
            hi = {std::max(hi.x, k.center.x), std::max(hi.y, k.center.y)};
            maxRadius = std::max(maxRadius, k.radius);
        }
        const float cell = std::max(2 * maxRadius, 1e-3f);
        const int cols = int((hi.x - lo.x) / cell) + 1, rows = int((hi.y - lo.y) / cell) + 1;
        cellOf_.resize(n);
        start_.assign(size_t(cols) * size_t(rows) + 1, 0);
        for (size_t i = 0; i < n; ++i) {
            const Circle& k = circles_[i];
            cellOf_[i] = int((k.center.y - lo.y) / cell) * cols + int((k.center.x - lo.x) / cell);
            ++start_[size_t(cellOf_[i]) + 1];
        }
        for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        order_.resize(n);
        cursor_.assign(start_.begin(), start_.end() - 1);
        for (size_t i = 0; i < n; ++i) order_[size_t(cursor_[size_t(cellOf_[i])]++)] = int(i);

        found_.clear();
        const auto& matrix = s.physics->collisionMatrix();
        auto test = [&](int i, int j) {
            const Circle &a = circles_[size_t(i)], &b = circles_[size_t(j)];
            if (!a.trigger && !b.trigger) return;
            if (!matrix.Meets(a.layer, b.layer)) return;
            // Touching counts, measured in double as the engine does.
            const double dx = double(a.center.x) - b.center.x, dy = double(a.center.y) - b.center.y;
            const double r = double(a.radius) + b.radius;
            if (dx * dx + dy * dy > r * r) return;
            found_.push_back(i < j ? uint64_t(i) << 32 | uint32_t(j) : uint64_t(j) << 32 | uint32_t(i));
        };
        // Each pair once: a cell against itself, then against its right, upper-left, upper and upper-right
        // neighbours.
        for (int cy = 0; cy < rows; ++cy)
            for (int cx = 0; cx < cols; ++cx) {
                const int c = cy * cols + cx;
                for (int p = start_[size_t(c)]; p < start_[size_t(c) + 1]; ++p) {
                    const int i = order_[size_t(p)];
                    for (int q = p + 1; q < start_[size_t(c) + 1]; ++q) test(i, order_[size_t(q)]);
                    for (auto [dx, dy] :
                         {std::pair{1, 0}, std::pair{-1, 1}, std::pair{0, 1}, std::pair{1, 1}}) {
                        const int nx = cx + dx, ny = cy + dy;
                        if (nx < 0 || nx >= cols || ny >= rows) continue;
                        const int d = ny * cols + nx;
                        for (int q = start_[size_t(d)]; q < start_[size_t(d) + 1]; ++q)
                            test(i, order_[size_t(q)]);
                    }
                }
            }
        std::sort(found_.begin(), found_.end());

        enters = exits = 0;
        size_t a = 0, b = 0;
        while (a < contacts_.size() || b < found_.size()) {
            if (b == found_.size() || (a < contacts_.size() && contacts_[a] < found_[b])) {
                ++exits, ++a;
            } else if (a == contacts_.size() || found_[b] < contacts_[a]) {
                ++enters, ++b;
            } else {
                ++a, ++b;
            }
        }
        contacts_.swap(found_);
    }

    // Sorted pairs of circle indices in contact after the last step.
    const std::vector<uint64_t>& contacts() const { return contacts_; }
    int enters = 0, exits = 0;

  private:
    struct Circle {
        engine::Vector2 center;
        float radius = 0;
        int layer = 0;
        bool trigger = false;
    };
    std::vector<Circle> circles_;
    std::vector<int> cellOf_, start_, cursor_, order_;
    std::vector<uint64_t> found_, contacts_;
};

// The engine's contacts as sorted pairs of circle indices, as PlainGrid keeps them.
std::vector<uint64_t> EngineContacts(const Scene& s) {
    std::unordered_map<const engine::Collider2D*, uint32_t> index;
    for (size_t i = 0; i < s.colliders.size(); ++i) index[s.colliders[i]] = uint32_t(i);
    std::vector<uint64_t> out;
    std::vector<engine::Collider2D*> partners;
    for (size_t i = 0; i < s.colliders.size(); ++i) {
        partners.clear();
        s.physics->GetContacts(*s.colliders[i], partners);
        for (engine::Collider2D* p : partners)
            if (index.at(p) > i) out.push_back(uint64_t(i) << 32 | index.at(p));
    }
    std::sort(out.begin(), out.end());
    return out;
}

void BM_PlainGrid(benchmark::State& state) {
    Scene s = BuildScene(int(state.range(0)), false);
    PlainGrid grid;
    // Before timing: both step the same moves and must agree on every contact, enter and exit.
    grid.Step(s);
    for (int frame = 0; frame < 60; ++frame) {
        Move(s);
        s.physics->Step();
        grid.Step(s);
        const auto& stats = s.physics->lastStepStats();
        if (grid.contacts() != EngineContacts(s) || grid.enters != stats.enters ||
            grid.exits != stats.exits) {
            state.SkipWithError(
                ("the plain grid and the engine disagree at frame " + std::to_string(frame)).c_str());
            return;
        }
    }
    int events = 0;
    for (auto _ : state) {
        Move(s);
        grid.Step(s);
        events += grid.enters + grid.exits;
    }
    state.counters["contacts"] = double(grid.contacts().size());
    state.counters["enters+exits/frame"] =
        benchmark::Counter(double(events), benchmark::Counter::kAvgIterations);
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

BENCHMARK(BM_TriggerFrame)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStep)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Iterations(kFrames)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainGrid)
    ->Arg(2000)
    ->Arg(8000)
    ->Iterations(kFrames)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BruteForcePairs)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return benchsummary::Main(
        argc, argv,
        {{"trigger step growth (4x circles)", "BM_TriggerStep/8000", "BM_TriggerStep/2000", 4.5},
         {"plain grid growth (4x circles)", "BM_PlainGrid/8000", "BM_PlainGrid/2000", 4.5},
         {"step / plain grid at 2,000", "BM_TriggerStep/2000", "BM_PlainGrid/2000", 1.5},
         {"step / plain grid at 8,000", "BM_TriggerStep/8000", "BM_PlainGrid/8000", 1.5}});
}
