// The engine: owns the backend, input, object world, routine scheduler and systems, and runs frames.
//
// One frame: time advances; the backend's events become this frame's input; systems' PreUpdate (the
// pointer event system, triggers, pending asset loads); Start and Update of behaviours; routines that
// wait for the next frame or for seconds; LateUpdate; systems' PostLateUpdate (tweens); Layout; Render
// (cameras by depth, then the systems' render passes such as screen canvases); Present; end-of-frame
// routines; objects destroyed during the frame are freed; a requested scene load happens. Tests make
// an Engine on the null or headless backend with a fixed step and call Frame() themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Input.h"

namespace engine {

class World;
class RoutineScheduler;
class Renderer;
class GameObject;
class PixelBuffer;

enum class BackendKind { Sdl, Headless, Null };

struct EngineOptions {
    BackendKind backend = BackendKind::Null;
    BackendOptions window;
    // Fixed step: every frame lasts exactly fixedDeltaTime seconds (headless runs and tests).
    bool fixedStep = true;
    double fixedDeltaTime = 1.0 / 60.0;
    // Seed of the engine random source; 0 keeps a random seed.
    uint32_t randomSeed = 0;
};

// A part of the engine that runs at fixed points of every frame (event system, physics, tweens, UI).
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void PreUpdate() {}
    virtual void PostLateUpdate() {}
    virtual void Layout() {}
    // Draws after the cameras, in order of renderOrder() (screen canvases, overlays).
    virtual void Render(Renderer& renderer) { (void)renderer; }
    virtual int renderOrder() const { return 0; }
    // Where an object is on screen (for scripted taps); nothing when this system doesn't know it.
    virtual std::optional<Vector2> ScreenPositionOf(GameObject& obj) {
        (void)obj;
        return std::nullopt;
    }
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    Backend& backend() { return *backend_; }
    Renderer& renderer();
    InputState& input() { return input_; }
    World& world() { return *world_; }
    RoutineScheduler& routines() { return *routines_; }
    const EngineOptions& options() const { return options_; }

    // Systems are not owned; remove them before they die.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    // Runs `fn` at the end of this frame's update steps, once (before rendering).
    void RunBeforeRender(std::function<void()> fn);

    // Runs one frame. Returns false once the user has asked to quit.
    bool Frame();
    // Runs frames until quit or until `maxFrames` frames have run (-1: no limit).
    void Run(int maxFrames = -1);
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // Tells behaviours that the application was paused or resumed.
    void SetApplicationPaused(bool paused);

    // Reads the last rendered frame.
    bool Screenshot(PixelBuffer& out);
    bool SaveScreenshot(const std::string& pngPath, std::string* error = nullptr);
    // Screen position of an object's centre, asked of the systems, else through the main camera.
    std::optional<Vector2> ScreenPositionOf(GameObject& obj);

    Color clearColor{0.08f, 0.08f, 0.1f, 1};
    std::vector<std::shared_ptr<void>> services;  // engine-lifetime helpers, freed after the world (tweens)

  private:
    void RenderFrame();

    EngineOptions options_;
    std::unique_ptr<Backend> backend_;
    InputState input_;
    std::unique_ptr<World> world_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<EngineSystem*> systems_;
    std::vector<std::function<void()>> beforeRender_;
    double startTime_ = 0;
    double lastTime_ = 0;
    bool quit_ = false;
    bool paused_ = false;
    Engine* previous_ = nullptr;
};

// Screen size in pixels.
class Screen {
  public:
    static int width();
    static int height();
    static Vector2Int size();
};

// The current frame's input, read by game code (forwards to the engine's InputState).
class Input {
  public:
    static const InputState& state();
    static int touchCount() { return state().touchCount(); }
    static const Touch& GetTouch(int index) { return state().GetTouch(index); }
    static Vector2 mousePosition() { return state().mousePosition(); }
    static bool GetMouseButton(int b) { return state().GetMouseButton(b); }
    static bool GetMouseButtonDown(int b) { return state().GetMouseButtonDown(b); }
    static bool GetMouseButtonUp(int b) { return state().GetMouseButtonUp(b); }
    static Vector2 mouseScrollDelta() { return state().mouseScrollDelta(); }
    static bool GetKeyDown(KeyCode k) { return state().GetKeyDown(k); }
};

}  // namespace engine
