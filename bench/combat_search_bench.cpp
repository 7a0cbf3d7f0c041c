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
#include "app/standins/ActorToBattleStandIn.h"
#include "app/standins/CombatToBattleStandIn.h"
#include "app/standins/FoundationToBattleStandIn.h"
#include "app/standins/FoundationToScreensStandIn.h"
#include "bench/BenchSummary.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/search/Data_Search_Target.h"
#include "combat/search/Data_Search_Targets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/game/GameManager.h"
#include "foundation/seams/FoundationToData.h"
#include "foundation/tools/TempList.h"

namespace {

using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::ExecuteInfo;

constexpr int kUnits = 300;
constexpr int kFriends = 59;  // besides the source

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
    float MaxHealth_Base() const override { return 1000; }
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

// The engine, the seams the units and searches call (the game's stand-ins), a game root and the field.
struct Field {
    Field() {
        engine::EngineOptions options;
        options.backend = engine::BackendKind::Null;
        options.fixedStep = true;
        game = std::make_unique<engine::Engine>(options);
        {
            engine::LogCapture quiet;  // a root without canvases warns about each
            engine::GameObject::Create("GameManager")->AddComponent<Quor::GameManager>();
            game->Frame();
        }
        engine::Random::InitState(7);
        auto make = [](ActorHelper::ActorTeam team) {
            auto* unit = engine::GameObject::CreateUI("unit")->AddComponent<BenchUnit>(team);
            unit->EnsureCreated();
            unit->Active(engine::Random::insideUnitCircle() * 100.0f);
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

    std::unique_ptr<engine::Engine> game;
    QuietData data;
    quorapp::FoundationToBattleStandIn battle;
    quorapp::FoundationToScreensStandIn screens;
    Quor::ActorToCombatImpl actorCombat;
    quorapp::ActorToBattleStandIn actorBattle;
    quorapp::CombatToBattleStandIn combatBattle{actorBattle.LiveActors()};
    Quor::ScopedSeam<Quor::FoundationToData> s1{&data};
    Quor::ScopedSeam<Quor::FoundationToBattle> s2{&battle};
    Quor::ScopedSeam<Quor::FoundationToScreens> s3{&screens};
    Quor::ScopedSeam<Quor::ActorToCombat> s4{&actorCombat};
    Quor::ScopedSeam<Quor::ActorToBattle> s5{&actorBattle};
    Quor::ScopedSeam<Quor::CombatToBattle> s6{&combatBattle};
    BenchUnit* source = nullptr;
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
    const std::vector<Controller_Base*>& units = field.combatBattle.AllActors();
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
