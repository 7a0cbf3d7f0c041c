// An object template from the asset package: the JSON tree that instantiation turns into objects.
//
// Loaded for entries of kind "template". The package only parses and caches the tree; building the
// object tree from it is the job of the instantiator hook (AssetPackage::SetInstantiator).
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetInfo.h"

namespace engine {

class TemplateAsset final : public Asset {
  public:
    static constexpr AssetKind kKind = AssetKind::Template;

    explicit TemplateAsset(nlohmann::json tree) : tree_(std::move(tree)) {}

    const nlohmann::json& tree() const { return tree_; }
    std::string typeName() const override { return "Template"; }

  private:
    nlohmann::json tree_;
};

}  // namespace engine
