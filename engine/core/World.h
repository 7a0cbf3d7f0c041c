// The object world: the active scene, the persistent objects, the per-frame behaviour list and the
// queue of objects to free at the end of the frame.
//
// One World belongs to each Engine (engine/core/Engine.h); World::current() is the one in use, so
// tests can make a fresh world per case. The frame loop calls the Run* steps in order.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* current();
    static void SetCurrent(World* world);

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // All root objects: the active scene's, then the persistent ones.
    std::vector<GameObject*> roots() const;

    // ---- Frame steps ----
    void RunStart();         // Start for components enabled since the last frame
    void RunUpdate();
    void RunLateUpdate();
    void RunApplicationPause(bool paused);
    void FlushDestroyed();   // frees objects and components marked by Destroy
    void ApplyPendingSceneLoad();

    // ---- Used by GameObject / Component ----
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueDestroy(GameObject* obj);
    void QueueDestroy(Component* c);

    // ---- Scenes ----
    void RegisterScene(const std::string& name, SceneManager::Builder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    std::shared_ptr<SceneLoadOperation> LoadScene(const std::string& name);
    int AddSceneListener(bool loaded, std::function<void(Scene&)> listener);
    void RemoveSceneListener(int id);
    size_t behaviourCount() const { return behaviours_.size(); }

private:
    void FreeObject(GameObject* obj);

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> behaviours_;  // registration order; nullptr for removed ones
    size_t removedBehaviours_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> destroyComponents_;
    std::map<std::string, SceneManager::Builder> builders_;
    std::string pendingScene_;
    std::shared_ptr<SceneLoadOperation> pendingOp_;
    struct Listener {
        int id;
        bool loaded;
        std::function<void(Scene&)> fn;
    };
    std::vector<Listener> sceneListeners_;
    int nextListenerId_ = 1;
    int updating_ = 0;
};

}  // namespace engine
