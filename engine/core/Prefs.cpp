/*
 * Keeps preferences in one in-memory JSON object that is loaded from disk on first access. Getters
 * and setters all go through Values(), which does the loading; setters change memory only, and
 * nothing reaches the disk until Save(). The path is recomputed at each load and save, so after a
 * change of data folder the old values stay in memory, and would be saved to the new folder,
 * unless Reload() is called first.
 */
#include "engine/core/Prefs.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {

struct PrefsState {
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
};

PrefsState& State() {
    static PrefsState s;
    return s;
}

std::string FilePath() {
    return Paths::Join(Paths::persistentDataPath(), "prefs.json");
}

nlohmann::json& Values() {
    auto& s = State();
    if (s.loaded) return s.values;
    // Set before reading, so a missing or broken file is tried once and not on every access.
    s.loaded = true;
    s.values = nlohmann::json::object();
    std::string path = FilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) return s.values;
    std::stringstream buf;
    buf << in.rdbuf();
    // With exceptions turned off, bad JSON yields a discarded value. Valid JSON that is not an
    // object, such as an array, is rejected too, since keys need an object.
    auto parsed = nlohmann::json::parse(buf.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("Preferences file is unreadable; kept as prefs.json.bad and starting empty");
        std::error_code ec;
        // The file is copied, not moved, so the original stays in place until the next Save(). An
        // earlier .bad copy is overwritten, and a failed copy is ignored.
        std::filesystem::copy_file(path, path + ".bad", std::filesystem::copy_options::overwrite_existing,
                                   ec);
        return s.values;
    }
    s.values = std::move(parsed);
    return s.values;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int d) {
    auto& v = Values();
    auto it = v.find(key);
    // A value of another type gives the default: 2.0 stored by SetFloat is not an integer here,
    // though GetFloat does accept integers.
    return it != v.end() && it->is_number_integer() ? it->get<int>() : d;
}

float PlayerPrefs::GetFloat(const std::string& key, float d) {
    auto& v = Values();
    auto it = v.find(key);
    return it != v.end() && it->is_number() ? it->get<float>() : d;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
    auto& v = Values();
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : d;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Values()[key] = value;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Values()[key] = value;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Values().contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Values().erase(key);
}
void PlayerPrefs::DeleteAll() {
    Values() = nlohmann::json::object();
}

bool PlayerPrefs::Save() {
    std::string dir = Paths::persistentDataPath();
    if (!Paths::CreateDirectories(dir)) {
        Log::Error("Preferences: cannot create the data folder");
        return false;
    }
    std::string path = FilePath();
    // The temporary file sits beside the real one, so the rename stays within one file system and
    // the old file survives a failed write.
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << Values().dump();
        // Flushing before the test brings out errors that buffering would hide; the end of the
        // block closes the file before it is renamed.
        out.flush();
        if (!out) {
            Log::Error("Preferences: writing failed");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        Log::Error("Preferences: could not replace prefs.json: " + ec.message());
        return false;
    }
    return true;
}

void PlayerPrefs::Reload() {
    // Changes that were not saved are lost at the next access.
    State().loaded = false;
}

}  // namespace engine
