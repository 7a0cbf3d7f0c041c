/*
 * Converts asset kinds to and from their manifest words through one table, derives an asset's name
 * from its path and tests its tags.
 */
#include "engine/assets/AssetInfo.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {
// A new kind needs a row and a larger count here, or it reads as "unknown" and cannot be parsed.
constexpr std::array<std::pair<AssetKind, std::string_view>, 7> kKindNames{{
    {AssetKind::Data, "data"},
    {AssetKind::Template, "template"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Atlas, "atlas"},
    {AssetKind::Audio, "audio"},
    {AssetKind::Text, "text"},
    {AssetKind::Scene, "scene"},
}};
}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    return "unknown";
}

// The match is exact, including case.
std::optional<AssetKind> ParseAssetKind(std::string_view name) {
    for (const auto& [k, n] : kKindNames)
        if (n == name) return k;
    return std::nullopt;
}

std::string AssetInfo::AssetName() const {
    size_t slash = file.find_last_of('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    // Only the last extension goes ("a.b.json" gives "a.b"), and a leading dot is kept.
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}

bool AssetInfo::HasTag(std::string_view tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace engine
