// One battle tick with 1,000 live generated objects among 300 units: every object ticks on its owner's
// generater tick (life, activation, its contact timers) and the engine's trigger step finds which units
// each object touches. The objects stand still in contact mode, each on an area with a few units in it,
// and run an empty execute list on every unit they touch every half second, so the tick measures the
// objects' own machinery and the contact checks. The reference is the same tick of the same 300 units
// with no objects; the summary gives the ratio.
//
// A tick is the game-wide battle tick followed by the trigger step (Physics2D::Step), as one frame runs
// them. The counters are the contacts the step keeps and the live objects after the run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/body/PhysicsHelper.h"
#include "bench/BattleBench.h"
#include "bench/BenchSummary.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/BundlePool.h"

namespace {

using Quor::ActorHelper;
using Quor::GeneraterHandler_Custom;

constexpr int kUnits = 300;
constexpr int kObjects = 1000;
constexpr float kField = 60;  // units and objects stand in a square of this side around the centre
constexpr float kForever = 1e9f;

// A spread of points over the field: the golden-ratio lattice, the same every run.
engine::Vector2 Spread(int index, int count) {
    const float x = static_cast<float>(index) / static_cast<float>(count);
    const float y = static_cast<float>(index) * 0.618034f;
    return {(x - 0.5f) * kField, (y - static_cast<float>(static_cast<int>(y)) - 0.5f) * kField};
}

struct Field {
    explicit Field(int objects) {
        Quor::PhysicsHelper::EnsureGameLayers();
        Quor::Tools::BundlePool::SetInstantiator([](const std::string& location) {
            engine::GameObject* object = engine::GameObject::CreateUI(location);
            object->AddComponent<engine::CircleCollider2D>(0.5f, true);
            object->AddComponent<GeneraterHandler_Custom>();
            return object;
        });
        owner = Bodied(ActorHelper::ActorTeam::TeamA, {0, 0});
        for (int i = 0; i < kUnits; ++i)
            units.push_back(Bodied(ActorHelper::ActorTeam::TeamB, Spread(i, kUnits)));

        data = std::make_shared<Quor::Data_Generater>();
        data->m_name = "bench_orb";
        data->m_generaterSize = {4, 4};
        data->m_contactExecute = true;
        data->m_targetLayer = Quor::PhysicsHelper::ColliderLayer::ToEnemy;
        Quor::ExecuteInfo::Info info(Quor::ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        for (int i = 0; i < objects; ++i) {
            GeneraterHandler_Custom::CustomInfo p(2, kForever, kForever, 1, 0, 0, 0.5f);
            p.m_position = Spread(i * 7 + 3, objects * 7);
            p.m_direct = engine::Vector2(0, 0);
            made.push_back(GeneraterHandler_Custom::Create(*owner, data, p, info));
        }
        // One frame shows the objects and lets the trigger step find their first contacts; the view test
        // is then switched off, so the bench's ticks (which raise no late tick) measure contacts only.
        bench.game->Frame();
        for (GeneraterHandler_Custom* object : made) {
            object->set_CullCheck(false);
            object->OnEvent_Show();
        }
        Tick();
    }
    ~Field() { Quor::Tools::BundlePool::SetInstantiator({}); }

    benchbattle::BenchUnit* Bodied(ActorHelper::ActorTeam team, engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::CreateUI("unit");
        auto* unit = object->AddComponent<benchbattle::BenchUnit>(team, 1e9f);
        engine::GameObject* body = engine::GameObject::CreateUI("Body", object->transform());
        body->AddComponent<engine::CircleCollider2D>(0.5f, true);
        unit->m_actorBody = body->AddComponent<Quor::ActorBody>();
        unit->EnsureCreated();
        unit->Active(at);
        unit->m_actorBody->set_Radius(0.5f);
        return unit;
    }

    void Tick() {
        Quor::GameManager::EventHandler()._onTick_update_battle.Invoke();
        engine::Physics2D::Instance().Step();
    }

    int Live() const {
        int live = 0;
        for (const GeneraterHandler_Custom* object : made) live += object->Live() ? 1 : 0;
        return live;
    }

    benchbattle::BenchBattle bench;
    benchbattle::BenchUnit* owner = nullptr;
    std::vector<benchbattle::BenchUnit*> units;
    std::shared_ptr<Quor::Data_Generater> data;
    std::vector<GeneraterHandler_Custom*> made;
};

void RunTicks(benchmark::State& state, int objects) {
    Field field(objects);
    if (field.Live() != objects) {
        state.SkipWithError("not every object was made");
        return;
    }
    for (auto _ : state) field.Tick();
    state.counters["contacts"] = engine::Physics2D::Instance().contactCount();
    state.counters["live objects"] = field.Live();
    if (field.Live() != objects) state.SkipWithError("an object ended during the run");
}

void BM_GeneratedTick(benchmark::State& state) {
    RunTicks(state, kObjects);
}
void BM_UnitsOnlyTick(benchmark::State& state) {
    RunTicks(state, 0);
}

// Churn among live objects: with `objects` live, one object of the owner is recycled and a new one made in
// its place each iteration (the owner's holder, the battle's list and the owner's generater tick each lose
// and gain one entry). The cost of one swap should not grow with the number of live objects.
void RunChurn(benchmark::State& state, int objects) {
    Field field(objects);
    if (field.Live() != objects) {
        state.SkipWithError("not every object was made");
        return;
    }
    Quor::ExecuteInfo::Info info(Quor::ExecuteInfo::Info::ExecuteType::FromCommonSkill);
    std::size_t next = 0;
    for (auto _ : state) {
        GeneraterHandler_Custom*& slot = field.made[next];
        const engine::Vector2 at = slot->Position();
        slot->OnRecycle();
        GeneraterHandler_Custom::CustomInfo p(2, kForever, kForever, 1, 0, 0, 0.5f);
        p.m_position = at;
        p.m_direct = engine::Vector2(0, 0);
        slot = GeneraterHandler_Custom::Create(*field.owner, field.data, p, info);
        next = (next + 1) % field.made.size();
    }
    if (field.Live() != objects) state.SkipWithError("the churn lost an object");
}

void BM_GeneratedChurn(benchmark::State& state) {
    RunChurn(state, static_cast<int>(state.range(0)));
}

BENCHMARK(BM_GeneratedTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitsOnlyTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GeneratedChurn)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsummary::Main(argc, argv,
                              {{"1000 objects vs units only", "BM_GeneratedTick", "BM_UnitsOnlyTick", 20.0}});
}
