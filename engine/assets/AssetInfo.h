// What the package manifest says about one asset: its location, kind, file and tags.
//
// AssetInfo values are handed out by AssetPackage::GetInfos in manifest order; they are plain copies
// and stay valid after the package is gone. AssetKind has one name table beside it for the manifest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AssetKind { Data, Template, Texture, Atlas, Audio, Text, Scene };

// The manifest word of a kind ("data", "template", ...), and the reverse lookup.
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view name);

struct AssetInfo {
    std::string location;  // the asset's address in the package
    AssetKind kind = AssetKind::Data;
    std::string file;               // path relative to the package folder
    std::vector<std::string> tags;  // in manifest order

    // The asset's name: the file name without folder and extension ("skills/1001.json" → "1001").
    std::string AssetName() const;
    bool HasTag(std::string_view tag) const;
};

}  // namespace engine
