// Base of everything a canvas draws and the pointer can hit: colour, raycast target, dirty hooks.
//
// A Graphic is a component on a UI object (one with a rect transform) under a Canvas. The canvas
// walks its tree and calls DrawGraphic with the object's local-to-world matrix; subclasses (Image,
// RawImage, the text component) draw their rect-space geometry through the DrawContext helpers. The
// pointer event system hits a graphic when raycastTarget is set and IsRaycastLocationValid accepts the
// point in its local space. The object owns the component.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {
class Camera;
class Material;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;

class Graphic : public Drawable {
  public:
    Graphic() { AddDrawRole(kGraphic); }
    Color color() const { return color_; }
    void set_color(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool on) { raycastTarget_ = on; }
    // Grows (negative values shrink) the hit area beyond the rect: left, bottom, right, top.
    Vector4 raycastPadding() const { return raycastPadding_; }
    void set_raycastPadding(Vector4 p) { raycastPadding_ = p; }

    Transform* rectTransform() const { return transform(); }
    // The nearest canvas above (or on) this object; null when the graphic is not under a canvas.
    Canvas* canvas() const;

    // Draws the graphic. `model` is the object's local-to-world matrix as the canvas walk computed it;
    // ctx.alpha already holds the canvas groups' alpha and ctx.clip the masks' clip.
    virtual void DrawGraphic(DrawContext& ctx, const Matrix2D& model) = 0;
    // Brings what DrawGraphic would build and cache up to date without drawing; the canvas calls it
    // instead of DrawGraphic on a renderer that produces no pixels.
    virtual void PrepareGeometry() {}
    // Whether a point in this object's local space counts as a hit (the rect grown by the padding).
    virtual bool IsRaycastLocationValid(Vector2 localPoint) const;
    // Full hit test of a screen point, as the event system would do it for this graphic alone: active,
    // enabled, raycast target, inside every RectMask2D/Mask above, no canvas group above blocking, and
    // inside the rect. `eventCamera` null means the canvas lives in screen pixels.
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // Hooks for subclasses that cache geometry or sizes; SetLayoutDirty also queues a layout rebuild.
    virtual void SetVerticesDirty() {}
    virtual void SetLayoutDirty();
    void SetAllDirty() {
        SetVerticesDirty();
        SetLayoutDirty();
    }

    // Graphics draw only through their canvas: the camera pass reaching one outside any canvas draws
    // nothing, as a graphic without a canvas has no UI space to live in.
    void Draw(DrawContext& ctx) final { (void)ctx; }

    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

    // ---- Material (engine/effects; drawn through MaterialDraw::DrawGraphic) ----
    // The material the graphic draws with: the one assigned, else the shared Material::DefaultUI().
    // Assign a copy (Material::Instantiate) before changing parameters for this graphic alone.
    std::shared_ptr<Material> material() const;
    void set_material(std::shared_ptr<Material> m) { material_ = std::move(m); }
    // The material assigned to this graphic; null when it draws with the shared default.
    const std::shared_ptr<Material>& assignedMaterial() const { return material_; }

  private:
    std::shared_ptr<Material> material_;
    Color color_ = Color::white();
    Vector4 raycastPadding_;
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
