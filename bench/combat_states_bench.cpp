// One battle tick of the state system: 300 live units, each holding all seven stack kinds at once (the
// table holds one handler per kind: three counters, lifesteal, thorns, poison and bleed, so four timed
// kinds tick per unit), through the game-wide battle tick that runs every unit's component ticks. The
// delta is the fixed step, so poison and bleed deal their damage on every 60th tick through the health
// road. The time is per tick; the counters are the state ticks per battle tick and the heap allocations
// per tick, counted over ticks without a damage tick ("allocs/tick") and over the damage ticks
// ("allocs/damage tick", the road's floating numbers and statistics).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "bench/BattleBench.h"
#include "combat/states/StateHandler_OnlyCount_Kinds.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Quor::ActorHelper;
using Quor::ExecuteInfo;
using Kind = Quor::Enum_State::OnlyCountType;

constexpr int kUnits = 300;
constexpr float kHealth = 1e9f;

void BM_StateTick(benchmark::State& state) {
    benchbattle::BenchBattle bench;
    benchbattle::BenchUnit* source = bench.MakeUnit(ActorHelper::ActorTeam::TeamA, kHealth, {0, 0});
    std::vector<benchbattle::BenchUnit*> units;
    for (int i = 0; i < kUnits; ++i) {
        benchbattle::BenchUnit* unit = bench.MakeUnit(ActorHelper::ActorTeam::TeamB, kHealth, {0, 0});
        auto& stacks = *Quor::StateManager_OnlyCount::Of(*unit);
        // Poison and bleed first: a purify stack would refuse them.
        for (Kind kind :
             {Kind::中毒, Kind::出血, Kind::屏障, Kind::净化, Kind::抵御, Kind::吸血, Kind::反伤}) {
            ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
            stacks.Add(source, info, kind, Quor::Data::ValueChanger::ChangeType::Plus, 1 + i % 5);
            Quor::StateHandler_OnlyCount_Timed* timed = nullptr;
            if (stacks.TryGetHandler(kind, timed) && timed != nullptr) timed->set_DuringTimer(1e9f);
        }
        units.push_back(unit);
    }
    bench.game->Frame();  // the fixed step as the frame's delta
    // Damage ticks once first, so the road's memories and statistics exist before counting.
    for (int i = 0; i < 61; ++i) Quor::GameManager::EventHandler()._onTick_update_battle.Invoke();

    long quietAllocations = 0, quietTicks = 0, damageAllocations = 0, damageTicks = 0;
    long tick = 0;
    for (auto _ : state) {
        // Poison takes 0.1 % of the maximum a second per stack: refill every 10 s of game time.
        if (++tick % 600 == 0) {
            state.PauseTiming();
            for (benchbattle::BenchUnit* unit : units) unit->set_CurrentHealth(kHealth);
            state.ResumeTiming();
        }
        const float healthBefore = units.front()->CurrentHealth();
        const long before = g_allocations.load(std::memory_order_relaxed);
        Quor::GameManager::EventHandler()._onTick_update_battle.Invoke();
        const long made = g_allocations.load(std::memory_order_relaxed) - before;
        if (units.front()->CurrentHealth() != healthBefore) {
            damageAllocations += made;
            ++damageTicks;
        } else {
            quietAllocations += made;
            ++quietTicks;
        }
    }
    state.counters["state ticks"] = kUnits * 4;
    state.counters["damage ticks"] = static_cast<double>(damageTicks);
    state.counters["allocs/tick"] = quietTicks > 0 ? static_cast<double>(quietAllocations) / quietTicks : 0;
    state.counters["allocs/damage tick"] =
        damageTicks > 0 ? static_cast<double>(damageAllocations) / damageTicks : 0;
    state.SetItemsProcessed(state.iterations() * kUnits * 4);
}

BENCHMARK(BM_StateTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
