// One battle frame of the health roads: 300 live units, each taking 10 hits from one source per frame,
// every hit passing its gates, both units' value changes (each with a listener queueing a change),
// defence, the health setter, statistics, memories and the execute events (each with a listener), then the
// frame itself with its 300 unit ticks. No rendering: the null backend. The time is per frame; the
// counter `roads` is the hits per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "bench/BattleBench.h"
#include "data/rules/ValueChanger.h"
#include "foundation/tools/Listener.h"

namespace {

using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::ExecuteInfo;

constexpr int kUnits = 300;
constexpr int kHitsPerUnit = 10;
constexpr float kHealth = 1e9f;  // never killed within a run

// A listener of the kind states and armour add: one queued change per value change, a count per event.
void Listen(Controller_Base& unit, int& executes) {
    auto& hub = *unit.m_actorHandler_event;
    hub._onEvent_valueChange.AddListener_NonPersistent(
        Quor::Tools::Listener<ExecuteInfo::InvokeParams_ValueChange>::Callable(
            [](const ExecuteInfo::InvokeParams_ValueChange&) {
                Quor::Data::ValueChanger::Enqueue(Quor::Data::ValueChanger::ChangeType::Plus,
                                                  Quor::Data::ValueChanger::ValueItem(1, {}));
            }));
    hub._onEvent_execute.AddListener_NonPersistent(
        Quor::Tools::Listener<ExecuteInfo::InvokeParams_Execute>::Callable(
            [&executes](const ExecuteInfo::InvokeParams_Execute&) { ++executes; }));
}

void BM_ActorRoadsFrame(benchmark::State& state) {
    benchbattle::BenchBattle bench;
    int executes = 0;
    auto make = [&](ActorHelper::ActorTeam team) {
        auto* unit = bench.MakeUnit(team, kHealth, {0, 0});
        Listen(*unit, executes);
        return unit;
    };
    benchbattle::BenchUnit* source = make(ActorHelper::ActorTeam::TeamA);
    std::vector<benchbattle::BenchUnit*> targets;
    for (int i = 0; i < kUnits; ++i) targets.push_back(make(ActorHelper::ActorTeam::TeamB));

    for (auto _ : state) {
        for (benchbattle::BenchUnit* target : targets) {
            for (int hit = 0; hit < kHitsPerUnit; ++hit) {
                ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
                float damage = 30;
                target->ToDamage_Health(ExecuteInfo::AtkRecInfo(1 | 4 | 8 | 32, source), info, damage);
                benchmark::DoNotOptimize(damage);
            }
        }
        bench.game->Frame();
    }
    state.counters["roads"] = kUnits * kHitsPerUnit;
    state.counters["events/frame"] =
        benchmark::Counter(static_cast<double>(executes), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kUnits * kHitsPerUnit);
}

BENCHMARK(BM_ActorRoadsFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
