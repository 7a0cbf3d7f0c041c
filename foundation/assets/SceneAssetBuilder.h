// Builds a scene from its JSON tree: the root objects of the start-up scene and of the scene "Game".
//
// A scene file holds {"roots": [ ... ]}; each root is either a template node (see engine/ui/Template.h)
// or {"template": "<location>"}, a template of the same package instantiated as a root. Roots are built in
// order into the scene being loaded, each waking as it is finished. The builder also registers the
// template components that scenes use beyond the UI ones: "Camera", "GameManager" and "RotateZAxis".
// Static; main thread only.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class AssetPackage;
class Scene;
}  // namespace engine

namespace Quor {

class SceneAssetBuilder final {
  public:
    SceneAssetBuilder() = delete;

    // Builds `tree` into `scene`. Sprite references and template roots are read from `package`, which is
    // the engine's default package for the length of the build. Content that does not fit throws
    // engine::ui::TemplateError or engine::AssetError naming the scene and the root.
    static void Build(const nlohmann::json& tree, engine::Scene& scene, engine::AssetPackage& package);
    // Makes `package` build its scene assets with Build (AssetPackage::LoadSceneAsync).
    static void InstallInto(engine::AssetPackage& package);
    // Registers with the current engine's scene manager a scene built from the scene asset at `location`
    // of `package` (read when the scene loads), under the same name.
    static void RegisterScene(const std::string& location, engine::AssetPackage& package);
    // Registers the scene template components (safe to call more than once).
    static void RegisterComponents();
};

}  // namespace Quor
