/*
 * Turns a stored location into a sprite on first use and keeps the result, so later calls return
 * it without consulting any package.
 */
#include "engine/assets/SpriteRef.h"

#include "engine/assets/AssetPackage.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextureAsset.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> SpriteRef::Get() const {
    if (location_.empty()) return nullptr;
    if (resolved_) return resolved_;
    AssetPackage* package = AssetPackage::Default();
    if (!package) throw AssetError(location_, "no default asset package to resolve the sprite reference");
    return Get(*package);
}

std::shared_ptr<Sprite> SpriteRef::Get(AssetPackage& package) const {
    if (location_.empty()) return nullptr;
    if (resolved_) return resolved_;
    if (sprite_.empty()) {
        resolved_ = package.Load<TextureAsset>(location_)->CreateSprite();
    } else {
        // Only a non-null result counts as resolved, so a name the atlas lacks is looked up, and
        // warned about, again on each Get.
        resolved_ = package.Load<SpriteAtlas>(location_)->GetSprite(sprite_);
        if (!resolved_) Log::Warning(location_ + ": atlas has no sprite \"" + sprite_ + "\"");
    }
    return resolved_;
}

}  // namespace engine
