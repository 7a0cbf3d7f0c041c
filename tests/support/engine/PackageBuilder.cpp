/*
 * Gathers manifest entries in memory while writing each file to disk at once. Data goes through
 * Entry, and Entry and both manifest writers go through File, which creates parent folders. Open
 * saves the entries as the manifest before it initialises a package on the same folder, so entries
 * added later need another manifest write.
 */
#include "tests/support/engine/PackageBuilder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/PixelBuffer.h"
#include "tests/support/Scratch.h"

namespace quor::test {
namespace fs = std::filesystem;

PackageBuilder::PackageBuilder(std::string packageName) : name_(std::move(packageName)) {
    // Only this package's own folder is emptied: a test may build several packages side by side.
    folder_ = EmptyScratchFolder(fs::path("assets") / TestCaseFileName() / name_);
}

// An existing file is replaced, and binary mode keeps line ends as given.
PackageBuilder& PackageBuilder::File(const std::string& relative, const std::string& content) {
    fs::path path = folder_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return *this;
}

bool PackageBuilder::Png(const std::string& relative, int width, int height, uint32_t rgba) {
    fs::path path = folder_ / relative;
    fs::create_directories(path.parent_path());
    engine::PixelBuffer image(width, height, rgba);
    return image.SavePNG(path.string());
}

// Null content records an entry without writing its file, while an empty string still writes an
// empty one.
PackageBuilder& PackageBuilder::Entry(const std::string& location, const std::string& kind,
                                      const std::string& file, std::vector<std::string> tags,
                                      const char* content) {
    entries_.push_back({{"location", location}, {"kind", kind}, {"file", file}, {"tags", tags}});
    if (content) File(file, content);
    return *this;
}

PackageBuilder& PackageBuilder::Data(const std::string& location, const nlohmann::json& json,
                                     std::vector<std::string> tags) {
    // Location "ui/main" gives "data/ui/main.json", and File then creates data/ui.
    std::string file = "data/" + location + ".json";
    return Entry(location, "data", file, std::move(tags), json.dump().c_str());
}

void PackageBuilder::WriteManifest(const std::string& version) {
    nlohmann::json manifest{{"version", version}, {"entries", entries_}};
    File("manifest.json", manifest.dump(2));
}

void PackageBuilder::WriteRawManifest(const std::string& text) {
    File("manifest.json", text);
}

// Replaces any manifest.json written earlier, including one from WriteRawManifest.
std::unique_ptr<engine::AssetPackage> PackageBuilder::Open(const std::string& version) {
    WriteManifest(version);
    auto package = std::make_unique<engine::AssetPackage>(name_, folder_);
    engine::AssetResult result = package->InitializeOffline();
    EXPECT_TRUE(result.ok) << result.error;
    return package;
}

}  // namespace quor::test
