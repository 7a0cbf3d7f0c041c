// Scenes: named sets of root objects, loaded by name in single mode, and the persistent set of
// objects kept across loads.
//
// A scene is registered with a builder (code, or a scene from the asset package) and loaded by name:
// the load happens at the end of the current frame; the active scene's objects are destroyed, except
// those kept with DontDestroyOnLoad, then the new scene is built. Listeners hear sceneUnloaded and
// sceneLoaded. The World (engine/core/World.h) owns the scenes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend class GameObject;
    friend class World;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// A scene load in progress.
class SceneLoadOperation {
  public:
    bool isDone() const { return done_; }
    // Runs when the load has finished (at once if it already has).
    void OnCompleted(std::function<void()> callback);

  private:
    friend class World;
    bool done_ = false;
    std::vector<std::function<void()>> callbacks_;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    // Registers (or replaces) how a scene is built.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    // Loads in single mode at the end of this frame. Unknown names log an error and load nothing.
    static std::shared_ptr<SceneLoadOperation> LoadScene(const std::string& name);
    static Scene* GetActiveScene();
    static int AddSceneLoaded(std::function<void(Scene&)> listener);
    static int AddSceneUnloaded(std::function<void(Scene&)> listener);
    static void RemoveListener(int id);
};

}  // namespace engine
