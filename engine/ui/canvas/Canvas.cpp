#include "engine/ui/canvas/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/effects/MaterialDraw.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/ui/canvas/UISystem.h"

namespace engine::ui {
namespace {

// Draws `obj` and its subtree in sibling order, parents before children. `parentModel` is the
// local-to-world matrix of obj's parent; canvas groups scale ctx.alpha and masks narrow ctx.clip for
// the children of their object. Component kinds are told apart by their draw roles
// (Component::DrawRole), and an object whose components have none of the roles a loop looks for is
// passed without visiting them.
//
// With kDraw false the walk visits exactly the graphics a drawing walk would draw, but only brings
// their cached geometry up to date (Graphic::PrepareGeometry) and computes no placement or clip: see
// Canvas::DrawCanvas.
template <bool kDraw>
void DrawSubtree(GameObject& obj, DrawContext& ctx, const Matrix2D& parentModel) {
    if (!obj.activeSelf() || obj.destroyed()) return;
    const uint8_t roles = obj.drawRoles();
    Matrix2D model;
    if constexpr (kDraw) model = parentModel * obj.transform()->localMatrix();
    float savedAlpha = ctx.alpha;
    bool clips = false;
    Mask* mask = nullptr;
    if (roles & (Component::kCanvasGroup | Component::kRectMask2D | Component::kMask)) {
        for (auto& c : obj.components()) {
            Component* comp = c.get();
            if (!comp->enabled() || comp->destroyed()) continue;
            if (comp->hasDrawRole(Component::kCanvasGroup)) {
                auto* g = static_cast<CanvasGroup*>(comp);
                ctx.alpha = (g->ignoreParentGroups() ? 1.f : ctx.alpha) * g->alpha();
            } else if (comp->hasDrawRole(Component::kRectMask2D)) {
                clips = true;
            } else if (comp->hasDrawRole(Component::kMask)) {
                auto* m = static_cast<Mask*>(comp);
                if (m->graphic()) {
                    clips = true;
                    mask = m;
                }
            }
        }
    }
    if (ctx.alpha <= 0) {
        ctx.alpha = savedAlpha;
        return;
    }
    bool drawChildren = true;
    if (roles & Component::kDrawable) {
        for (size_t i = 0; i < obj.components().size(); ++i) {
            Component* comp = obj.components()[i].get();
            if (!comp->enabled() || comp->destroyed()) continue;
            if (comp->hasDrawRole(Component::kGraphic)) {
                auto* g = static_cast<Graphic*>(comp);
                if (mask && mask->graphic() == g && !mask->showMaskGraphic()) continue;
                if constexpr (kDraw) {
                    // A graphic whose material changes its look is drawn by the material's shader.
                    if (!MaterialDraw::DrawGraphic(*g, ctx, model)) g->DrawGraphic(ctx, model);
                } else {
                    g->PrepareGeometry();
                }
            } else if (comp->hasDrawRole(Component::kCanvas)) {
                continue;  // a nested canvas draws in place as part of this tree
            } else if (comp->hasDrawRole(Component::kDrawable)) {
                auto* d = static_cast<Drawable*>(comp);
                if constexpr (kDraw) d->Draw(ctx);
                if (d->drawsChildren()) drawChildren = false;
            }
        }
    }
    if (drawChildren && obj.childCount() > 0) {
        if constexpr (kDraw) {
            std::optional<RectInt> previous;
            if (clips) previous = ctx.PushClip(ctx.PixelBounds(model, obj.transform()->rect()));
            for (int i = 0; i < obj.childCount(); ++i) DrawSubtree<true>(*obj.GetChild(i), ctx, model);
            if (clips) ctx.PopClip(previous);
        } else {
            for (int i = 0; i < obj.childCount(); ++i) DrawSubtree<false>(*obj.GetChild(i), ctx, model);
        }
    }
    ctx.alpha = savedAlpha;
}

}  // namespace

Canvas* Canvas::Create(std::string name, Transform* parent, RenderMode mode, Camera* camera,
                       int sortingOrder) {
    GameObject* go = GameObject::CreateUI(std::move(name), parent);
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->renderMode_ = mode;
    canvas->set_worldCamera(camera);
    canvas->sortingOrder_ = sortingOrder;
    if (mode != RenderMode::WorldSpace) go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    canvas->UpdatePlacement();
    return canvas;
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        Canvas* c = o->GetComponent<Canvas>();
        if (c && c->enabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        Canvas* c = o->GetComponent<Canvas>();
        if (c && c->enabled()) root = c;
    }
    return root;
}

bool Canvas::drawsAsOverlay() const {
    return renderMode_ == RenderMode::ScreenSpaceOverlay ||
           (renderMode_ == RenderMode::ScreenSpaceCamera && !camera_.get());
}

Camera* Canvas::eventCamera() const {
    if (drawsAsOverlay()) return nullptr;
    if (Camera* c = camera_.get()) return c;
    return renderMode_ == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

float Canvas::scaleFactor() const {
    if (renderMode_ == RenderMode::WorldSpace) return 1;
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    Camera* cam = eventCamera();
    return scaler->ScaleFactorFor(cam ? cam->pixelSize() : Screen::size());
}

void Canvas::UpdatePlacement() {
    if (renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    Transform* t = transform();
    if (!t->isRect()) t->MakeRect();
    Camera* cam = eventCamera();
    Vector2Int px = cam ? cam->pixelSize() : Screen::size();
    auto* scaler = GetComponent<CanvasScaler>();
    bool scaled = scaler && scaler->enabled();
    Vector2 size =
        scaled ? scaler->CanvasSizeFor(px) : Vector2{static_cast<float>(px.x), static_cast<float>(px.y)};
    // Point anchors and a centred pivot make the rect exactly sizeDelta, whatever the parent is.
    t->set_anchorMin({0.5f, 0.5f});
    t->set_anchorMax({0.5f, 0.5f});
    t->set_pivot({0.5f, 0.5f});
    t->set_sizeDelta(size);

    float worldPerUnit;
    Vector2 centre;
    if (cam) {
        worldPerUnit = size.y > 0 ? 2 * cam->orthographicSize / size.y : 1.f;
        centre = cam->transform()->position().xy();
    } else {
        worldPerUnit = size.y > 0 ? static_cast<float>(px.y) / size.y : 1.f;
        centre = {px.x / 2.f, px.y / 2.f};
    }
    Transform* parent = t->parent();
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    t->set_localScale({div(worldPerUnit, parentScale.x), div(worldPerUnit, parentScale.y), 1});
    t->set_rotation(0);
    t->set_position({centre.x, centre.y, t->localPosition().z});
}

bool Canvas::ScreenToWorldPoint(Vector2 screen, Vector2& world) const {
    if (drawsAsOverlay()) {
        world = screen;
        return true;
    }
    Camera* cam = eventCamera();
    if (!cam) return false;
    world = cam->ScreenToWorldPoint(screen);
    return true;
}

Vector2 Canvas::WorldToScreenPoint(Vector2 world) const {
    if (drawsAsOverlay()) return world;
    Camera* cam = eventCamera();
    return cam ? cam->WorldToScreenPoint(world) : world;
}

Matrix2D Canvas::viewMatrix() const {
    if (drawsAsOverlay()) {
        float h = static_cast<float>(Screen::height());
        return {1, 0, 0, -1, 0, h};
    }
    Camera* cam = eventCamera();
    return cam ? cam->viewMatrix() : Matrix2D{};
}

void Canvas::DrawCanvas(Renderer& renderer) {
    if (!isActiveAndEnabled()) return;
    RenderTexture* target = nullptr;
    if (!drawsAsOverlay()) {
        Camera* cam = eventCamera();
        if (!cam || !cam->isActiveAndEnabled()) return;
        if (!((cam->cullingMask >> (gameObject()->layer() & 31)) & 1u)) return;
        target = cam->targetTexture.get();
    }
    DrawContext ctx;
    ctx.renderer = &renderer;
    if (!renderer.producesPixels()) {
        // Nothing can be seen of the drawing itself here (the null backend). What drawing leaves
        // behind that others read is the graphics' cached geometry: a text lays out its glyph mesh
        // when it is first drawn after a change, and what reads that mesh (keyword-link hit boxes,
        // mesh listeners, tests) must see it built in the same frames as on a real screen. So the
        // walk still visits what would be drawn, under the same activity, group alpha and mask rules,
        // and only brings that geometry up to date: no placement matrices, clips or draw calls.
        DrawSubtree<false>(*gameObject(), ctx, Matrix2D{});
        return;
    }
    if (target) renderer.SetRenderTarget(target);
    ctx.view = viewMatrix();
    Transform* parent = transform()->parent();
    DrawSubtree<true>(*gameObject(), ctx, parent ? parent->localToWorldMatrix() : Matrix2D{});
    renderer.SetClip(nullptr);
    if (target) renderer.SetRenderTarget(nullptr);
}

void Canvas::OnEnable() {
    system_ = UISystem::Acquire();
    if (system_) system_->AddCanvas(this);
}

void Canvas::OnDisable() {
    if (!system_) return;
    system_->RemoveCanvas(this);
    system_->Release();
    system_ = nullptr;
}

}  // namespace engine::ui
