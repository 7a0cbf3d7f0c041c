// A picture from the asset package (PNG), as a shared Texture2D.
//
// Loaded for entries of kind "texture". The texture is shared with every sprite made from it;
// while any of them is alive the asset counts as in use and UnloadUnusedAssets keeps it cached.
#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextureAsset final : public Asset {
  public:
    static constexpr AssetKind kKind = AssetKind::Texture;

    explicit TextureAsset(std::shared_ptr<Texture2D> texture) : texture_(std::move(texture)) {}

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // A sprite covering the whole picture, pivot in the middle, named after the asset.
    std::shared_ptr<Sprite> CreateSprite() const;

    std::string typeName() const override { return "Texture2D"; }
    bool IsSharedOutside() const override { return texture_.use_count() > 1; }

  private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
