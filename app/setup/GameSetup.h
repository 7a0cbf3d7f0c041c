// How the game's layers are joined before the first scene: the one place where every seam is installed.
//
// A lower layer reaches a later one only through the interfaces of its `seams/` folder (FoundationToData,
// DataToUi, UiToScreens, ...). Install puts one implementation of each in place: the later layer's own where
// it exists (the data layer's FoundationToDataImpl, the UI layer's DataToUiImpl), otherwise the named
// stand-in of app/standins that the later layer will replace. It then checks that every interface is
// installed, so a missing one stops the start with its name instead of failing somewhere in play. Together
// with the data types, the template components, the asset registries and the save stores it registers, and
// the start-up scene, which is built from the files shipped with the app. Static; the implementations live
// for the run. Tests that need the game's own wiring call the same Install.
#pragma once

#include <string_view>
#include <vector>

namespace quorapp {

class GameSetup final {
  public:
    // The location (and name) of the start-up scene among the built-in files.
    static constexpr const char* kStartupScene = "Startup";

    // One interface between the layers: its name and whether an implementation is installed now.
    struct SeamState {
        std::string_view name;
        bool installed = false;
    };

    GameSetup() = delete;

    // Registers the types, templates, registries and save stores, installs every seam and checks them
    // (CheckSeams). Safe to call again (tests make a new engine per case); installing again puts the game's
    // own implementations back in place of any a test installed.
    static void Install();
    // Registers the start-up scene with the current engine and asks for it (it is built at the end of the
    // current frame).
    static void LoadStartupScene();

    // Every interface between the layers, in the order of the layers.
    static std::vector<SeamState> Seams();
    // Throws std::logic_error naming each interface that has no implementation installed.
    static void CheckSeams();
};

}  // namespace quorapp
