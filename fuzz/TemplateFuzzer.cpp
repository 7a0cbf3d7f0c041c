// Fuzzes UI templates: the text is parsed as a package's template file is, built into objects with every
// component the game registers, saved back and built again, then laid out and updated for a frame. A
// refused template must come back as AssetError (the file) or TemplateError (the content).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateError.h"
#include "fuzz/FuzzSupport.h"
#include "ui/framework/UIHelper.h"

namespace {

// Once per process: the game's template components, and no package (every sprite reference reads as "not
// found" and is drawn as plain colour).
void RegisterOnce() {
    static const bool registered = [] {
        quorfuzz::QuietLogs();
        Quor::UIHelper::RegisterTemplateTypes();
        engine::ui::Template::SetSpriteResolver([](const nlohmann::json&) { return nullptr; });
        return true;
    }();
    (void)registered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegisterOnce();
    nlohmann::json tree;
    try {
        tree = engine::ParseJsonText(quorfuzz::AsText(data, size), "Fuzz_Template");
    } catch (const engine::AssetError&) {
        return 0;
    }
    // A fresh engine per input: whatever a template leaves behind (objects it made elsewhere, caches) goes
    // with it, so no input depends on the ones before.
    engine::EngineOptions options;
    options.backend = engine::BackendKind::Null;
    options.fixedStep = true;
    options.window = {108, 240, "fuzz"};
    options.randomSeed = 1;
    engine::Engine engine(options);
    engine::GameObject* built = nullptr;
    try {
        built = engine::ui::Template::Instantiate(tree, nullptr, "Fuzz_Template");
    } catch (const engine::ui::TemplateError&) {
    }
    if (built) {
        // What a template builds, saved as a template, builds again.
        engine::ui::Template::Instantiate(engine::ui::Template::Serialize(*built));
        engine.Frame();
    }
    return 0;
}
