// Key-value preferences (int, float, string) kept in a small JSON file in the data folder.
//
// Values are read from "prefs.json" under Paths::persistentDataPath() on first use and written back by
// Save() (atomically: a temporary file renamed over the old one). An unreadable file is kept as
// "prefs.json.bad" and the preferences start empty.
#pragma once

#include <string>

namespace engine {

class PlayerPrefs {
  public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();
    // Forgets what was read, so the next access reads the file again (tests, changed data folder).
    static void Reload();
};

}  // namespace engine
