/*
 * Turns a parsed JSON tree into a scene's root objects and hooks that step into package and scene
 * loading. Both hooks end in Build, which registers the component templates, checks the tree's
 * shape, then instantiates the roots in list order. InstallInto's callback is handed an asset
 * already loaded, whereas RegisterScene's loads its own when the scene does. Both callbacks keep a
 * plain pointer to the package, so it must outlive them.
 */
#include "foundation/assets/SceneAssetBuilder.h"

#include <string>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateError.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/templates/WidgetTemplates.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/RotateZAxis.h"

namespace Quor {
namespace {

// Makes `package` the default one while a scene is built, so template sprite references resolve in it.
class DefaultPackageScope {
  public:
    explicit DefaultPackageScope(engine::AssetPackage& package) : previous_(engine::AssetPackage::Default()) {
        engine::AssetPackage::SetDefault(&package);
    }
    // Runs on a throw from Build too, so a malformed root cannot leave the wrong package as the
    // default.
    ~DefaultPackageScope() { engine::AssetPackage::SetDefault(previous_); }
    DefaultPackageScope(const DefaultPackageScope&) = delete;
    DefaultPackageScope& operator=(const DefaultPackageScope&) = delete;

  private:
    engine::AssetPackage* previous_;
};

}  // namespace

void SceneAssetBuilder::RegisterComponents() {
    using engine::ui::TemplateRegistry;
    // Build calls this each time, so one name stands for the whole set: once "GameManager" is
    // found, nothing is registered again.
    if (TemplateRegistry::Find("GameManager") != nullptr) return;
    // Scenes hold the usual UI parts too: texts and controls.
    engine::ui::WidgetTemplates::Register();
    TemplateRegistry::Register<engine::Camera>("Camera", [](auto& s, engine::Camera& c) {
        s.Prop(
            "orthographicSize", c, [](engine::Camera& cam) { return cam.orthographicSize; },
            [](engine::Camera& cam, float v) { cam.orthographicSize = v; });
        s.Prop(
            "depth", c, [](engine::Camera& cam) { return cam.depth; },
            [](engine::Camera& cam, float v) { cam.depth = v; });
        s.Prop(
            "backgroundColor", c, [](engine::Camera& cam) { return cam.backgroundColor; },
            [](engine::Camera& cam, engine::Color v) { cam.backgroundColor = v; });
    });
    TemplateRegistry::Register<GameManager>("GameManager", [](auto&, GameManager&) {});
    EasyMono::RotateZAxis::RegisterTemplate();
}

void SceneAssetBuilder::Build(const nlohmann::json& tree, engine::Scene& scene,
                              engine::AssetPackage& package) {
    RegisterComponents();
    const std::string& name = scene.name();
    // The order of the tests matters: indexing a const json object with a missing key is
    // undefined, so contains must pass first.
    if (!tree.is_object() || !tree.contains("roots") || !tree["roots"].is_array()) {
        throw engine::ui::TemplateError(name + ": a scene needs a \"roots\" list");
    }
    DefaultPackageScope scope(package);
    const nlohmann::json& roots = tree["roots"];
    for (size_t i = 0; i < roots.size(); ++i) {
        const nlohmann::json& root = roots[i];
        // The third root of a scene named Game is reported as Game/roots[2].
        const std::string where = name + "/roots[" + std::to_string(i) + "]";
        if (!root.is_object()) throw engine::ui::TemplateError(where + ": expected an object");
        // A "template" key decides the case, and any other keys of that root are ignored. Without
        // it the root itself is the node tree.
        if (auto found = root.find("template"); found != root.end()) {
            if (!found->is_string())
                throw engine::ui::TemplateError(where + ".template: expected a location");
            const std::string location = found->get<std::string>();
            std::shared_ptr<engine::TemplateAsset> asset = package.Load<engine::TemplateAsset>(location);
            // The local shared pointer holds the asset while its tree is read.
            engine::ui::Template::Instantiate(asset->tree(), nullptr, location);
        } else {
            engine::ui::Template::Instantiate(root, nullptr, where);
        }
    }
}

void SceneAssetBuilder::InstallInto(engine::AssetPackage& package) {
    engine::AssetPackage* target = &package;
    package.SetSceneBuilder([target](const engine::SceneAsset& asset, engine::Scene& scene) {
        Build(asset.tree(), scene, *target);
    });
}

void SceneAssetBuilder::RegisterScene(const std::string& location, engine::AssetPackage& package) {
    engine::AssetPackage* source = &package;
    // The location is captured by value, since the caller's string may be gone when the scene
    // loads.
    engine::SceneManager::RegisterScene(location, [location, source](engine::Scene& scene) {
        std::shared_ptr<engine::SceneAsset> asset = source->Load<engine::SceneAsset>(location);
        Build(asset->tree(), scene, *source);
    });
}

}  // namespace Quor
