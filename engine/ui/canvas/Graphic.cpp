/*
 * Implements what graphics share: finding their canvas, the pointer hit test, the material
 * fallback and the marking of geometry or layout for a rebuild. Raycast tests the graphic itself
 * first, then walks up its parents, where canvas groups and masks can still reject the point.
 */
#include "engine/ui/canvas/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/effects/Material.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine::ui {
namespace {
bool ContainsInclusive(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}
}  // namespace

void Graphic::set_color(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        Canvas* c = o->GetComponent<Canvas>();
        // A disabled canvas is passed over, so a graphic inside one belongs to the next enabled
        // canvas above.
        if (c && c->enabled()) return c;
    }
    return nullptr;
}

bool Graphic::IsRaycastLocationValid(Vector2 p) const {
    Rect r = transform()->rect();
    const Vector4& pad = raycastPadding_;
    // Padding of (5, 0, -10, 0) on a rect spanning x 0 to 100 accepts x from -5 to 90, edges
    // included.
    return p.x >= r.xMin() - pad.x && p.x <= r.xMax() + pad.z && p.y >= r.yMin() - pad.y &&
           p.y <= r.yMax() + pad.w;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled() || !raycastTarget_) return false;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*transform(), screenPoint, eventCamera, local)) return false;
    if (!IsRaycastLocationValid(local)) return false;
    bool groupsDone = false;
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        if (!groupsDone)
            for (auto& c : o->components()) {
                auto* g = dynamic_cast<CanvasGroup*>(c.get());
                if (!g || !g->enabled()) continue;
                if (!g->blocksRaycasts()) return false;
                // Ends the group checks for the parents but not the walk itself, since masks
                // further up still clip.
                if (g->ignoreParentGroups()) groupsDone = true;
            }
        if (o == gameObject()) continue;  // a mask never clips its own graphic
        auto* rm = o->GetComponent<RectMask2D>();
        auto* m = o->GetComponent<Mask>();
        // A Mask without a graphic clips nothing. The parent's plain rect is tested, without any
        // raycast padding.
        if ((rm && rm->enabled()) || (m && m->enabled() && m->graphic())) {
            Vector2 p;
            if (!ScreenPointToLocalPointInRectangle(*o->transform(), screenPoint, eventCamera, p))
                return false;
            if (!ContainsInclusive(o->transform()->rect(), p)) return false;
        }
    }
    return true;
}

std::shared_ptr<Material> Graphic::material() const {
    return material_ ? material_ : Material::DefaultUI();
}

void Graphic::SetLayoutDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(transform());
}

}  // namespace engine::ui
