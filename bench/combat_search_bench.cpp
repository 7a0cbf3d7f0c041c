// Target search on a full field: 300 live units (a source on the player's side, 59 friends and 240 foes at
// random places with random health), listed by the stand-ins as the game lists them until the battle layer
// lands; the combat layer's own ActorToCombat. Per call: the nearest foe (a single-target search at any
// distance), and the five foes with the least health (a multi-target search of the whole field cut by rule
// 生命值最小 to 5). The reference is a plain loop over the same 300 pointers that finds the nearest edge
// distance. No rendering: the null backend. The summary compares each search with the reference.
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "actor/unit/Controller_Base.h"
#include "bench/BattleBench.h"
#include "bench/BenchSummary.h"
#include "combat/search/Data_Search_Target.h"
#include "combat/search/Data_Search_Targets.h"
#include "engine/core/Random.h"
#include "foundation/tools/TempList.h"

namespace {

using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::ExecuteInfo;

constexpr int kUnits = 300;
constexpr int kFriends = 59;  // besides the source

// The field on the shared bench battle, and the two searches.
struct Field {
    Field() {
        engine::Random::InitState(7);
        auto make = [this](ActorHelper::ActorTeam team) {
            auto* unit = bench.MakeUnit(team, 1000, engine::Random::insideUnitCircle() * 100.0f);
            unit->set_CurrentHealth(engine::Random::Range(1.0f, 1000.0f));
            return unit;
        };
        source = make(ActorHelper::ActorTeam::TeamA);
        for (int i = 1; i < kUnits; ++i) {
            make(i <= kFriends ? ActorHelper::ActorTeam::TeamA : ActorHelper::ActorTeam::TeamB);
        }
        nearest.m_faction = ActorHelper::ActorFaction::敌方阵营;
        nearest.m_commonValue_distance.m_valueType = Quor::Tools::ValueHelper::ValueType::指定数值;
        nearest.m_commonValue_distance.m_customValue = 0;
        weakest.m_searchWay = Quor::Data_Search_Targets::SearchWay::全场检索;
        weakest.m_faction = ActorHelper::ActorFaction::敌方阵营;
        weakest.m_limitRandom = false;
        weakest.m_limitRule = Quor::SearchRules::生命值最小;
        weakest.m_commonValue_searchCountLimit.m_valueType = Quor::Tools::ValueHelper::ValueType::指定数值;
        weakest.m_commonValue_searchCountLimit.m_customValue = 5;
    }

    benchbattle::BenchBattle bench;
    benchbattle::BenchUnit* source = nullptr;
    Quor::Data_Search_Target nearest;
    Quor::Data_Search_Targets weakest;
    ExecuteInfo::Info info{ExecuteInfo::Info::ExecuteType::FromCommonSkill};
};

void BM_NearestFoe(benchmark::State& state) {
    Field field;
    for (auto _ : state) {
        Controller_Base* found = field.nearest.Search(*field.source, nullptr, field.info);
        benchmark::DoNotOptimize(found);
    }
}

void BM_FiveWeakestFoes(benchmark::State& state) {
    Field field;
    for (auto _ : state) {
        auto list = Quor::Tools::TempList<Controller_Base*>::Get();
        field.weakest.Search(*field.source, field.info, list);
        benchmark::DoNotOptimize(list->data());
        Quor::Tools::TempList<Controller_Base*>::Recycle(std::move(list));
    }
}

// The reference: the nearest edge distance over the same pointers, nothing else.
void BM_PlainNearestLoop(benchmark::State& state) {
    Field field;
    const std::vector<Controller_Base*>& units = field.bench.combatBattle.AllActors();
    for (auto _ : state) {
        const engine::Vector2 from = field.source->Position();
        const float fromRadius = field.source->BodyRadius();
        float best = std::numeric_limits<float>::max();
        for (Controller_Base* unit : units) {
            if (unit == field.source) continue;
            const engine::Vector2 to = unit->Position();
            const float d = std::hypot(from.x - to.x, from.y - to.y) - (fromRadius + unit->BodyRadius());
            if (d < best) best = d;
        }
        benchmark::DoNotOptimize(best);
    }
}

BENCHMARK(BM_NearestFoe)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FiveWeakestFoes)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_PlainNearestLoop)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsummary::Main(
        argc, argv,
        {{"nearest foe vs plain loop", "BM_NearestFoe", "BM_PlainNearestLoop", 2.0},
         {"five weakest vs plain loop", "BM_FiveWeakestFoes", "BM_PlainNearestLoop", 8.0}});
}
