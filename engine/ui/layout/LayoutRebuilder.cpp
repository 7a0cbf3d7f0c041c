/*
 * Finds the object from which a layout must be redone and runs the passes over its subtree.
 * MarkLayoutForRebuild only queues that object, while ForceRebuildLayoutImmediate runs Rebuild
 * directly on the given rect. Widths are final before vertical inputs are calculated, so a height
 * may depend on a width.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UISystem.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine::ui {
namespace {

template <class I>
bool HasEnabled(const GameObject* obj) {
    if (!obj) return false;
    for (auto& c : obj->components())
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->destroyed()) return true;
    return false;
}

bool Participates(const GameObject& obj) {
    return obj.activeInHierarchy() && !obj.destroyed() && obj.transform()->isRect();
}

void Calculate(GameObject& obj, bool horizontal) {
    if (!Participates(obj)) return;
    // Children come first because a parent group sums up what they report.
    for (int i = 0; i < obj.childCount(); ++i) Calculate(*obj.GetChild(i), horizontal);
    for (size_t i = 0; i < obj.components().size(); ++i) {
        Component* c = obj.components()[i].get();
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e || !c->isActiveAndEnabled() || c->destroyed()) continue;
        if (horizontal)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Control(GameObject& obj, bool horizontal) {
    if (!Participates(obj)) return;
    // Self controllers (fitters) size the object before its groups place the children in it.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < obj.components().size(); ++i) {
            Component* c = obj.components()[i].get();
            auto* ctl = dynamic_cast<ILayoutController*>(c);
            if (!ctl || !c->isActiveAndEnabled() || c->destroyed()) continue;
            bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
            // Pass 0 takes only self controllers and pass 1 only the rest, whatever the component
            // order.
            if (self != (pass == 0)) continue;
            if (horizontal)
                ctl->SetLayoutHorizontal();
            else
                ctl->SetLayoutVertical();
        }
    // Children follow their parent, since their own groups divide the size it has just given them.
    for (int i = 0; i < obj.childCount(); ++i) Control(*obj.GetChild(i), horizontal);
}

}  // namespace

void LayoutRebuilder::Rebuild(Transform* root) {
    if (!root) return;
    GameObject& obj = *root->gameObject();
    Calculate(obj, true);
    Control(obj, true);
    Calculate(obj, false);
    Control(obj, false);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(Transform* rect) {
    if (!rect) return;
    // The walk starts at the object itself and goes up to the top, so the rebuild reads up-to-date
    // canvas sizes.
    for (GameObject* o = rect->gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) c->UpdatePlacement();
    Rebuild(rect);
}

void LayoutRebuilder::MarkLayoutForRebuild(Transform* rect) {
    if (!rect) return;
    UISystem* ui = UISystem::current();
    // Requests made during a rebuild are dropped, so the passes' own changes do not queue another
    // one.
    if (!ui || ui->rebuildingLayout()) return;
    GameObject* root = rect->gameObject();
    // The climb ends at the first ancestor without an enabled group. If A and B are nested groups
    // and C is in B, marking C queues A; a plain object between B and C would stop the climb at C,
    // which is then queued only if it has a controller itself.
    for (GameObject* p = root->parent(); p && HasEnabled<ILayoutGroup>(p); p = p->parent()) root = p;
    if (root == rect->gameObject() && !HasEnabled<ILayoutController>(root)) return;
    ui->MarkLayoutRootForRebuild(root);
}

}  // namespace engine::ui
