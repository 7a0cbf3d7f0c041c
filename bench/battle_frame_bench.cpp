// One frame of a running battle at full load, on the game's own wiring and package: the player and 299
// monsters of the package's kinds (300 live units, every one thinking, walking and casting through its
// state machine and skills) and 1,000 live generated objects in contact mode among them.
//
// BM_LogicFrame runs whole engine frames on the null backend, which draws nothing: the battle ticks,
// the units' AI, motion, skills and states, the generated objects, the trigger step, tweens and the UI's
// update steps. BM_RenderFrame runs the same frames on the headless backend, which also draws the
// world canvas and the HUD into its offscreen surface. The reference of each is the same battle with the
// player alone, so the summary gives the load's cost as ratios that hold on a busy machine too.
//
// The battle is a free test (no timed spawning, no battle timer) so the population stays as it was made;
// every unit gets a health no hit can take, so nobody dies during the run. The counters give the live
// units and objects after the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "app/setup/GameSetup.h"
#include "battle/spawn/SpawnHandler.h"
#include "bench/BenchSummary.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "data/seams/FoundationToDataImpl.h"
#include "data/stores/ConfigHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/templates/Template.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "startup/StorePlatformHelper.h"
#include "ui/framework/UIHelper.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUnits = 300;  // the player included
constexpr int kObjects = 1000;
constexpr float kUnbreakable = 1e9f;

// The game's save layer on a fresh folder, for a returning player (no tutorial battle at the start).
class ReturningPlayer final : public Quor::FoundationToDataImpl {
  public:
    bool TutorialComplete() override { return true; }
};

engine::Routine OpenGamePackage() {
    co_await Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线);
    engine::ui::Template::InstallInto(*Quor::BundleHelper::DefaultPackage());
    Quor::SceneAssetBuilder::InstallInto(*Quor::BundleHelper::DefaultPackage());
    co_await Quor::AssetsHelper::Initial();
}

// A unit no hit of the run can end.
void MakeUnbreakable(Quor::Controller_Base& unit) {
    unit.m_maxHealth_plus += kUnbreakable;
    unit.Update_PropertyTotalValue();
    unit.set_CurrentHealth(kUnbreakable);
}

// A spread of points over the battlefield's middle: the golden-ratio lattice, the same every run.
engine::Vector2 Spread(int index, int count, float side) {
    const float x = static_cast<float>(index) / static_cast<float>(count);
    const float y = static_cast<float>(index) * 0.618034f;
    return {(x - 0.5f) * side, (y - static_cast<float>(static_cast<int>(y)) - 0.5f) * side};
}

// The scene "Game" with a running free-test battle, full or with the player alone, on one backend.
class BattleWorld {
  public:
    BattleWorld(engine::BackendKind backend, bool full) : backend_(backend), full_(full) {
        folder_ = fs::temp_directory_path() / ("quor-battle-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Paths::SetPersistentDataPath(folder_.string());
        engine::PlayerPrefs::Reload();
        engine::EngineOptions options;
        options.backend = backend;
        options.window = {540, 1200, "bench"};
        options.fixedStep = true;
        options.randomSeed = 7;
        engine_ = std::make_unique<engine::Engine>(options);
        quorapp::GameSetup::Install();
        Quor::FoundationToData::Install(&data_);

        engine::TaskHandle task = engine_->routines().StartTask(OpenGamePackage());
        for (int i = 0; i < 1800 && !task.IsDone(); ++i) engine_->Frame();
        if (!task.IsDone()) {
            error_ = "the package did not open";
            return;
        }
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        Quor::CameraHelper::Initial(3);
        Quor::SceneAssetBuilder::RegisterScene("Game", Quor::BuiltinResources::Package());
        engine::SceneManager::LoadScene("Game");
        for (int i = 0; i < 3; ++i) engine_->Frame();
        if (Quor::GameManager::Instance() == nullptr) {
            error_ = "the scene Game was not built";
            return;
        }
        Quor::BattleHelper::Start(Quor::BattleScene::训练测试, 1);
        engine_->Frame();
        Populate();
        // A second of play lets the machines pick their combos and the objects find their first contacts.
        for (int i = 0; i < 60; ++i) engine_->Frame();
    }
    ~BattleWorld() {
        if (Quor::BattleHelper::InBattle()) Quor::BattleHelper::Stop();
        Quor::FoundationToData::Install(nullptr);
        Quor::StorePlatformHelper::Reset();
        Quor::ConfigHelper::Reset();
        Quor::AssetsHelper::Reset();
        Quor::UIHelper::Release();
        Quor::BuiltinResources::Reset();
        Quor::BundleHelper::Shutdown();
        engine_.reset();
        engine::Paths::SetAssetRoot("");
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    bool Is(engine::BackendKind backend, bool full) const { return backend_ == backend && full_ == full; }
    const std::string& error() const { return error_; }
    void Frame() { engine_->Frame(); }

    int LiveUnits() const { return Quor::GameManager::SpawnHandler().m_list_allActor.Count(); }
    int LiveObjects() const { return Quor::GameManager::SpawnHandler().m_list_allGeneraterHandler.Count(); }

  private:
    void Populate() {
        Quor::Controller_LocalPlayer* player = Quor::Controller_LocalPlayer::Instance();
        MakeUnbreakable(*player);
        if (!full_) return;
        const auto* kinds = Quor::ActorSetup::m_list_allMonster();
        if (kinds == nullptr || kinds->empty()) {
            error_ = "the package has no monsters";
            return;
        }
        Quor::SpawnHandler& spawner = Quor::GameManager::SpawnHandler();
        std::vector<Quor::Controller_Monster*> monsters;
        for (int i = 0; i + 1 < kUnits; ++i) {
            const auto& kind = (*kinds)[static_cast<std::size_t>(i) % kinds->size()];
            const engine::Vector2 at = Spread(i, kUnits - 1, 60);
            Quor::Controller_Monster* monster = spawner.AddMonster_Custom(kind, nullptr, at.x, at.y);
            if (monster == nullptr) continue;
            MakeUnbreakable(*monster);
            monsters.push_back(monster);
        }
        if (monsters.empty()) {
            error_ = "no monster was made";
            return;
        }
        // Still objects in contact mode with an empty execute list, owned by the monsters in turn and
        // aimed at their foes (the player), made from the pool of an authored object's template.
        auto orb = std::make_shared<Quor::Data_Generater>();
        orb->m_name = "火球";
        orb->m_generaterSize = {2, 2};
        orb->m_contactExecute = true;
        orb->m_targetLayer = Quor::PhysicsHelper::ColliderLayer::ToEnemy;
        Quor::ExecuteInfo::Info info(Quor::ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        for (int i = 0; i < kObjects; ++i) {
            Quor::GeneraterHandler_Custom::CustomInfo p(2, kUnbreakable, kUnbreakable, 1, 0, 0, 0.5f);
            p.m_position = Spread(i * 7 + 3, kObjects * 7, 60);
            p.m_direct = engine::Vector2(0, 1);
            Quor::Controller_Monster* owner = monsters[static_cast<std::size_t>(i) % monsters.size()];
            Quor::GeneraterHandler_Custom::Create(*owner, orb, p, info);
        }
    }

    engine::BackendKind backend_;
    bool full_;
    fs::path folder_;
    ReturningPlayer data_;
    std::unique_ptr<engine::Engine> engine_;
    std::string error_;
};

// One world at a time: the game's layers keep process-wide state, so a run on another backend or load
// tears the last world down first.
std::unique_ptr<BattleWorld>& TheWorld() {
    static std::unique_ptr<BattleWorld> world;
    return world;
}

BattleWorld& World(engine::BackendKind backend, bool full) {
    std::unique_ptr<BattleWorld>& world = TheWorld();
    if (!world || !world->Is(backend, full)) {
        world.reset();
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        world = std::make_unique<BattleWorld>(backend, full);
    }
    return *world;
}

void RunFrames(benchmark::State& state, engine::BackendKind backend, bool full) {
    BattleWorld& world = World(backend, full);
    if (!world.error().empty()) {
        state.SkipWithError(world.error().c_str());
        return;
    }
    for (auto _ : state) world.Frame();
    state.counters["live units"] = world.LiveUnits();
    state.counters["live objects"] = world.LiveObjects();
    if (full && (world.LiveUnits() < kUnits || world.LiveObjects() < kObjects)) {
        const std::string why = "the population shrank during the run: " + std::to_string(world.LiveUnits()) +
                                " units, " + std::to_string(world.LiveObjects()) + " objects";
        state.SkipWithError(why.c_str());
    }
}

void BM_LogicFrame(benchmark::State& state) {
    RunFrames(state, engine::BackendKind::Null, true);
}
void BM_LogicFrame_PlayerOnly(benchmark::State& state) {
    RunFrames(state, engine::BackendKind::Null, false);
}
void BM_RenderFrame(benchmark::State& state) {
    RunFrames(state, engine::BackendKind::Headless, true);
}
void BM_RenderFrame_PlayerOnly(benchmark::State& state) {
    RunFrames(state, engine::BackendKind::Headless, false);
}

BENCHMARK(BM_LogicFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogicFrame_PlayerOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame_PlayerOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int result = benchsummary::Main(
        argc, argv,
        {{"logic frame: full load vs player alone", "BM_LogicFrame", "BM_LogicFrame_PlayerOnly", 50.0},
         {"rendered frame: full load vs player alone", "BM_RenderFrame", "BM_RenderFrame_PlayerOnly", 50.0},
         {"full load: rendered vs logic frame", "BM_RenderFrame", "BM_LogicFrame", 100.0}});
    // The last world goes while the game's process-wide state is still there.
    TheWorld().reset();
    return result;
}
