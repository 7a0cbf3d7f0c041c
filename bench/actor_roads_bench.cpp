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
#include "actor/records/ActorSetup.h"
#include "actor/unit/Controller_Base.h"
#include "app/standins/ActorToBattleStandIn.h"
#include "app/standins/FoundationToBattleStandIn.h"
#include "app/standins/FoundationToScreensStandIn.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "data/rules/ValueChanger.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/game/GameManager.h"
#include "foundation/seams/FoundationToData.h"
#include "foundation/tools/Listener.h"

namespace {

using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::ExecuteInfo;

constexpr int kUnits = 300;
constexpr int kHitsPerUnit = 10;

// The save layer without stores: nothing to load, the tutorial done, silent music.
class QuietData final : public Quor::FoundationToData {
  public:
    void LoadAllStores() override {}
    bool TutorialComplete() override { return true; }
    std::shared_ptr<engine::AudioClip> BgmClip(Quor::AudioHandler::Bgm) override {
        return engine::AudioClip::CreateSilent("music", 22050, 2205);
    }
    Quor::AudioHandler::Settings MusicSettings() override { return {}; }
    std::int64_t SavedDataTicks() override { return -1; }
    float SavedCasualPointTimer() override { return -1; }
    std::int32_t CasualPoint() override { return 0; }
    void SetCasualPoint(std::int32_t) override {}
    void ResetDailyCounts() override {}
    void RenewAllShops() override {}
};

class BenchUnit final : public Controller_Base {
  public:
    explicit BenchUnit(ActorHelper::ActorTeam team) : m_team(team) {}
    ActorHelper::ActorIdentity Identity() const override { return ActorHelper::ActorIdentity::普通级; }
    ActorHelper::ActorTeam InitTeam() const override { return m_team; }
    ActorType _ActorType() const override { return ActorType::Monster; }
    Quor::ActorHandler_FSM::AIType_Personality AIType_Personality() const override {
        return Quor::ActorHandler_FSM::AIType_Personality::勇猛的;
    }
    std::shared_ptr<engine::Sprite> HeadIcon() const override { return nullptr; }
    std::string Name() const override { return "bench"; }
    float MaxEnergy() const override { return 0; }
    float MaxHealth_Base() const override { return 1e9f; }
    float Attack_Base() const override { return 100; }
    float Defence_Base() const override { return 20; }
    float Crit_Base() const override { return 0; }
    float CritPower_Base() const override { return 0.5f; }
    float AttackSpeed_Base() const override { return 1; }
    float CDReduction_Base() const override { return 0; }
    float ChantReduction_Base() const override { return 0; }
    float Toughness_Base() const override { return 0; }
    float MotionSpeed_Base() const override { return 1; }
    void Load_Property() override {
        Initial_PropertyValue();
        Update_PropertyTotalValue();
    }
    void Load_Skill() override {}
    void Load_Characteristic() override {}

  private:
    ActorHelper::ActorTeam m_team;
};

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
    engine::EngineOptions options;
    options.backend = engine::BackendKind::Null;
    options.fixedStep = true;
    auto game = std::make_unique<engine::Engine>(options);
    QuietData data;
    quorapp::FoundationToBattleStandIn battle;
    quorapp::FoundationToScreensStandIn screens;
    Quor::ActorToCombatImpl actorCombat;
    quorapp::ActorToBattleStandIn actorBattle;
    Quor::ScopedSeam<Quor::FoundationToData> s1(&data);
    Quor::ScopedSeam<Quor::FoundationToBattle> s2(&battle);
    Quor::ScopedSeam<Quor::FoundationToScreens> s3(&screens);
    Quor::ScopedSeam<Quor::ActorToCombat> s4(&actorCombat);
    Quor::ScopedSeam<Quor::ActorToBattle> s5(&actorBattle);
    {
        engine::LogCapture quiet;  // a root without canvases warns about each
        engine::GameObject::Create("GameManager")->AddComponent<Quor::GameManager>();
        game->Frame();
    }

    int executes = 0;
    auto make = [&](ActorHelper::ActorTeam team) {
        auto* unit = engine::GameObject::CreateUI("unit")->AddComponent<BenchUnit>(team);
        unit->EnsureCreated();
        unit->Active({0, 0});
        Listen(*unit, executes);
        return unit;
    };
    BenchUnit* source = make(ActorHelper::ActorTeam::TeamA);
    std::vector<BenchUnit*> targets;
    for (int i = 0; i < kUnits; ++i) targets.push_back(make(ActorHelper::ActorTeam::TeamB));

    for (auto _ : state) {
        for (BenchUnit* target : targets) {
            for (int hit = 0; hit < kHitsPerUnit; ++hit) {
                ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
                float damage = 30;
                target->ToDamage_Health(ExecuteInfo::AtkRecInfo(1 | 4 | 8 | 32, source), info, damage);
                benchmark::DoNotOptimize(damage);
            }
        }
        game->Frame();
    }
    state.counters["roads"] = kUnits * kHitsPerUnit;
    state.counters["events/frame"] =
        benchmark::Counter(static_cast<double>(executes), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kUnits * kHitsPerUnit);
}

BENCHMARK(BM_ActorRoadsFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
