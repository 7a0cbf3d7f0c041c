// Writes a small asset package folder for a test: files, PNG pictures and the manifest.
//
// Each test case gets its own folder under the scratch root ("assets/<Suite.Case>/<package>", the
// package's folder emptied first), so tests never see each other's files. Open() writes the manifest
// and returns an initialised package.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Log.h"

namespace quor::test {

class PackageBuilder {
  public:
    explicit PackageBuilder(std::string packageName = "Default");

    const std::filesystem::path& folder() const { return folder_; }
    const std::string& packageName() const { return name_; }

    // Writes a file below the package folder (parents created).
    PackageBuilder& File(const std::string& relative, const std::string& content);
    // Writes a PNG of one colour (0xAABBGGRR); false when the picture could not be saved.
    bool Png(const std::string& relative, int width, int height, uint32_t rgba = 0xff0000ffu);
    // Adds a manifest entry, and writes `content` to its file unless it is null.
    PackageBuilder& Entry(const std::string& location, const std::string& kind, const std::string& file,
                          std::vector<std::string> tags = {}, const char* content = nullptr);
    // A data entry whose file "data/<location>.json" holds `json`.
    PackageBuilder& Data(const std::string& location, const nlohmann::json& json,
                         std::vector<std::string> tags = {});

    // Writes manifest.json from the entries added so far.
    void WriteManifest(const std::string& version = "1.0.0");
    // Writes manifest.json as given.
    void WriteRawManifest(const std::string& text);
    // Writes the manifest and returns a package initialised from it (the test fails if that fails).
    std::unique_ptr<engine::AssetPackage> Open(const std::string& version = "1.0.0");

  private:
    std::string name_;
    std::filesystem::path folder_;
    nlohmann::json entries_ = nlohmann::json::array();
};

// Silences the standard-error echo of the log while a test provokes errors on purpose.
struct QuietLog {
    QuietLog() { engine::Log::SetEchoToStderr(false); }
    ~QuietLog() { engine::Log::SetEchoToStderr(true); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace quor::test
