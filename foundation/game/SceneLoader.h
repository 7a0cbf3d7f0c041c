// Scene switching by name through the engine's own scene loading, with one-shot loaded/unloaded callbacks.
//
// Static. The first use subscribes to the engine's scene-loaded and scene-unloaded notifications (again
// whenever a new engine runs). Load remembers the previous and the new scene and loads the new one in single
// mode. The game itself enters "Game" through the asset package (Boot); this class is the plain road. Main
// thread only.
#pragma once

#include <functional>

#include "foundation/game/Enum_SceneName.h"

namespace Quor {

class SceneLoader final {
  public:
    SceneLoader() = delete;

    // m_lastScene = m_currentScene, m_currentScene = scene, then the engine loads the scene by its name
    // (at the end of the frame).
    static void Load(Enum_SceneName::Enum scene);

    static Enum_SceneName::Enum m_lastScene;
    static Enum_SceneName::Enum m_currentScene;
    // Run once at the next scene loaded / unloaded notification, then cleared.
    static std::function<void()> _onSceneLoaded;
    static std::function<void()> _onSceneUnloaded;

  private:
    static void EnsureSubscribed();
};

}  // namespace Quor
