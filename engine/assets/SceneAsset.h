// A scene from the asset package: the JSON tree that the scene builder hook turns into root objects.
//
// Loaded for entries of kind "scene"; AssetPackage::LoadSceneAsync loads it and hands it to the
// scene manager in single mode. The package caches the tree; the scene owns what is built from it.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetInfo.h"

namespace engine {

class SceneAsset final : public Asset {
  public:
    static constexpr AssetKind kKind = AssetKind::Scene;

    explicit SceneAsset(nlohmann::json tree) : tree_(std::move(tree)) {}

    const nlohmann::json& tree() const { return tree_; }
    std::string typeName() const override { return "Scene"; }

  private:
    nlohmann::json tree_;
};

}  // namespace engine
