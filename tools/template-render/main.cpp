// quor-template-render: instantiates UI templates on a headless screen and saves what they look like.
//
//   quor-template-render <template.json | package location> <out.png> [options]
//   quor-template-render --all <out folder> [options]        every template of the package
//   options: [--size WxH] [--package DIR] [--seconds S | --frames N]
//
// The screen is the reference layout, 1080 x 2400 pixels (one canvas unit a pixel), unless --size
// names another. The template is placed on a screen overlay canvas the way the screen framework places a
// panel (anchored position and edge offsets zeroed, so it spans its anchors); a template with canvases of
// its own stands at the root, as in its scene. The template then runs as in the game for --seconds of
// game time (default 3, in steps of a quarter second, so that fades and timed steps such as the start-up
// screen's logo have finished and layout has settled), or for exactly --frames frames of 1/60 s, and the
// last frame is written as a PNG. Every template is drawn in
// an engine of its own, so one cannot leave anything behind for the next. Sprites resolve through the
// asset package (the built-in "Default" package unless --package names another folder); a sprite that
// cannot be found is drawn as plain colour with a warning. With --all each template is reported on one
// line, "rendered" or why not. Exit status: 0 done, 1 failure (any template with --all), 2 bad arguments.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "actor/records/ActorSetup.h"
#include "battle/setup/BattleSetup.h"
#include "combat/setup/CombatSetup.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/text/TextTemplates.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateError.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "startup/Boot.h"
#include "ui/framework/UIHelper.h"

namespace {

constexpr double kCoarseStep = 0.25;  // seconds a frame when running for --seconds
// The background of the game's scenes.
constexpr engine::Color kBackground{0.055f, 0.063f, 0.11f, 1};

struct Options {
    std::string source;  // a template file or location; with --all the output folder
    std::string output;
    bool all = false;
    int width = 1080;
    int height = 2400;
    double seconds = 3;
    int frames = 0;  // set: run this many frames of 1/60 s instead of `seconds`
    std::optional<std::filesystem::path> package;
};

int Usage(const char* why) {
    std::fprintf(
        stderr,
        "quor-template-render: %s\n"
        "usage: quor-template-render <template.json | package location> <out.png> [options]\n"
        "       quor-template-render --all <out folder> [options]\n"
        "options: [--size WxH] (default 1080x2400, the reference layout) [--package DIR]\n"
        "         [--seconds S] (game time to run first, default 3) | [--frames N] (frames of 1/60 s)\n",
        why);
    return 2;
}

bool ParseSize(const std::string& s, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0, extra = 0;
    if (std::sscanf(s.c_str(), "%d%c%d%c", &a, &x, &b, &extra) != 3 || (x != 'x' && x != 'X') || a <= 0 ||
        b <= 0)
        return false;
    w = a;
    h = b;
    return true;
}

bool ParseCount(const std::string& s, int& out) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < 1 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseSeconds(const std::string& s, double& out) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0' || !(v >= 0 && v <= 3600)) return false;
    out = v;
    return true;
}

std::filesystem::path PackageFolder(const Options& o) {
    return o.package ? *o.package : std::filesystem::path(engine::Paths::assetRoot()) / "Default";
}

// Opens the package whose folder is given, or the built-in "Default" one. Null with the reason in `why`
// when there is none or it cannot be read.
std::unique_ptr<engine::AssetPackage> OpenPackage(const Options& o, std::string& why) {
    const std::filesystem::path folder = PackageFolder(o);
    if (!std::filesystem::exists(folder / "manifest.json")) {
        why = "no package at " + folder.string() +
              " (no manifest.json there; QUOR_ASSETS or --package names another)";
        return nullptr;
    }
    auto package = std::make_unique<engine::AssetPackage>("Default", folder);
    engine::AssetResult r = package->InitializeOffline();
    if (!r) {
        why = "asset package " + folder.string() + ": " + r.error;
        return nullptr;
    }
    return package;
}

// The template components of the whole game, as the game registers them before its first scene: the
// engine's texts and widgets, the UI layer's widgets, the scene parts, the start-up scene's own and the
// actor, combat and battle layers' parts.
void RegisterTemplateTypes() {
    engine::ui::TextTemplates::Register();
    Quor::UIHelper::RegisterTemplateTypes();
    Quor::SceneAssetBuilder::RegisterComponents();
    Quor::Boot::RegisterTemplate();
    Quor::ActorSetup::RegisterTemplateTypes();
    Quor::CombatSetup::RegisterTemplateTypes();
    Quor::BattleSetup::RegisterTemplateTypes();
}

// True when a template tree holds a Canvas component anywhere.
bool HasCanvas(const nlohmann::json& node) {
    if (!node.is_object()) return false;
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& c : *it)
            if (c.is_object() && c.value("type", "") == "Canvas") return true;
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it)
            if (HasCanvas(child)) return true;
    return false;
}

// What to draw: a template file, or a location of the package.
struct Source {
    std::string file;      // set for a file
    std::string location;  // the package location, or the file's name without extension
};

// True when the last frame is the camera's background all over: the template drew nothing.
bool NothingVisible(engine::Engine& engine) {
    engine::PixelBuffer shot;
    if (!engine.Screenshot(shot) || shot.empty()) return false;
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.f)); };
    const uint32_t background =
        engine::PixelBuffer::Pack(byte(kBackground.r), byte(kBackground.g), byte(kBackground.b), 255);
    return std::all_of(shot.pixels().begin(), shot.pixels().end(),
                       [background](uint32_t p) { return p == background; });
}

// Saves the last frame; returns an empty string when saved, else why not.
std::string Save(engine::Engine& engine, const std::string& out, bool* blank) {
    std::string error;
    if (!engine.SaveScreenshot(out, &error)) return out + ": " + error;
    if (blank) *blank = NothingVisible(engine);
    return {};
}

// Draws one template into `out` on a fresh headless engine. Returns an empty string when it was saved,
// else why not; `blank` tells whether the picture shows nothing but the background.
std::string Render(const Source& source, const std::string& out, const Options& o, bool* blank = nullptr) {
    try {
        engine::EngineOptions eo;
        eo.backend = engine::BackendKind::Headless;
        eo.window = {o.width, o.height, "quor-template-render"};
        eo.fixedStep = true;
        int frames = o.frames;
        if (frames == 0) {
            // Coarse steps: a few seconds of fades cost a dozen frames, and layout needs three at least.
            eo.fixedDeltaTime = kCoarseStep;
            frames = std::max(3, static_cast<int>(std::ceil(o.seconds / kCoarseStep)));
        }
        engine::Engine engine(eo);

        // A file can be drawn without a package (its sprites then show as plain colour).
        std::string why;
        std::unique_ptr<engine::AssetPackage> package = OpenPackage(o, why);
        if (!package && source.file.empty()) return why;
        if (!package && !why.empty()) engine::Log::Warning(why + " (sprites will be missing)");
        if (package) {
            engine::AssetPackage::SetDefault(package.get());
            engine::ui::Template::InstallInto(*package);
        }
        struct DefaultReset {
            ~DefaultReset() { engine::AssetPackage::SetDefault(nullptr); }
        } reset;

        nlohmann::json tree;
        if (!source.file.empty()) {
            std::ifstream in(source.file);
            try {
                tree = nlohmann::json::parse(in);
            } catch (const nlohmann::json::exception& e) {
                return source.file + ": " + e.what();
            }
        } else {
            if (!package->HasLocation(source.location))
                return source.location + " is neither a file nor a location of the package";
            auto info = package->GetInfo(source.location);
            if (info && info->kind != engine::AssetKind::Template)
                return source.location + " is a " + std::string(engine::AssetKindName(info->kind)) +
                       " asset, not a UI template";
            tree = package->Load<engine::TemplateAsset>(source.location)->tree();
        }

        // The game's scenes look through an orthographic main camera 2400 units tall, which templates
        // that place things in the world (floating texts, the camera helper) expect.
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->transform()->set_position({0, 0, -10});
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 1200;
        camera->backgroundColor = kBackground;

        // A template with canvases of its own (a scene's part, such as the start-up screen) stands at the
        // root as in its scene; any other is a panel or widget and goes onto a screen canvas.
        if (HasCanvas(tree)) {
            engine::ui::Template::Instantiate(tree, nullptr, source.location);
            engine.Run(frames);
            return Save(engine, out, blank);
        }
        engine::ui::Canvas* canvas =
            engine::ui::Canvas::Create("Canvas", nullptr, engine::ui::RenderMode::ScreenSpaceOverlay);
        engine::GameObject* root =
            engine::ui::Template::Instantiate(tree, canvas->transform(), source.location);
        engine::Transform* t = root->transform();
        if (t->isRect()) {
            // A stretched panel fills the screen; a widget of fixed size keeps it, centred on its anchor.
            t->set_anchoredPosition3D({0, 0, 0});
            if (t->anchorMin() != t->anchorMax()) {
                t->set_offsetMin({0, 0});
                t->set_offsetMax({0, 0});
            }
        }
        engine.Run(frames);
        return Save(engine, out, blank);
    } catch (const engine::ui::TemplateError& e) {
        return e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Every template of the package into `folder`, one line each. Returns the exit status.
int RenderAll(const Options& o) {
    std::vector<std::string> locations;
    {
        std::string why;
        std::unique_ptr<engine::AssetPackage> package = OpenPackage(o, why);
        if (!package) {
            std::fprintf(stderr, "quor-template-render: %s\n", why.c_str());
            return 1;
        }
        for (const engine::AssetInfo& info : package->infos())
            if (info.kind == engine::AssetKind::Template) locations.push_back(info.location);
    }
    if (locations.empty()) {
        std::fprintf(stderr, "quor-template-render: the package at %s lists no UI template\n",
                     PackageFolder(o).string().c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(o.source, ec);
    if (ec) {
        std::fprintf(stderr, "quor-template-render: cannot make %s: %s\n", o.source.c_str(),
                     ec.message().c_str());
        return 1;
    }
    int failed = 0;
    for (const std::string& location : locations) {
        // Locations may name folders ("ui/Shop"); the picture keeps one flat name.
        std::string name = location;
        for (char& c : name)
            if (c == '/' || c == '\\') c = '_';
        const std::string out = (std::filesystem::path(o.source) / (name + ".png")).string();
        bool blank = false;
        const std::string why = Render({{}, location}, out, o, &blank);
        if (why.empty()) {
            std::printf("rendered %s -> %s%s\n", location.c_str(), out.c_str(),
                        blank ? " (nothing visible at rest: the game fills it in or switches it on)" : "");
        } else {
            ++failed;
            std::printf("FAILED %s: %s\n", location.c_str(), why.c_str());
        }
    }
    std::printf("%zu of %zu templates rendered\n", locations.size() - failed, locations.size());
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--size") {
            if (++i >= argc || !ParseSize(argv[i], o.width, o.height))
                return Usage("--size needs WxH, e.g. 1080x2400");
        } else if (a == "--package") {
            if (++i >= argc) return Usage("--package needs a folder");
            o.package = argv[i];
        } else if (a == "--frames") {
            if (++i >= argc || !ParseCount(argv[i], o.frames))
                return Usage("--frames needs a count from 1 to 100000");
        } else if (a == "--seconds") {
            if (++i >= argc || !ParseSeconds(argv[i], o.seconds))
                return Usage("--seconds needs a time from 0 to 3600");
        } else if (a == "--all") {
            o.all = true;
        } else if (a.rfind("--", 0) == 0) {
            return Usage(("unknown option " + a).c_str());
        } else if (o.source.empty()) {
            o.source = a;
        } else if (o.output.empty() && !o.all) {
            o.output = a;
        } else {
            return Usage("too many arguments");
        }
    }
    if (o.all && (o.source.empty() || !o.output.empty())) return Usage("--all needs one output folder");
    if (!o.all && (o.source.empty() || o.output.empty()))
        return Usage("a template and an output file are needed");

    RegisterTemplateTypes();
    // Missing sprites should not stop a look at the layout.
    engine::ui::Template::SetSpriteResolver([](const nlohmann::json& ref) -> std::shared_ptr<engine::Sprite> {
        try {
            return engine::ui::Template::DefaultSpriteResolver(ref);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("sprite ") + ref.dump() + ": " + e.what());
            return nullptr;
        }
    });

    if (o.all) return RenderAll(o);
    Source source;
    if (std::filesystem::is_regular_file(o.source))
        source = {o.source, std::filesystem::path(o.source).stem().string()};
    else
        source = {{}, o.source};
    const std::string why = Render(source, o.output, o);
    if (!why.empty()) {
        std::fprintf(stderr, "quor-template-render: %s\n", why.c_str());
        return 1;
    }
    return 0;
}
