/*
 * Stores and looks up named shader parameters in three ordered maps, one each for floats, vectors
 * and textures. Setters overwrite or insert through one shared helper, and a name is unique only
 * within its kind.
 */
#include "engine/effects/MaterialPropertyBlock.h"

#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// The maps compare with std::less<>, so the lookup works on the string_view directly; a
// std::string is built only when the name is new.
template <class Map, class V>
void Put(Map& map, std::string_view name, V value) {
    auto it = map.find(name);
    if (it != map.end())
        it->second = std::move(value);
    else
        map.emplace(std::string(name), std::move(value));
}
}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    Put(floats_, name, value);
}

void MaterialPropertyBlock::SetVector(std::string_view name, Vector4 value) {
    Put(vectors_, name, value);
}

void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    Put(textures_, name, std::move(texture));
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    auto v = FindVector(name);
    if (!v) return Color::clear();
    return {v->x, v->y, v->z, v->w};
}

// Null means either unset or deliberately set to none; HasTexture tells the two apart.
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second : nullptr;
}

std::optional<float> MaterialPropertyBlock::FindFloat(std::string_view name) const {
    auto it = floats_.find(name);
    if (it == floats_.end()) return std::nullopt;
    return it->second;
}

// An empty result lets a caller distinguish an unset parameter from a stored zero vector.
std::optional<Vector4> MaterialPropertyBlock::FindVector(std::string_view name) const {
    auto it = vectors_.find(name);
    if (it == vectors_.end()) return std::nullopt;
    return it->second;
}

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace engine
