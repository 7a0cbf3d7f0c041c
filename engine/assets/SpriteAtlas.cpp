/*
 * Keeps one texture and its sprites together and gives callers renamed copies, so the atlas's own
 * sprites stay as authored. Both getters go through CopyOf, and each live copy raises the
 * texture's use count, which IsSharedOutside reads.
 */
#include "engine/assets/SpriteAtlas.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::shared_ptr<Texture2D> texture, std::vector<Sprite> sprites)
    : texture_(std::move(texture)), sprites_(std::move(sprites)) {}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Sprite& s : sprites_)
        if (s.name() == name) return CopyOf(s);
    return nullptr;
}

std::vector<std::shared_ptr<Sprite>> SpriteAtlas::GetSprites() const {
    std::vector<std::shared_ptr<Sprite>> out;
    out.reserve(sprites_.size());
    for (const Sprite& s : sprites_) out.push_back(CopyOf(s));
    return out;
}

std::vector<std::string> SpriteAtlas::spriteNames() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const Sprite& s : sprites_) out.push_back(s.name());
    return out;
}

// With 3 sprites the atlas accounts for 4 references, so one living copy makes 5 and the result
// true. No texture gives false.
bool SpriteAtlas::IsSharedOutside() const {
    // The atlas itself holds the texture once, and once more through each of its own sprites.
    return texture_ && texture_.use_count() > static_cast<long>(1 + sprites_.size());
}

std::shared_ptr<Sprite> SpriteAtlas::CopyOf(const Sprite& sprite) const {
    auto copy = std::make_shared<Sprite>(sprite);
    copy->set_name(sprite.name() + std::string(kCopySuffix));
    return copy;
}

}  // namespace engine
