// A sprite atlas: one texture and the named sprites cut out of it.
//
// Loaded for entries of kind "atlas" (a JSON list of named rects plus the PNG it refers to). The
// atlas keeps its own sprites; GetSprite and GetSprites hand out copies, and every copy's name carries
// the copy suffix "(Clone)" the engine gives to copies, so callers that index by name strip it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteAtlas final : public Asset {
  public:
    static constexpr AssetKind kKind = AssetKind::Atlas;

    // Appended to the names of the copies an atlas hands out (7 characters).
    static constexpr std::string_view kCopySuffix = "(Clone)";

    SpriteAtlas(std::shared_ptr<Texture2D> texture, std::vector<Sprite> sprites);

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // A copy of the first sprite called `name`, named `name` + "(Clone)"; null when there is none.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    // Copies of all sprites in atlas order, each named with the copy suffix.
    std::vector<std::shared_ptr<Sprite>> GetSprites() const;
    // The sprite names as authored (no suffix), in atlas order.
    std::vector<std::string> spriteNames() const;

    std::string typeName() const override { return "SpriteAtlas"; }
    // In use while a handed-out sprite (or anyone else) still shares the atlas texture.
    bool IsSharedOutside() const override;

  private:
    std::shared_ptr<Sprite> CopyOf(const Sprite& sprite) const;

    std::shared_ptr<Texture2D> texture_;
    std::vector<Sprite> sprites_;
};

}  // namespace engine
