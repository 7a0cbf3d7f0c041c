// quor-template-render: instantiates a UI template on a headless screen and saves what it looks like.
//
//   quor-template-render <template.json | package location> <out.png> [--size WxH] [--package DIR]
//                        [--frames N]
//
// The template is placed on a screen overlay canvas the way the screen framework places a panel
// (anchored position and edge offsets zeroed, so it spans its anchors), a few frames run so layout
// settles, and the frame is written as a PNG. Sprites resolve through the asset package (the built-in
// "Default" package unless --package names another folder); a sprite that cannot be found is drawn
// as plain colour with a warning. Exit status: 0 done, 1 failure, 2 bad arguments.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/text/TextTemplates.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateError.h"
#include "ui/framework/UIHelper.h"

namespace {

struct Options {
    std::string source;
    std::string output;
    int width = 540;
    int height = 1200;
    int frames = 3;
    std::optional<std::filesystem::path> package;
};

int Usage(const char* why) {
    std::fprintf(stderr,
                 "quor-template-render: %s\n"
                 "usage: quor-template-render <template.json | package location> <out.png> [--size WxH] "
                 "[--package DIR] [--frames N]\n",
                 why);
    return 2;
}

bool ParseSize(const std::string& s, int& w, int& h) {
    int a = 0, b = 0;
    char x = 0, extra = 0;
    if (std::sscanf(s.c_str(), "%d%c%d%c", &a, &x, &b, &extra) != 3 || (x != 'x' && x != 'X') || a <= 0 || b <= 0)
        return false;
    w = a;
    h = b;
    return true;
}

// Opens the package whose folder is given, or the built-in "Default" one; null when there is none.
std::unique_ptr<engine::AssetPackage> OpenPackage(const Options& o) {
    std::filesystem::path folder = o.package ? *o.package : std::filesystem::path(engine::Paths::assetRoot()) / "Default";
    if (!std::filesystem::exists(folder / "manifest.json") && !o.package) return nullptr;
    auto package = std::make_unique<engine::AssetPackage>("Default", folder);
    engine::AssetResult r = package->InitializeOffline();
    if (!r) {
        engine::Log::Warning("asset package " + folder.string() + ": " + r.error + " (sprites will be missing)");
        return nullptr;
    }
    return package;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--size") {
            if (++i >= argc || !ParseSize(argv[i], o.width, o.height)) return Usage("--size needs WxH, e.g. 1080x2400");
        } else if (a == "--package") {
            if (++i >= argc) return Usage("--package needs a folder");
            o.package = argv[i];
        } else if (a == "--frames") {
            if (++i >= argc || std::sscanf(argv[i], "%d", &o.frames) != 1 || o.frames < 1) return Usage("--frames needs a count");
        } else if (a.rfind("--", 0) == 0) {
            return Usage(("unknown option " + a).c_str());
        } else if (o.source.empty()) {
            o.source = a;
        } else if (o.output.empty()) {
            o.output = a;
        } else {
            return Usage("too many arguments");
        }
    }
    if (o.source.empty() || o.output.empty()) return Usage("a template and an output file are needed");

    try {
        engine::EngineOptions eo;
        eo.backend = engine::BackendKind::Headless;
        eo.window = {o.width, o.height, "quor-template-render"};
        engine::Engine engine(eo);
        engine::ui::TextTemplates::Register();
        // The game's own widgets (lists, input widgets, keyword texts...) as the game registers them.
        Quor::UIHelper::RegisterTemplateTypes();

        std::unique_ptr<engine::AssetPackage> package = OpenPackage(o);
        if (package) {
            engine::AssetPackage::SetDefault(package.get());
            engine::ui::Template::InstallInto(*package);
        }
        // Missing sprites should not stop a look at the layout.
        engine::ui::Template::SetSpriteResolver([](const nlohmann::json& ref) -> std::shared_ptr<engine::Sprite> {
            try {
                return engine::ui::Template::DefaultSpriteResolver(ref);
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("sprite ") + ref.dump() + ": " + e.what());
                return nullptr;
            }
        });

        nlohmann::json tree;
        std::string location;
        if (std::filesystem::is_regular_file(o.source)) {
            std::ifstream in(o.source);
            try {
                tree = nlohmann::json::parse(in);
            } catch (const nlohmann::json::exception& e) {
                std::fprintf(stderr, "quor-template-render: %s: %s\n", o.source.c_str(), e.what());
                return 1;
            }
            location = std::filesystem::path(o.source).stem().string();
        } else {
            if (!package || !package->HasLocation(o.source)) {
                std::fprintf(stderr, "quor-template-render: %s is neither a file nor a location of the package\n", o.source.c_str());
                return 1;
            }
            auto asset = package->Load<engine::TemplateAsset>(o.source);
            tree = asset->tree();
            location = o.source;
        }

        engine::ui::Canvas* canvas = engine::ui::Canvas::Create("Canvas", nullptr, engine::ui::RenderMode::ScreenSpaceOverlay);
        engine::GameObject* root = engine::ui::Template::Instantiate(tree, canvas->transform(), location);
        engine::Transform* t = root->transform();
        if (t->isRect()) {
            // A stretched panel fills the screen; a widget of fixed size keeps it, centred on its anchor.
            t->set_anchoredPosition3D({0, 0, 0});
            if (t->anchorMin() != t->anchorMax()) {
                t->set_offsetMin({0, 0});
                t->set_offsetMax({0, 0});
            }
        }
        engine.Run(o.frames);
        std::string error;
        if (!engine.SaveScreenshot(o.output, &error)) {
            std::fprintf(stderr, "quor-template-render: %s: %s\n", o.output.c_str(), error.c_str());
            return 1;
        }
        engine::AssetPackage::SetDefault(nullptr);
    } catch (const engine::ui::TemplateError& e) {
        std::fprintf(stderr, "quor-template-render: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quor-template-render: %s\n", e.what());
        return 1;
    }
    return 0;
}
