// Small helpers shared by the fuzz targets: a scratch folder of the process, whole-file writes, quiet logs.
//
// Every target is a libFuzzer entry point (LLVMFuzzerTestOneInput) over one reader of outside data. What the
// reader refuses with its own error type is the expected outcome; anything else that escapes (another
// exception, a sanitizer report, a crash) is a finding.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace quorfuzz {

// A folder for the files this process writes: $QUOR_FUZZ_TMP (or /dev/shm, or /tmp) / quor-fuzz-<name>-<pid>.
inline std::string ScratchFolder(const std::string& name) {
    const char* base = std::getenv("QUOR_FUZZ_TMP");
    std::string root = base ? base : (std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
    std::string folder = root + "/quor-fuzz-" + name + "-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Removed again when the process ends normally (after a finding it stays, beside the finding).
    static struct Remover {
        std::vector<std::string> folders;
        ~Remover() {
            std::error_code ec;
            for (const std::string& f : folders) std::filesystem::remove_all(f, ec);
        }
    } remover;
    remover.folders.push_back(folder);
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The log still records; it only stops echoing every refused input to standard error.
inline void QuietLogs() {
    engine::Log::SetEchoToStderr(false);
}

}  // namespace quorfuzz
