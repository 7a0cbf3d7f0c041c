// A reference from data to a sprite: a whole texture asset, or a named sprite of an atlas asset.
//
// In data JSON a sprite reference is either a texture location string, or an object
// {"atlas": "<atlas location>", "sprite": "<name>"}; "" or null is none. It resolves lazily on first
// Get through the default package (or a given one) and keeps the sprite it got.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class AssetPackage;

class SpriteRef {
  public:
    SpriteRef() = default;
    // A reference to a whole texture (`sprite` empty) or to the sprite `sprite` of the atlas `location`.
    explicit SpriteRef(std::string location, std::string sprite = {})
        : location_(std::move(location)), sprite_(std::move(sprite)) {}

    const std::string& location() const { return location_; }
    const std::string& spriteName() const { return sprite_; }
    bool empty() const { return location_.empty(); }
    bool inAtlas() const { return !sprite_.empty(); }

    // The sprite, or null for an empty reference or a name the atlas lacks (warning). Throws AssetError
    // when the texture or atlas cannot be loaded.
    std::shared_ptr<Sprite> Get() const;
    std::shared_ptr<Sprite> Get(AssetPackage& package) const;

  private:
    std::string location_;
    std::string sprite_;
    mutable std::shared_ptr<Sprite> resolved_;
};

}  // namespace engine
