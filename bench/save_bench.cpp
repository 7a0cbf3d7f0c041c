// Saving the five stores of a player with many armour pieces, on the game's own package and wiring.
//
// BM_SaveMainThread is what a save costs the frame: the stores are encoded on the main thread and handed to
// the background writer (ConfigSaveHandler::SaveAllInBackground); the writing itself, finished untimed
// after each iteration, is the writer thread's. BM_SaveAllSynchronous is the reference, the full save on
// the calling thread (ConfigHelper::SaveAll: encode, write, flush to disk, rename, for every store), which
// is what the frame paid before the writer existed. BM_InventoryJson and BM_InventorySaveText split the
// biggest store's encoding into its two steps: the JSON text and the save-text codec.
//
// Times are wall-clock (manual timing), since flushing to disk waits without using the CPU. The program
// ends with the main-thread cost, the synchronous cost and their ratio for every piece count.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/setup/GameSetup.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/ConfigJson.h"
#include "data/stores/Config_Construct.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "data/stores/Config_Quest.h"
#include "data/stores/Config_System.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/ui/templates/Template.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/tools/EncryptHelper.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Quor::ConfigHelper;
using Quality = Quor::Data::Enum_ItemQuality::Enum;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// A fresh data folder, removed when the process ends.
struct DataFolder {
    fs::path path = fs::temp_directory_path() / ("quor-save-bench-" + std::to_string(::getpid()));
    DataFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~DataFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

template <class Service>
class Quiet : public Service {
  public:
    void Initial() override {}
};

// The game root without its scene: no canvases to find, no music to play.
class BenchGameRoot final : public Quor::GameManager {
  protected:
    std::unique_ptr<Quor::RootHandler> MakeRootHandler() override {
        return std::make_unique<Quiet<Quor::RootHandler>>();
    }
    std::unique_ptr<Quor::AudioHandler> MakeAudioHandler() override {
        return std::make_unique<Quiet<Quor::AudioHandler>>();
    }
};

void FramesUntilDone(engine::Engine& engine, const engine::TaskHandle& task) {
    for (int frame = 0; !task.IsDone(); ++frame) {
        if (frame > 100000) throw std::runtime_error("the package's registries never finished loading");
        engine.Frame();
    }
    task.Check();
}

// The game's layers with the package "Default" open and a game root that loaded the five stores. One per
// process: the layers keep process-wide state.
struct World {
    DataFolder folder;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::int64_t> armour;

    World() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Paths::SetPersistentDataPath(folder.path.string());
        engine::EngineOptions options;
        options.backend = engine::BackendKind::Null;
        options.fixedStep = true;
        options.randomSeed = 7;
        engine = std::make_unique<engine::Engine>(options);
        quorapp::GameSetup::Install();
        FramesUntilDone(*engine, engine->routines().StartTask(
                                     Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线)));
        // Templates are built as in the game (the armour pieces' wearer is the player's unit).
        engine::ui::Template::InstallInto(*Quor::BundleHelper::DefaultPackage());
        FramesUntilDone(*engine, engine->routines().StartTask(Quor::AssetsHelper::Initial()));
        FramesUntilDone(*engine, Quor::AssetsHelper::BackgroundLoad());
        engine::GameObject::Create("GameManager")->AddComponent<BenchGameRoot>();
        if (!ConfigHelper::loaded()) throw std::runtime_error("the game root did not load the stores");
        armour = Quor::Config_Inventory::ArmorKeys();
        if (armour.empty()) throw std::runtime_error("the package holds no armour type");
    }

    // Gives the inventory exactly `count` pieces (of every quality, spread over the armour types).
    void Pieces(int count) {
        Quor::Config_Inventory& inventory = ConfigHelper::Inventory();
        while (static_cast<int>(inventory.m_dict_slotHandler_armor.size()) > count) {
            inventory.Delete_Armor(*inventory.m_dict_slotHandler_armor.begin()->second);
        }
        for (int i = static_cast<int>(inventory.m_dict_slotHandler_armor.size()); i < count; ++i) {
            Quor::Config_Inventory::ArmorPtr made;
            inventory.Create_Armor(armour[static_cast<std::size_t>(i) % armour.size()],
                                   static_cast<Quality>(i % 5), made);
        }
    }

    static void MarkAll() {
        ConfigHelper::System().MarkChanged();
        ConfigHelper::LocalData().MarkChanged();
        ConfigHelper::Inventory().MarkChanged();
        ConfigHelper::Quest().MarkChanged();
        ConfigHelper::Construct().MarkChanged();
    }
};

World& TheWorld() {
    static World world;
    return world;
}

// Wall time per iteration of every run, for the summary.
std::map<std::string, double>& Figures() {
    static std::map<std::string, double> figures;
    return figures;
}

void Keep(benchmark::State& state, const std::string& name, double total) {
    if (state.iterations() > 0)
        Figures()[name + "/" + std::to_string(state.range(0))] = total / state.iterations();
}

void BM_SaveAllSynchronous(benchmark::State& state) {
    World& world = TheWorld();
    world.Pieces(static_cast<int>(state.range(0)));
    Quor::GameManager::ConfigSaveHandler().FinishWrites();
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ConfigHelper::SaveAll();
        const double dt = Seconds(Clock::now() - t0);
        total += dt;
        state.SetIterationTime(dt);
    }
    Keep(state, "synchronous", total);
}
BENCHMARK(BM_SaveAllSynchronous)->Arg(500)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SaveMainThread(benchmark::State& state) {
    World& world = TheWorld();
    world.Pieces(static_cast<int>(state.range(0)));
    Quor::ConfigSaveHandler& saving = Quor::GameManager::ConfigSaveHandler();
    saving.FinishWrites();
    double total = 0;
    for (auto _ : state) {
        World::MarkAll();
        const auto t0 = Clock::now();
        saving.SaveAllInBackground();
        const double dt = Seconds(Clock::now() - t0);
        total += dt;
        state.SetIterationTime(dt);
        saving.FinishWrites();  // the writer thread's share, outside the frame
        if (saving.ChangedCount() != 0) {
            state.SkipWithError("a store could not be written");
            return;
        }
    }
    Keep(state, "main thread", total);
}
BENCHMARK(BM_SaveMainThread)->Arg(500)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InventoryJson(benchmark::State& state) {
    World& world = TheWorld();
    world.Pieces(static_cast<int>(state.range(0)));
    const Quor::Config_Inventory& inventory = ConfigHelper::Inventory();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::string json = Quor::ConfigJson::Serialize(inventory);
        state.SetIterationTime(Seconds(Clock::now() - t0));
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.counters["json_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_InventoryJson)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InventorySaveText(benchmark::State& state) {
    World& world = TheWorld();
    world.Pieces(static_cast<int>(state.range(0)));
    const std::string json = Quor::ConfigJson::Serialize(ConfigHelper::Inventory());
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::string text = Quor::Tools::EncryptHelper::Encrypt(json);
        state.SetIterationTime(Seconds(Clock::now() - t0));
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_InventorySaveText)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("---- saving all five stores (wall time per save, mean of the iterations) ----\n");
    for (const char* pieces : {"500", "1000"}) {
        const auto main = Figures().find(std::string("main thread/") + pieces);
        const auto sync = Figures().find(std::string("synchronous/") + pieces);
        if (main == Figures().end() || sync == Figures().end()) continue;
        std::printf(
            "%5s pieces: main thread %.3f ms, synchronous save %.3f ms, ratio %.3f (main-thread target: "
            "at most 3 ms at 1000 pieces)\n",
            pieces, main->second * 1000, sync->second * 1000, main->second / sync->second);
    }
    std::fflush(stdout);
    return 0;
}
