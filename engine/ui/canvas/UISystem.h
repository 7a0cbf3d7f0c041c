// The UI's place in the frame loop: canvas placement, layout resolution and the canvas render pass.
//
// One UISystem exists per Engine while any UI component (canvas, layout group, fitter) is enabled:
// the first one to enable makes it and registers it with the engine, the last one to go removes it.
// It owns the engine's EventSystem, which dispatches pointer input in PreUpdate. Each frame's Layout
// step places screen canvases, detects layout groups whose children changed and rebuilds every dirty
// layout root; the Render step draws the canvases in the order documented in Canvas.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {
class Component;
class GameObject;
class Renderer;
}  // namespace engine

namespace engine::ui {

class Canvas;
class EventSystem;

class UISystem final : public EngineSystem {
  public:
    // The system of the current engine, made and registered on first use; null without an engine.
    // Every Acquire is paired with one Release by the same user.
    static UISystem* Acquire();
    // The system of the current engine if one exists (never makes one).
    static UISystem* current();
    void Release();

    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    Engine& engine() const { return *engine_; }
    EventSystem& eventSystem() { return *events_; }

    // ---- Canvases ----
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled root canvases (not nested in another canvas) in draw order, bottom first.
    std::vector<Canvas*> RootCanvasesInDrawOrder() const;
    // Sizes and places every screen-space root canvas for the current screen and cameras.
    void PlaceCanvases();

    // ---- Layout ----
    // Layout groups and content size fitters register so that changes of their children are noticed.
    void AddLayoutController(Component* controller);
    void RemoveLayoutController(Component* controller);
    // The pair a layout controller runs when it is enabled and disabled: acquires the system and registers
    // the controller (null without an engine), and unregisters it, releases the system and clears `system`.
    static UISystem* JoinLayout(Component* controller);
    static void LeaveLayout(UISystem*& system, Component* controller);
    // Queues a subtree for rebuilding in this frame's Layout step.
    void MarkLayoutRootForRebuild(GameObject* root);
    // Rebuilds every queued layout root now (the Layout step does this each frame).
    void ResolveLayout();
    bool rebuildingLayout() const { return rebuilding_; }

    // ---- EngineSystem ----
    void Layout() override;
    void Render(Renderer& renderer) override;
    // Screen canvases draw after the cameras and before later overlays such as debug text.
    int renderOrder() const override { return 100; }
    std::optional<Vector2> ScreenPositionOf(GameObject& obj) override;

  private:
    explicit UISystem(Engine& engine);
    // A hash of what a registered controller's layout depends on beyond explicit dirty marks.
    static uint64_t LayoutSignature(const Component& controller);

    struct Controller {
        Component* component;
        uint64_t signature;
    };

    Engine* engine_;
    int users_ = 0;
    bool registered_ = true;
    std::unique_ptr<EventSystem> events_;
    std::vector<Canvas*> canvases_;
    std::vector<Controller> controllers_;
    std::vector<Ref<GameObject>> dirtyRoots_;
    bool rebuilding_ = false;
};

}  // namespace engine::ui
