// How the game's layers are joined before the first scene: the hooks each lower layer leaves for the ones
// above.
//
// The foundation library cannot see the save stores, the audio record or the floating texts that sit above
// it, so each leaves a hook (the game root's loading step, the music's clips and settings, the save stores'
// toasts) that this class fills once at start-up, together with the template components of the scenes and
// the start-up scene itself, which is built from the files shipped with the app. Static, no state of its own.
#pragma once

namespace quorapp {

class GameSetup final {
  public:
    // The location (and name) of the start-up scene among the built-in files.
    static constexpr const char* kStartupScene = "Startup";

    GameSetup() = delete;

    // Fills every hook; safe to call again (tests make a new engine per case).
    static void Install();
    // Registers the start-up scene with the current engine and asks for it (it is built at the end of the
    // current frame).
    static void LoadStartupScene();
};

}  // namespace quorapp
