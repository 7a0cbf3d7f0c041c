// The real game on the headless backend: the frames that build the scene "Game" after the start-up
// scene's login, and one steady frame of that scene.
//
// BM_GameSceneBuild starts the game on a fresh data folder, ticks the consent box, signs in, and then
// times every frame until the scene "Game" stands; its time is the slowest of those frames (the stall a
// player sees), and the counters name the frame it was and the sum over all of them. Run the program a
// few times for repeated figures.
// BM_GameSceneFrame times the frames that follow, once the scene is built. BM_ScreenFill is the
// reference: one plain CPU fill of a screen-sized pixel buffer, so that figures taken on a busy machine
// can be compared as ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/setup/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/render/PixelBuffer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540, kHeight = 1200;

// A fresh data folder, so the start is a first start; removed when the process ends.
struct DataFolder {
    fs::path path = fs::temp_directory_path() / ("quor-scene-bench-" + std::to_string(::getpid()));
    DataFolder() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~DataFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

std::unique_ptr<engine::Engine> StartGame() {
    static DataFolder folder;
    engine::Paths::SetPersistentDataPath(folder.path.string());
    engine::EngineOptions options;
    options.backend = engine::BackendKind::Headless;
    options.fixedStep = true;
    options.window = {kWidth, kHeight, "bench"};
    auto game = std::make_unique<engine::Engine>(options);
    quorapp::GameSetup::Install();
    quorapp::GameSetup::LoadStartupScene();
    game->Frame();
    return game;
}

// Runs the start-up scene up to its login and presses it; false (with the reason) when the start-up
// scene is not where the script expects it.
bool SignIn(engine::Engine& game, std::string& error) {
    engine::ScriptRunner runner(game);
    auto result = runner.RunText(
        "wait 150\n"
        "tap Boot/UI/Panel_TermsPrivacyPolicy/Toggle_TermsPrivacyPolicy\n"
        "tap Boot/UI/Button_StoreLogin\n");
    error = result.error;
    return result.ok;
}

bool GameSceneStands() {
    return engine::GameObject::Find("GameManager/Canvas_CameraLow") != nullptr;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The game of this process. The game's layers keep process-wide state (the package "Default", the
// registries), so one process starts the game once: the build benchmark starts and times it, and the
// steady-frame benchmark goes on with the same game.
struct Game {
    std::unique_ptr<engine::Engine> engine;
    std::string error;  // why the scene "Game" was not reached
    double worstFrame = 0, allFrames = 0;
    int worstIndex = -1, frames = 0;
};

Game& TheGame() {
    static Game game = [] {
        Game g;
        g.engine = StartGame();
        if (!SignIn(*g.engine, g.error)) {
            g.error = "sign-in failed: " + g.error;
            return g;
        }
        // The sign-in answers in a later frame and the scene is built at the end of one; the five frames
        // after it count too, since the components of a new scene start in the frame after it is built.
        int after = -1;
        while (g.frames < 600 && (after < 0 || g.frames < after)) {
            auto t0 = Clock::now();
            g.engine->Frame();
            double dt = Seconds(Clock::now() - t0);
            g.allFrames += dt;
            if (dt > g.worstFrame) {
                g.worstFrame = dt;
                g.worstIndex = g.frames;
            }
            ++g.frames;
            if (after < 0 && GameSceneStands()) after = g.frames + 5;
        }
        if (after < 0) g.error = "the scene Game was not reached in 600 frames";
        return g;
    }();
    return game;
}

// One iteration only: the slowest frame from the login to the standing scene "Game".
void BM_GameSceneBuild(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    Game& game = TheGame();
    for (auto _ : state) {
        if (!game.error.empty()) {
            state.SkipWithError(game.error.c_str());
            return;
        }
        state.SetIterationTime(game.worstFrame);
    }
    state.counters["worst_frame"] = game.worstIndex;
    state.counters["frames"] = game.frames;
    state.counters["all_ms"] = game.allFrames * 1000;
}
BENCHMARK(BM_GameSceneBuild)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_GameSceneFrame(benchmark::State& state) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    Game& game = TheGame();
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    for (int i = 0; i < 30; ++i) game.engine->Frame();  // past the start-up scene's fade
    for (auto _ : state) game.engine->Frame();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

void BM_ScreenFill(benchmark::State& state) {
    engine::PixelBuffer screen(kWidth, kHeight, 0);
    uint32_t value = 0;
    for (auto _ : state) {
        std::fill(screen.pixels().begin(), screen.pixels().end(), ++value);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScreenFill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
