// The root of a UI tree: where its graphics are drawn (on screen, through a camera, or in the world)
// and in which order canvases are drawn and hit.
//
// A Canvas component sits on the root object of a UI tree; the tree's objects are drawn by the canvas
// and never by the camera pass (drawsChildren() is true). Canvas::Create makes the usual set-up: a
// canvas, a CanvasScaler matching width 1080 and a GraphicRaycaster. The object owns the component.
//
// Draw order (deterministic, also the reverse of hit priority):
//  1. Canvases with a camera (ScreenSpaceCamera with a camera, WorldSpace) after every camera has
//     drawn, ordered by camera depth, then sortingOrder, then their place in the object tree
//     (scene roots in order, depth-first in sibling order).
//  2. Overlay canvases (ScreenSpaceOverlay, and ScreenSpaceCamera without a camera) above all of
//     those, ordered by sortingOrder, then tree order.
// Inside a canvas, objects draw in sibling order, a parent before its children, so later siblings are
// on top; inactive subtrees are skipped. A canvas nested inside another canvas is drawn in place as
// part of its parent canvas (its own sorting order is not used).
//
// Units: a screen-space canvas is sized by its CanvasScaler (1080 units wide when matching width), so
// the game's adaptation factor v = screen height × 1080 / (screen width × 2400) is canvas height / 2400.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {
class Camera;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

namespace engine::ui {

class UISystem;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

inline constexpr std::array<std::pair<RenderMode, std::string_view>, 3> kRenderModeNames{{
    {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
    {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
    {RenderMode::WorldSpace, "WorldSpace"},
}};

class Canvas : public Drawable {
  public:
    Canvas() { AddDrawRole(kCanvas); }
    // Makes a UI object with a Canvas in `mode`; screen-space canvases also get a CanvasScaler
    // (reference 1080 x 2400, matching width) and every canvas a GraphicRaycaster.
    static Canvas* Create(std::string name, Transform* parent, RenderMode mode, Camera* camera = nullptr,
                          int sortingOrder = 0);

    RenderMode renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera of ScreenSpaceCamera and WorldSpace canvases (WorldSpace falls back to Camera::main()).
    Camera* worldCamera() const { return camera_.get(); }
    void set_worldCamera(Camera* camera) { camera_ = camera; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    // Kept for templates; in 2D the distance of a camera canvas from its camera has no effect.
    float planeDistance() const { return planeDistance_; }
    void set_planeDistance(float d) { planeDistance_ = d; }

    // True when no enabled canvas sits above this one.
    bool isRootCanvas() const;
    // The outermost enabled canvas of this tree (this one when it is a root).
    Canvas* rootCanvas();
    // Drawn like an overlay: ScreenSpaceOverlay, or ScreenSpaceCamera without a camera.
    bool drawsAsOverlay() const;
    // The camera that sees this canvas for drawing and hits; null for overlay canvases.
    Camera* eventCamera() const;
    // Screen pixels per canvas unit for screen-space canvases (the scaler's factor, else 1).
    float scaleFactor() const;

    // Sizes a screen-space root canvas (through its scaler) and places it to fill the screen or the
    // camera's view. World-space canvases keep their authored placement.
    void UpdatePlacement();
    // Screen pixels (origin bottom-left) to this canvas's world space and back. Overlay canvases use
    // screen pixels as their world space.
    bool ScreenToWorldPoint(Vector2 screen, Vector2& world) const;
    Vector2 WorldToScreenPoint(Vector2 world) const;
    // World space to output pixels with y down (what the renderer takes).
    Matrix2D viewMatrix() const;

    // Draws this canvas's tree (called by the UI render pass in the order above).
    void DrawCanvas(Renderer& renderer);

    // The camera pass never draws a canvas tree; the UI pass does.
    void Draw(DrawContext& ctx) override { (void)ctx; }
    bool drawsChildren() const override { return true; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
    int sortingOrder_ = 0;
    float planeDistance_ = 100;
    UISystem* system_ = nullptr;
};

}  // namespace engine::ui
