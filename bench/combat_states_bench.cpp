// One battle tick of the state system: 300 live units, each holding eight states of the three families a
// unit gains in play, through the game-wide battle tick that runs every unit's component ticks:
//   - three stack states: poison, bleed (timed stacks that deal damage) and resist (a counter; a barrier
//     would be spent by the first poison tick, and resist, spent by a control gain, comes after the
//     controls);
//   - three timed states: super armour, disarm and silence;
//   - two property states: one extra-attack definition given by two sources (one state per source).
// Every state is gained through its manager as a skill step gains it, with times long enough to outlast the
// run. The reference is the same 300 units ticking with no states, and the summary gives the ratio.
//
// The delta is the fixed step, so poison and bleed deal their damage on every 60th tick through the health
// road. The time is per tick; the counters are the state ticks per battle tick and the heap allocations per
// tick, counted over ticks without a damage tick ("allocs/tick") and over the damage ticks ("allocs/damage
// tick", the road's floating numbers and statistics).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "bench/BattleBench.h"
#include "bench/BenchSummary.h"
#include "combat/states/Data_State_Property.h"
#include "combat/states/StateHandler_OnlyCount_Kinds.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "combat/states/StateManager_OnlyTime.h"
#include "combat/states/StateManager_Property.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// The replaced global allocation functions below pair malloc with free; GCC cannot see that through the
// replacement and warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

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
using StackKind = Quor::Enum_State::OnlyCountType;
using TimedKind = Quor::Enum_State::OnlyTimeType;
using ChangeType = Quor::Data::ValueChanger::ChangeType;

constexpr int kUnits = 300;
constexpr float kHealth = 1e9f;
constexpr float kLongTime = 1e9f;  // seconds: no state ends during a run
// Per unit: poison and bleed (the resist counter has no tick), three timed states, two property states.
constexpr int kStateTicksPerUnit = 2 + 3 + 2;

constexpr StackKind kStacks[] = {StackKind::中毒, StackKind::出血, StackKind::抵御};
constexpr TimedKind kTimed[] = {TimedKind::霸体, TimedKind::缴械, TimedKind::沉默};

// The field: two giving units and 300 units on the other side, with or without their eight states.
struct Field {
    explicit Field(bool withStates) {
        givers[0] = bench.MakeUnit(ActorHelper::ActorTeam::TeamA, kHealth, {0, 0});
        givers[1] = bench.MakeUnit(ActorHelper::ActorTeam::TeamA, kHealth, {0, 0});
        attack.m_propertyType = Quor::Data::PropertyHelper::PropertyType::额外攻击力;
        attack.m_accmulationType = Quor::Data::PropertyHelper::AccumulationType::始终相加;
        buffStep.m_stateProperty = Quor::StateHandler_Base::StateProperty::增益;
        buffStep.m_maxCount = 5;
        for (int i = 0; i < kUnits; ++i) {
            benchbattle::BenchUnit* unit = bench.MakeUnit(ActorHelper::ActorTeam::TeamB, kHealth, {0, 0});
            if (withStates) Give(*unit, 1 + i % 5);
            units.push_back(unit);
        }
    }

    void Give(benchbattle::BenchUnit& unit, int count) {
        ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        auto& timed = *Quor::StateManager_OnlyTime::Of(unit);
        for (TimedKind kind : kTimed) timed.Add(givers[0], info, kind, ChangeType::Set, kLongTime);
        auto& stacks = *Quor::StateManager_OnlyCount::Of(unit);
        for (StackKind kind : kStacks) {
            stacks.Add(givers[0], info, kind, ChangeType::Plus, count);
            Quor::StateHandler_OnlyCount_Timed* stack = nullptr;
            if (stacks.TryGetHandler(kind, stack) && stack != nullptr) stack->set_DuringTimer(kLongTime);
        }
        auto& properties = *Quor::StateManager_Property::Of(unit);
        for (benchbattle::BenchUnit* giver : givers)
            properties.Add(giver, buffStep, attack, info, kLongTime, count, 10);
    }

    // Whether every unit still holds its eight states (a refused gain or an early end would make the
    // bench measure fewer).
    bool AllHeld() const {
        for (benchbattle::BenchUnit* unit : units) {
            const auto& stacks = *Quor::StateManager_OnlyCount::Of(*unit);
            for (StackKind kind : kStacks) {
                Quor::StateHandler_OnlyCount* handler = nullptr;
                if (!stacks.TryGetHandler(kind, handler) || handler == nullptr || !handler->Active())
                    return false;
            }
            const auto& timed = *Quor::StateManager_OnlyTime::Of(*unit);
            for (TimedKind kind : kTimed)
                if (!(timed.GetTime(kind) > 0)) return false;
            const auto& properties = *Quor::StateManager_Property::Of(*unit);
            for (benchbattle::BenchUnit* giver : givers) {
                const Quor::StateHandler_Property* handler = properties.Find(giver, attack);
                if (handler == nullptr || !handler->Active()) return false;
            }
        }
        return true;
    }

    benchbattle::BenchBattle bench;
    benchbattle::BenchUnit* givers[2] = {};
    Quor::Data_State_Property attack;
    Quor::StateHandler_Property::StepRules buffStep;
    std::vector<benchbattle::BenchUnit*> units;
};

void RunTicks(benchmark::State& state, bool withStates) {
    Field field(withStates);
    if (withStates && !field.AllHeld()) {
        state.SkipWithError("a unit did not gain all eight states");
        return;
    }
    field.bench.game->Frame();  // the fixed step as the frame's delta
    // Damage ticks once first, so the road's memories and statistics exist before counting.
    for (int i = 0; i < 61; ++i) Quor::GameManager::EventHandler()._onTick_update_battle.Invoke();

    long quietAllocations = 0, quietTicks = 0, damageAllocations = 0, damageTicks = 0;
    long tick = 0;
    for (auto _ : state) {
        // Poison takes 0.1 % of the maximum a second per stack: refill every 10 s of game time.
        if (++tick % 600 == 0) {
            state.PauseTiming();
            for (benchbattle::BenchUnit* unit : field.units) unit->set_CurrentHealth(kHealth);
            state.ResumeTiming();
        }
        const float healthBefore = field.units.front()->CurrentHealth();
        const long before = g_allocations.load(std::memory_order_relaxed);
        Quor::GameManager::EventHandler()._onTick_update_battle.Invoke();
        const long made = g_allocations.load(std::memory_order_relaxed) - before;
        if (field.units.front()->CurrentHealth() != healthBefore) {
            damageAllocations += made;
            ++damageTicks;
        } else {
            quietAllocations += made;
            ++quietTicks;
        }
    }
    if (withStates && !field.AllHeld()) {
        state.SkipWithError("a state ended during the run");
        return;
    }
    const int stateTicks = withStates ? kUnits * kStateTicksPerUnit : 0;
    state.counters["state ticks"] = stateTicks;
    state.counters["damage ticks"] = static_cast<double>(damageTicks);
    state.counters["allocs/tick"] = quietTicks > 0 ? static_cast<double>(quietAllocations) / quietTicks : 0;
    state.counters["allocs/damage tick"] =
        damageTicks > 0 ? static_cast<double>(damageAllocations) / damageTicks : 0;
    state.SetItemsProcessed(state.iterations() * stateTicks);
}

void BM_StateTick(benchmark::State& state) {
    RunTicks(state, true);
}
void BM_NoStateTick(benchmark::State& state) {
    RunTicks(state, false);
}

BENCHMARK(BM_StateTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoStateTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsummary::Main(argc, argv,
                              {{"eight states vs no states", "BM_StateTick", "BM_NoStateTick", 4.0}});
}
