/*
 * Draws one camera's view into a render target on demand and copies pixels back to the CPU. Render
 * first walks the world roots with DrawWorldTree, then draws each root canvas tied to the camera
 * with DrawUiTree, both filtered by the culling mask. While it draws, the camera's targetTexture
 * is swapped for the target, so sizes and matrices follow it; afterwards the texture and the
 * canvas placements are put back. Capture chains CreateTarget, a clear, Render and ReadPixels.
 */
#include "engine/render/RenderCapture.h"

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/effects/MaterialDraw.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/ui/canvas/UISystem.h"

namespace engine {
namespace {

bool Shown(const GameObject& obj, uint32_t mask) {
    // Layer 5 with mask 0x20 gives 0x20 >> 5 = 1, so the object is shown. The & 31 keeps the shift
    // within the mask's 32 bits.
    return (mask >> (obj.layer() & 31)) & 1u;
}

// The camera pass for one camera: world drawables of the shown layers, in sibling order.
void DrawWorldTree(GameObject& obj, DrawContext& ctx, uint32_t mask) {
    // An inactive or destroyed object takes its whole subtree out of the walk.
    if (!obj.activeSelf() || obj.destroyed()) return;
    bool childrenDrawn = false;
    const bool draws = (obj.drawRoles() & Component::kDrawable) != 0;
    if (draws && Shown(obj, mask)) {
        for (auto& c : obj.components()) {
            if (!c->hasDrawRole(Component::kDrawable)) continue;
            auto* d = static_cast<Drawable*>(c.get());
            if (!d->enabled() || d->destroyed()) continue;
            d->Draw(ctx);
            childrenDrawn = childrenDrawn || d->drawsChildren();
        }
    } else if (draws) {
        // The object's layer is hidden, so nothing is drawn, but a drawable that handles its own
        // subtree must still stop the walk. Otherwise its descendants would be drawn here as plain
        // world objects.
        for (auto& c : obj.components())
            if (c->hasDrawRole(Component::kDrawable) && c->enabled() && !c->destroyed())
                childrenDrawn = childrenDrawn || static_cast<Drawable*>(c.get())->drawsChildren();
    }
    if (childrenDrawn) return;
    // Children are visited even when this object's layer is hidden, since each is tested by its
    // own layer.
    for (int i = 0; i < obj.childCount(); ++i) DrawWorldTree(*obj.GetChild(i), ctx, mask);
}

// A canvas subtree as the canvas draws it (canvas groups, masks, sibling order), keeping only the
// drawing of objects on shown layers. Groups and masks act whatever their object's layer is.
void DrawUiTree(GameObject& obj, DrawContext& ctx, const Matrix2D& parentModel, uint32_t mask) {
    if (!obj.activeSelf() || obj.destroyed()) return;
    Matrix2D model = parentModel * obj.transform()->localMatrix();
    float savedAlpha = ctx.alpha;
    bool clips = false;
    ui::Mask* maskComp = nullptr;
    // Groups and masks are gathered before anything is drawn, so they take effect wherever they
    // stand in the component list.
    for (auto& c : obj.components()) {
        Component* comp = c.get();
        if (!comp->enabled() || comp->destroyed()) continue;
        if (comp->hasDrawRole(Component::kCanvasGroup)) {
            auto* g = static_cast<ui::CanvasGroup*>(comp);
            // An inherited alpha of 0.5 and a group alpha of 0.5 give 0.25; a group that ignores
            // its parents gives 0.5.
            ctx.alpha = (g->ignoreParentGroups() ? 1.f : ctx.alpha) * g->alpha();
        } else if (comp->hasDrawRole(Component::kRectMask2D)) {
            clips = true;
        } else if (comp->hasDrawRole(Component::kMask)) {
            // A mask without a graphic does not clip.
            if (auto* m = static_cast<ui::Mask*>(comp); m->graphic()) {
                clips = true;
                maskComp = m;
            }
        }
    }
    // Nothing in this subtree is drawn at zero alpha. The inherited value is restored first
    // because siblings share the same ctx.
    if (ctx.alpha <= 0) {
        ctx.alpha = savedAlpha;
        return;
    }
    bool shown = Shown(obj, mask);
    bool drawChildren = true;
    for (size_t i = 0; i < obj.components().size(); ++i) {
        Component* comp = obj.components()[i].get();
        if (!comp->enabled() || comp->destroyed()) continue;
        if (comp->hasDrawRole(Component::kGraphic)) {
            auto* g = static_cast<ui::Graphic*>(comp);
            // A mask can hide its own graphic and still clip the children; other graphics on the
            // object are drawn as usual.
            if (!shown || (maskComp && maskComp->graphic() == g && !maskComp->showMaskGraphic())) continue;
            // The graphic draws itself when MaterialDraw reports that it did not handle it.
            if (!MaterialDraw::DrawGraphic(*g, ctx, model)) g->DrawGraphic(ctx, model);
        } else if (comp->hasDrawRole(Component::kCanvas)) {
            // Canvases are passed over before the kDrawable test, so drawsChildren() is not asked
            // of them and this walk goes on into their children.
            continue;
        } else if (comp->hasDrawRole(Component::kDrawable)) {
            auto* d = static_cast<Drawable*>(comp);
            if (shown) d->Draw(ctx);
            // Asked on hidden layers too, so that a drawable's own subtree is not walked a second
            // time.
            if (d->drawsChildren()) drawChildren = false;
        }
    }
    if (drawChildren && obj.childCount() > 0) {
        std::optional<RectInt> previous;
        // The clip covers the children but not this object's own graphics. It is the axis-aligned
        // pixel bounds of the rect, so a rotated mask clips to its bounding box.
        if (clips) previous = ctx.PushClip(ctx.PixelBounds(model, obj.transform()->rect()));
        for (int i = 0; i < obj.childCount(); ++i) DrawUiTree(*obj.GetChild(i), ctx, model, mask);
        if (clips) ctx.PopClip(previous);
    }
    ctx.alpha = savedAlpha;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderCapture::CreateTarget(int width, int height) {
    Engine* e = Engine::current();
    if (!e || width <= 0 || height <= 0) return nullptr;
    return e->renderer().CreateTargetTexture(width, height);
}

bool RenderCapture::Render(Camera& camera, const std::shared_ptr<RenderTexture>& target) {
    Engine* e = Engine::current();
    if (!e) {
        Log::Error("RenderCapture::Render needs a running engine");
        return false;
    }
    Renderer& r = e->renderer();
    // Besides being a render target, the texture has to carry the current renderer's instance id;
    // one made by another renderer is refused.
    if (!target || !target->isTarget() || target->ownerId() != r.instanceId()) {
        Log::Error("RenderCapture::Render: the target is not a render target of the current renderer");
        return false;
    }
    // The camera sees the target's size while it draws (canvases are placed for it).
    std::shared_ptr<RenderTexture> previous = camera.targetTexture;
    // From here pixelSize() and viewMatrix() answer for the target. There is no early return
    // between this line and the restore below, and a new one would leave the camera with the wrong
    // texture.
    camera.targetTexture = target;

    r.SetRenderTarget(target.get());
    r.SetClip(nullptr);
    // With the other clear flags the target keeps its earlier content and the camera draws over
    // it.
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) r.Clear(camera.backgroundColor);
    const uint32_t mask = camera.cullingMask;
    {
        DrawContext ctx;
        ctx.renderer = &r;
        ctx.view = camera.viewMatrix();
        // The loop runs over its own copy of the root list, so changes to the world's list during
        // drawing do not disturb the iteration.
        std::vector<GameObject*> roots = e->world().roots();
        for (GameObject* root : roots) DrawWorldTree(*root, ctx, mask);
        r.SetClip(nullptr);
    }
    std::vector<ui::Canvas*> placed;
    if (ui::UISystem* ui = ui::UISystem::current()) {
        for (ui::Canvas* c : ui->RootCanvasesInDrawOrder()) {
            if (c->drawsAsOverlay() || c->eventCamera() != &camera) continue;
            // Placement comes before viewMatrix() is read, so that the matrix is taken from the
            // canvas as placed for the target.
            c->UpdatePlacement();
            placed.push_back(c);
            DrawContext ctx;
            ctx.renderer = &r;
            ctx.view = c->viewMatrix();
            Transform* parent = c->transform()->parent();
            // DrawUiTree multiplies in the canvas's own local matrix, so it is given the parent's
            // matrix; passing the canvas's would apply that transform twice.
            DrawUiTree(*c->gameObject(), ctx, parent ? parent->localToWorldMatrix() : Matrix2D{}, mask);
            r.SetClip(nullptr);
        }
    }
    r.SetRenderTarget(nullptr);

    // The texture goes back first, because the placements that follow must be worked out for the
    // camera's usual output.
    camera.targetTexture = previous;
    for (ui::Canvas* c : placed) c->UpdatePlacement();
    return true;
}

bool RenderCapture::Render(Camera& camera) {
    if (!camera.targetTexture) {
        Log::Error("RenderCapture::Render: the camera has no target texture");
        return false;
    }
    // A separate pointer is needed because the other overload takes its target by reference and
    // assigns camera.targetTexture while drawing.
    std::shared_ptr<RenderTexture> target = camera.targetTexture;
    return Render(camera, target);
}

bool RenderCapture::ReadPixels(const std::shared_ptr<RenderTexture>& source, const RectInt& rect,
                               PixelBuffer& out) {
    Engine* e = Engine::current();
    if (!e || !source) return false;
    Renderer& r = e->renderer();
    if (!source->isTarget() || source->ownerId() != r.instanceId()) {
        Log::Error("RenderCapture::ReadPixels: the source is not a render target of the current renderer");
        return false;
    }
    r.SetRenderTarget(source.get());
    bool ok = r.ReadPixels(rect, out);
    // The target is unset whether or not the read worked, so later drawing does not land in
    // source.
    r.SetRenderTarget(nullptr);
    return ok;
}

std::shared_ptr<Texture2D> RenderCapture::Capture(Camera& camera, const RectInt& rect) {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    Vector2Int size = Screen::size();
    std::shared_ptr<RenderTexture> target = CreateTarget(size.x, size.y);
    if (!target) {
        Log::Error("RenderCapture::Capture: no render target of " + std::to_string(size.x) + " x " +
                   std::to_string(size.y));
        return nullptr;
    }
    Renderer& r = e->renderer();
    // Render clears for SolidColor alone; without this clear, a camera with another flag would
    // draw over undefined content.
    r.SetRenderTarget(target.get());
    r.Clear(Color::clear());
    r.SetRenderTarget(nullptr);
    if (!Render(camera, target)) return nullptr;
    PixelBuffer pixels;
    if (!ReadPixels(target, rect, pixels)) return nullptr;
    return std::make_shared<Texture2D>(std::move(pixels), "Capture");
}

RectInt RenderCapture::CenteredRect(Vector2Int size, int w, int h) {
    // A 200 x 100 rectangle in an 800 x 600 output starts at (300, 250).
    return {(size.x - w) / 2, (size.y - h) / 2, w, h};
}

}  // namespace engine
