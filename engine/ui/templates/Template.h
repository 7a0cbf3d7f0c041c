// UI templates: JSON object trees that become UI objects, and object trees saved back as JSON.
//
// A template node is
//   { "name": "Panel_Main", "active": true, "layer": 5,
//     "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//               "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "scale": [1, 1, 1], "rotation": 0 },
//     "components": [ { "type": "Image", "color": [1, 1, 1, 1], "raycastTarget": true, ... } ],
//     "children": [ ...nodes... ] }
// Every key is optional except that components need "type"; a node with "transform" ({"position",
// "scale", "rotation"}) instead of "rect" gets a plain transform. Component fields are those of the
// type's schema (TemplateRegistry), "enabled" for any component; "type" names the component, so an
// Image's own type is "imageType". References name other nodes by their path from the root.
// Code then finds children by their fixed names ("Button_Back", "Panel_Main/Text_Name").
//
// Instantiation builds the whole tree inactive, reads all fields, resolves references and only then
// activates the root, so components wake with their fields set. Content that does not fit throws
// TemplateError naming the location, the object path and the field; the half-built tree is removed.
// A tree deeper than kMaxDepth levels is such content.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace engine {
class AssetPackage;
}

namespace engine::ui {

class Template {
  public:
    // Deepest object tree a template may describe (the root is level 1). Authored screens nest well under
    // ten levels; a deeper tree is refused before building it could exhaust the stack.
    static constexpr int kMaxDepth = 64;

    using SpriteResolver = std::function<std::shared_ptr<Sprite>(const nlohmann::json& reference)>;

    // Builds the tree of `tree` under `parent` (nullptr: a root of the active scene). `location` names
    // the template in errors (the root's name when empty); `active` false leaves the root inactive.
    static GameObject* Instantiate(const nlohmann::json& tree, Transform* parent = nullptr,
                                   const std::string& location = {}, bool active = true);
    // The template JSON of an object tree (components without a registered schema are left out with a
    // warning). Instantiating the result gives an equal tree.
    static nlohmann::json Serialize(GameObject& root);

    // Makes `package` instantiate its templates through Instantiate.
    static void InstallInto(AssetPackage& package);

    // How sprite references are turned into sprites. The default resolves them through the default
    // asset package (texture location string, or {"atlas", "sprite"}); an empty resolver restores it.
    static void SetSpriteResolver(SpriteResolver resolver);
    static std::shared_ptr<Sprite> DefaultSpriteResolver(const nlohmann::json& reference);
};

}  // namespace engine::ui
