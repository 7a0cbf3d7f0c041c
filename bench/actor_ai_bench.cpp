// One battle tick of 300 AI units thinking and moving: each monster runs its state machine through a
// two-item combo (pick, search, approach, chant, cast, and again), walking to one of ten target units in
// the middle. Every cast puts the caster back on its place of the outer ring, so the field keeps a mix of
// units walking, chanting and picking. The combat layer answers the machine's questions about combos and
// skills with fixed facts (a usable combo, a ready skill, the unit's own target), so the time is the
// machine's and the walk's, not the search's or the execute lists'. The reference is the same field with
// no machine running (the units tick their other components), and the summary gives the ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "actor/components/ActorHandler_FSM.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/ActorHandler_Skill.h"
#include "bench/BattleBench.h"
#include "bench/BenchSummary.h"
#include "data/records/SoDataBase.h"
#include "engine/core/Object.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"

namespace {

using Quor::ActorHelper;
using Quor::Controller_Base;
using Handler = Quor::ActorHandler_Skill::Handler;

constexpr int kUnits = 300;
constexpr int kTargets = 10;
constexpr float kRing = 4;  // the monsters' ring; the targets stand within 1 of the centre
constexpr float kHealth = 1e9f;

class BenchSkill : public Quor::Data::SoDataBase {};

class BenchHandler : public Handler {
  public:
    explicit BenchHandler(std::int64_t id) : m_id(id) {}
    std::int64_t SkillId() const override { return m_id; }
    const Quor::Data::SoDataBase* SkillData() const override { return &m_data; }
    Quor::SkillHandler_Base* AsSkillHandler() override { return nullptr; }
    void OnTick() override {}

  private:
    std::int64_t m_id;
    BenchSkill m_data;
};

class BenchCombo : public engine::DataObject {};

// The combat layer's own seam, with fixed facts for the machine's combos and skills.
class AiCombat final : public Quor::ActorToCombatImpl {
  public:
    bool SkillComboSuccess(Controller_Base&, const engine::DataObject&) override { return true; }
    int SkillComboPriority(const engine::DataObject&) override { return 1; }
    std::vector<ComboItemFacts> SkillComboItems(const engine::DataObject&) override {
        return {{1, 0.1f}, {2, 0.2f}};
    }
    bool SkillAutoCheck(Handler&) override { return true; }
    void RecycleSkillCombo(const std::shared_ptr<engine::DataObject>&) override {}
    float SkillRange(const Quor::Data::SoDataBase&) override { return 0.5f; }
    bool FirstTargetIsOwner(const Quor::Data::SoDataBase&) override { return false; }
    Controller_Base* SearchFirstTarget(Controller_Base& owner, const Quor::Data::SoDataBase&, bool) override {
        auto found = targetOf.find(&owner);
        return found != targetOf.end() ? found->second : nullptr;
    }
    SkillCastFacts SkillCast(Handler&) override { return {1, 0.3f, 0, 0, 0, nullptr}; }
    void Set_SkillCDTimer(Handler&, float) override {}
    bool SpendSkillUse(Handler&) override { return false; }
    void CreateChantParticle(Controller_Base&, Controller_Base*, Quor::ExecuteInfo::Info&, float) override {}
    void ExecuteAuto(Controller_Base& source, Controller_Base*, Quor::ExecuteInfo::Info&) override {
        ++casts;
        auto home = homes.find(&source);
        if (home != homes.end()) source.m_actorHandler_motion->传送(home->second);
    }

    std::vector<Controller_Base*> targets;
    std::unordered_map<const Controller_Base*, Controller_Base*> targetOf;
    std::unordered_map<const Controller_Base*, engine::Vector2> homes;
    long casts = 0;
};

// The field: ten targets in the middle and 300 monsters on the ring, their machines running or not.
struct Field {
    explicit Field(bool thinking) {
        for (int i = 0; i < kTargets; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / kTargets;
            combat.targets.push_back(
                bench.MakeUnit(ActorHelper::ActorTeam::TeamA, kHealth, {std::cos(angle), std::sin(angle)}));
        }
        for (int i = 0; i < kUnits; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / kUnits;
            const engine::Vector2 home{kRing * std::cos(angle), kRing * std::sin(angle)};
            benchbattle::BenchUnit* unit = bench.MakeUnit(ActorHelper::ActorTeam::TeamB, kHealth, home);
            combat.homes[unit] = home;
            combat.targetOf[unit] = combat.targets[static_cast<std::size_t>(i % kTargets)];
            Quor::ActorHandler_Skill& skills = *unit->m_actorHandler_skill;
            skills.m_dict_skillHandler.push_back(std::make_unique<BenchHandler>(1));
            skills.m_dict_skillHandler.push_back(std::make_unique<BenchHandler>(2));
            skills.m_queue_skillCombo.push_back(std::make_shared<BenchCombo>());
            if (thinking) unit->m_actorHandler_fsm->Active();
            units.push_back(unit);
        }
    }
    // The engine goes while the machine's facts are still installed: the units leave play through them.
    ~Field() { bench.game.reset(); }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    benchbattle::BenchBattle bench;
    AiCombat combat;
    Quor::ScopedSeam<Quor::ActorToCombat> seam{&combat};
    std::vector<benchbattle::BenchUnit*> units;
};

void RunTicks(benchmark::State& state, bool thinking) {
    Field field(thinking);
    field.bench.game->Frame();  // the fixed step as the frame's delta
    // A few seconds first, so the units are spread over every part of their cycle.
    for (int i = 0; i < 600; ++i) Quor::GameManager::EventHandler()._onTick_update_battle.Invoke();
    const long castsBefore = field.combat.casts;
    for (auto _ : state) Quor::GameManager::EventHandler()._onTick_update_battle.Invoke();
    if (thinking && field.combat.casts == castsBefore && state.iterations() > 600) {
        state.SkipWithError("no unit cast during the run");
        return;
    }
    state.counters["casts/tick"] = benchmark::Counter(static_cast<double>(field.combat.casts - castsBefore) /
                                                      static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kUnits);
}

void BM_AiTick(benchmark::State& state) {
    RunTicks(state, true);
}
void BM_NoAiTick(benchmark::State& state) {
    RunTicks(state, false);
}

BENCHMARK(BM_AiTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NoAiTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return benchsummary::Main(argc, argv, {{"300 AI units vs no AI", "BM_AiTick", "BM_NoAiTick", 12.0}});
}
