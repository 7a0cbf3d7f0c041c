/*
 * Turns a screen point into hits with one recursive walk down the canvas object's tree. Raycast
 * converts the point to world space once and starts a HitWalk with the parent's matrix; Visit
 * extends that matrix object by object, maps the world point back into local space and appends to
 * the caller's vector. Nothing is sorted afterwards: the order of the walk is the order of the
 * results.
 */
#include "engine/ui/canvas/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectMask2D.h"

namespace engine::ui {
namespace {

bool ContainsInclusive(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

bool Invertible(const Matrix2D& m) {
    // The determinant is zero once an axis is scaled to 0; a uniform scale of 0.001 still gives
    // 1e-6 and passes.
    return std::fabs(m.a * m.d - m.b * m.c) > 1e-12f;
}

struct HitWalk {
    Vector2 screen;
    Vector2 world;
    Canvas* canvas;
    std::vector<RaycastResult>* out;
    bool firstOnly;

    // Visits `obj`'s subtree in reverse draw order (last child first, the object's own graphics last).
    // `blocking` is false below a canvas group that lets rays through. Returns true to stop the walk.
    bool Visit(GameObject& obj, const Matrix2D& parentModel, bool blocking) {
        if (!obj.activeSelf() || obj.destroyed()) return false;
        Matrix2D model = parentModel * obj.transform()->localMatrix();
        if (!Invertible(model)) return false;  // collapsed to nothing: cannot be hit
        Vector2 local = model.Inverse().MultiplyPoint(world);
        bool clips = false;
        for (auto& c : obj.components()) {
            Component* comp = c.get();
            if (!comp->enabled() || comp->destroyed()) continue;
            if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
                // `blocking` is a by-value parameter, so the change reaches this subtree but not
                // the siblings. A group that ignores its parents starts again from true before its
                // own flag counts.
                blocking = (g->ignoreParentGroups() ? true : blocking) && g->blocksRaycasts();
            } else if (dynamic_cast<RectMask2D*>(comp)) {
                clips = true;
            } else if (auto* m = dynamic_cast<Mask*>(comp)) {
                clips = clips || m->graphic() != nullptr;
            }
        }
        bool insideOwnRect = ContainsInclusive(obj.transform()->rect(), local);
        // Children of a clipping object can only be hit inside its rect.
        if (!clips || insideOwnRect) {
            for (int i = obj.childCount() - 1; i >= 0; --i)
                if (Visit(*obj.GetChild(i), model, blocking)) return true;
        }
        // Tested after the children, because a nested group may have turned blocking back on for
        // its own subtree.
        if (!blocking) return false;
        const auto& comps = obj.components();
        for (size_t i = comps.size(); i-- > 0;) {
            auto* g = dynamic_cast<Graphic*>(comps[i].get());
            if (!g || !g->enabled() || g->destroyed() || !g->raycastTarget()) continue;
            if (!g->IsRaycastLocationValid(local)) continue;
            out->push_back({&obj, g, canvas, screen, world});
            if (firstOnly) return true;
            break;  // one hit per object
        }
        return false;
    }
};

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

const Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

bool GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out, bool firstOnly) const {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled() || !isActiveAndEnabled()) return false;
    HitWalk walk{screenPoint, {}, c, &out, firstOnly};
    if (!c->ScreenToWorldPoint(screenPoint, walk.world)) return false;
    // `out` may already hold hits of other canvases, so success is measured by growth. Visit's own
    // result won't do: without firstOnly it stays false even after hits.
    size_t before = out.size();
    Transform* parent = transform()->parent();
    walk.Visit(*gameObject(), parent ? parent->localToWorldMatrix() : Matrix2D{}, true);
    return out.size() > before;
}

}  // namespace engine::ui
