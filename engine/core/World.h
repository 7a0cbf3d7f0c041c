// The object world: the active scene, the persistent objects, the per-frame behaviour list and the
// queue of objects to free at the end of the frame.
//
// One World belongs to each Engine (engine/core/Engine.h); World::current() is the one in use, so
// tests can make a fresh world per case. The frame loop calls the Run* steps in order.
#pragma once

#include <array>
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
    void RunStart();  // Start for components enabled since the last frame
    void RunUpdate();
    void RunLateUpdate();
    void RunApplicationPause(bool paused);
    void FlushDestroyed();  // frees objects and components marked by Destroy
    void ApplyPendingSceneLoad();

    // ---- Used by GameObject / Component ----
    // Both cost the same however many behaviours exist: a component knows its places in the lists.
    void Register(Component* c);
    void Unregister(Component* c);
    // A component just enabled that has not started: it starts at the next RunStart (or in the
    // running one, when the component comes after the one being started, as a scan in registration
    // order would reach it).
    void QueueStart(Component* c);
    void QueueDestroy(GameObject* obj);
    void QueueDestroy(Component* c);

    // ---- Scenes ----
    void RegisterScene(const std::string& name, SceneManager::Builder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    std::shared_ptr<SceneLoadOperation> LoadScene(const std::string& name);
    int AddSceneListener(bool loaded, std::function<void(Scene&)> listener);
    void RemoveSceneListener(int id);
    size_t behaviourCount() const { return lists_[kAll].items.size(); }

  private:
    // Components in registration order: all of them, and those whose class has its own Update or
    // LateUpdate (the update steps walk only those). nullptr marks a removed component.
    enum ListId { kAll, kUpdate, kLateUpdate, kListCount };
    struct BehaviourList {
        std::vector<Component*> items;
        size_t removed = 0;
    };
    void FreeObject(GameObject* obj);
    // Closes the gaps of removed components once they are half a list (never during an update step,
    // whose loop indexes the list), so the steps' loops cost what the live components do.
    void CompactLists();

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::array<BehaviourList, kListCount> lists_;
    // Enabled components that have not started, with their places in the list of all components (the
    // registration order, kept here so that sorting them reads no component, and renewed when that
    // list is compacted); starting_ is the list RunStart works through, in registration order. A
    // removed component leaves nullptr.
    struct Waiting {
        int slot;
        Component* component;
    };
    std::vector<Waiting> pending_;
    std::vector<Waiting> starting_;
    bool startRunning_ = false;
    size_t startAt_ = 0;  // position in starting_ of the component being started
    int startSlot_ = -1;  // its place in the list of all components
    int startLimit_ = 0;  // components registered during RunStart start at the next one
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
