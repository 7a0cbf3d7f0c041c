// The manifest of an asset package folder ("manifest.json"): version and entries in manifest order.
//
// Parsing validates everything up front: unique locations, known kinds, string tags, and files that
// exist inside the package folder (no "..", no absolute paths, no symbolic links leading out). Any
// fault throws AssetError naming the package, the entry and the reason. AssetPackage owns one.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetInfo.h"

namespace engine {

class PackageManifest {
  public:
    static constexpr const char* kFileName = "manifest.json";

    // Reads and validates <folder>/manifest.json.
    static PackageManifest Load(const std::string& packageName, const std::filesystem::path& folder);
    // Validates manifest text; files are checked against `folder`.
    static PackageManifest Parse(const std::string& text, const std::string& packageName,
                                 const std::filesystem::path& folder);

    // The full path of a package-relative file, or an empty path with `reason` filled when the file is
    // missing or lies outside the folder.
    static std::filesystem::path ResolveInside(const std::filesystem::path& folder,
                                               const std::string& relative, std::string* reason);

    const std::string& version() const { return version_; }
    const std::vector<AssetInfo>& entries() const { return entries_; }
    std::optional<size_t> IndexOf(std::string_view location) const;
    // Indices of the entries carrying `tag`, in manifest order (empty for an unknown tag).
    const std::vector<size_t>& Tagged(std::string_view tag) const;

  private:
    std::string version_;
    std::vector<AssetInfo> entries_;
    std::map<std::string, size_t, std::less<>> byLocation_;
    std::map<std::string, std::vector<size_t>, std::less<>> byTag_;
};

}  // namespace engine
