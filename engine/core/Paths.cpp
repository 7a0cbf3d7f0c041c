/*
 * Resolves the data and asset folders and opens web or mail addresses through xdg-open. Each
 * folder is worked out afresh on every call, with an override set in code going before the
 * environment and the environment before a fallback. The overrides, the last address and the
 * application settings are process-wide and unlocked.
 */
#include "engine/core/Paths.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {
std::string& DataOverride() {
    static std::string s;
    return s;
}
std::string& AssetOverride() {
    static std::string s;
    return s;
}
std::string& LastUrl() {
    static std::string s;
    return s;
}
bool g_openEnabled = true;
int g_targetFrameRate = -1;
}  // namespace

std::string Paths::persistentDataPath() {
    if (!DataOverride().empty()) return DataOverride();
    // An empty variable counts as unset, here and for HOME; without either, the folder is relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Join(xdg, "quor");
    if (const char* home = std::getenv("HOME"); home && *home)
        return Join(Join(home, ".local/share"), "quor");
    return "./quor-data";
}

void Paths::SetPersistentDataPath(const std::string& path) {
    DataOverride() = path;
}

std::string Paths::assetRoot() {
    if (!AssetOverride().empty()) return AssetOverride();
    if (const char* env = std::getenv("QUOR_ASSETS"); env && *env) return env;
    return QUOR_ASSET_ROOT;
}

void Paths::SetAssetRoot(const std::string& path) {
    AssetOverride() = path;
}

bool Paths::CreateDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The answer comes from this check and not from create_directories, which also reports false
    // when the folder was already there.
    return std::filesystem::is_directory(path, ec);
}

std::string Paths::Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    // One slash is dropped or added as needed: "a/" with "/b", "a" with "/b" and "a" with "b" all
    // give "a/b".
    bool as = a.back() == '/', bs = b.front() == '/';
    if (as && bs) return a + b.substr(1);
    if (as || bs) return a + b;
    return a + "/" + b;
}

bool Application::OpenURL(const std::string& url) {
    // Recorded before the checks, so lastOpenedURL also shows refused addresses.
    LastUrl() = url;
    bool allowed =
        url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!allowed) {
        Log::Warning("OpenURL refused an address that is not http(s) or mailto.");
        return false;
    }
    // With opening disabled, an allowed address still reports success, while a refused one has
    // already failed above.
    if (!g_openEnabled) return true;
    // posix_spawnp passes the address as one argument; no shell ever sees it.
    pid_t pid = 0;
    std::string arg0 = "xdg-open";
    char* argv[] = {arg0.data(), const_cast<char*>(url.c_str()), nullptr};
    // posix_spawnp returns an error number, not -1, so anything but zero is a failure.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("OpenURL: xdg-open could not be started.");
        return false;
    }
    // Reap it without blocking the frame: xdg-open exits quickly after handing over.
    waitpid(pid, nullptr, WNOHANG);
    return true;
}

const std::string& Application::lastOpenedURL() {
    return LastUrl();
}
void Application::SetOpenURLEnabled(bool enabled) {
    g_openEnabled = enabled;
}
int Application::targetFrameRate() {
    return g_targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    g_targetFrameRate = fps;
}

}  // namespace engine
