#include "foundation/game/SceneLoader.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Quor {
namespace {

// A token kept by the engine whose scene notifications are subscribed: it expires with that engine, so a
// new engine (tests) gets subscriptions of its own even when it lives at the same address.
std::weak_ptr<void>& Subscription() {
    static std::weak_ptr<void> token;
    return token;
}

void RunOnce(std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    run();
}

}  // namespace

Enum_SceneName::Enum SceneLoader::m_lastScene = Enum_SceneName::Enum::Game;
Enum_SceneName::Enum SceneLoader::m_currentScene = Enum_SceneName::Enum::Game;
std::function<void()> SceneLoader::_onSceneLoaded;
std::function<void()> SceneLoader::_onSceneUnloaded;

void SceneLoader::Load(Enum_SceneName::Enum scene) {
    EnsureSubscribed();
    m_lastScene = m_currentScene;
    m_currentScene = scene;
    engine::SceneManager::LoadScene(Enum_SceneName::ToGoodString(scene));
}

void SceneLoader::EnsureSubscribed() {
    engine::Engine* current = engine::Engine::current();
    if (current == nullptr || !Subscription().expired()) return;
    auto token = std::make_shared<int>(0);
    current->services.push_back(token);
    Subscription() = token;
    // The scene names are checked against the enumeration; a scene it does not know is content that does
    // not fit, reported to the log rather than thrown through the engine's scene switch.
    engine::SceneManager::AddSceneLoaded([](engine::Scene&) {
        RunOnce(_onSceneLoaded);
        if (m_currentScene != Enum_SceneName::Enum::Game) {
            engine::Log::Error("<SceneLoaded> error,reason:scene name not find.");
        }
    });
    engine::SceneManager::AddSceneUnloaded([](engine::Scene&) {
        RunOnce(_onSceneUnloaded);
        if (m_lastScene != Enum_SceneName::Enum::Game) {
            engine::Log::Error("<SceneUnloaded> error,reason:scene name not find.");
        }
    });
}

}  // namespace Quor
