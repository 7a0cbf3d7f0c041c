// Reads one manifest entry from the package folder and makes the asset object of its kind.
//
// Used by AssetPackage for every load; it holds no state between loads. Every failure (missing file,
// bad JSON, a picture that does not decode, an atlas rect outside its texture, a data field that does
// not fit) throws AssetError naming the entry's location and the reason. Textures are PNG files only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetInfo.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

class AssetPackage;
class Texture2D;

class AssetLoader {
  public:
    // Widest and tallest texture accepted (the largest that common phone GPUs hold).
    static constexpr uint32_t kMaxTextureSide = 8192;

    AssetLoader(const std::filesystem::path& folder, const TypeRegistry& registry,
                const AssetPackage* package)
        : folder_(folder), registry_(registry), package_(package) {}

    std::shared_ptr<Asset> Load(const AssetInfo& info) const;

  private:
    std::filesystem::path PathOf(const AssetInfo& info, const std::string& relative) const;
    std::string ReadBytes(const AssetInfo& info, const std::filesystem::path& path) const;
    nlohmann::json ParseJson(const AssetInfo& info, const std::string& text) const;
    std::shared_ptr<Texture2D> LoadTexture(const AssetInfo& info, const std::filesystem::path& path,
                                           const std::string& name) const;
    std::shared_ptr<Asset> LoadAtlas(const AssetInfo& info, const std::filesystem::path& path) const;

    const std::filesystem::path& folder_;
    const TypeRegistry& registry_;
    const AssetPackage* package_;
};

}  // namespace engine
