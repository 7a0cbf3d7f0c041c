// Where the game keeps its files, and opening addresses in the user's browser.
//
// The persistent data folder is $XDG_DATA_HOME/quor (default ~/.local/share/quor); tests point it at a
// scratch folder with SetPersistentDataPath. The asset root is the folder that holds the packages
// (assets/ in the source tree unless QUOR_ASSETS is set or SetAssetRoot is called).
#pragma once

#include <string>

namespace engine {

class Paths {
  public:
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    static std::string assetRoot();
    static void SetAssetRoot(const std::string& path);
    // Creates a folder and its parents; true when it exists afterwards.
    static bool CreateDirectories(const std::string& path);
    // Joins two path parts with one '/'.
    static std::string Join(const std::string& a, const std::string& b);
};

class Application {
  public:
    // Hands an http(s) or mailto address to xdg-open as a single argument, never through a shell.
    // Other schemes are refused (logged). Returns true when the opener was started.
    static bool OpenURL(const std::string& url);
    // The last address passed to OpenURL (tests read it); opening can be disabled for tests.
    static const std::string& lastOpenedURL();
    static void SetOpenURLEnabled(bool enabled);
    // Target frame rate (-1: as fast as the backend presents).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
