// quor: the game's executable. Opens a window, or runs headless for checks and screenshots.
//
//   quor                                   play in a window
//   quor --headless [--frames N] [--screenshot FILE] [--script FILE] [--size WxH] [--list-objects]
//
// A window or --size of another shape than a portrait phone shows the game between black bars.
// --list-objects prints the name path of every active object at the end of the run (for scripts).
//
// The game starts in the start-up scene (logo, consent, store login) and moves on to the scene "Game".
// The data folder follows $XDG_DATA_HOME (default ~/.local/share/quor).
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "app/setup/GameSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/platform/ScriptRunner.h"

namespace {

struct Args {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    std::string script;
    int width = 540, height = 1200;
    bool listObjects = false;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: quor [--headless] [--frames N] [--screenshot FILE] [--script FILE] [--size WxH] "
                 "[--list-objects]\n");
}

bool Parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (s == "--headless") {
            a.headless = true;
        } else if (s == "--frames" && value(v)) {
            try {
                a.frames = std::stoi(v);
            } catch (...) {
                return false;
            }
            if (a.frames < 0) return false;
        } else if (s == "--screenshot" && value(v)) {
            a.screenshot = v;
        } else if (s == "--script" && value(v)) {
            a.script = v;
        } else if (s == "--size" && value(v)) {
            if (std::sscanf(v.c_str(), "%dx%d", &a.width, &a.height) != 2 || a.width <= 0 || a.height <= 0)
                return false;
        } else if (s == "--list-objects") {
            a.listObjects = true;
        } else if (s == "--help" || s == "-h") {
            Usage();
            std::exit(0);
        } else {
            return false;
        }
    }
    return true;
}

void PrintActiveObjects() {
    for (const std::string& path : engine::ScriptRunner::ActiveObjectPaths())
        std::printf("%s\n", path.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!Parse(argc, argv, args)) {
        Usage();
        return 2;
    }
    try {
        engine::EngineOptions options;
        options.backend = args.headless ? engine::BackendKind::Headless : engine::BackendKind::Sdl;
        options.fixedStep = args.headless;
        options.window.width = args.width;
        options.window.height = args.height;
        // The game is laid out for the 1080 x 2400 portrait screen (9:20) and follows the width on taller
        // ones; a wider window, or one taller than 9:21, gets bars.
        options.window.screenShape = {9.f / 21.f, 1080.f / 2400.f};
        engine::Engine game(options);
        engine::Application::SetTargetFrameRate(60);

        quorapp::GameSetup::Install();
        quorapp::GameSetup::LoadStartupScene();
        game.Frame();  // the start-up scene is built at the end of this frame

        if (!args.script.empty()) {
            engine::ScriptRunner runner(game);
            auto result = runner.RunFile(args.script);
            if (!result.ok) {
                std::fprintf(stderr, "quor: script %s: %s\n", args.script.c_str(), result.error.c_str());
                if (args.listObjects) PrintActiveObjects();  // what the script could have named
                return 1;
            }
        }
        if (args.frames >= 0 || args.headless)
            game.Run(args.frames >= 0 ? args.frames : 1);
        else
            game.Run();
        // Leaving is treated like going to the background on a phone: the game root writes the stores
        // that changed less than the save delay ago (outside a battle), so closing the window loses nothing.
        game.SetApplicationPaused(true);
        if (args.listObjects) PrintActiveObjects();
        if (!args.screenshot.empty()) {
            std::string error;
            if (!game.SaveScreenshot(args.screenshot, &error)) {
                std::fprintf(stderr, "quor: screenshot %s failed: %s\n", args.screenshot.c_str(),
                             error.c_str());
                return 1;
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quor: %s\n", e.what());
        return 1;
    }
}
