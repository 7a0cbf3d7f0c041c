/*
 * Gathers the children that take part, stores the totals a subclass computes, and converts
 * edge-based positions into anchored ones. The child list is refreshed in the horizontal input
 * pass alone, so that pass must come before the vertical one and before any placing. Changed
 * settings, enabling and disabling each request a rebuild.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/UISystem.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine::ui {

void LayoutGroup::set_padding(RectOffset p) {
    if (p == padding_) return;
    padding_ = p;
    SetDirty();
}

void LayoutGroup::set_childAlignment(TextAnchor a) {
    if (a == childAlignment_) return;
    childAlignment_ = a;
    SetDirty();
}

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    GameObject* go = gameObject();
    for (int i = 0; i < go->childCount(); ++i) {
        GameObject* c = go->GetChild(i);
        if (!c->activeInHierarchy() || c->destroyed() || !c->transform()->isRect()) continue;
        bool ignored = false;
        for (auto& comp : c->components()) {
            auto* ig = dynamic_cast<ILayoutIgnorer*>(comp.get());
            // A disabled ignorer has no say; one enabled ignorer that returns true is enough to
            // leave the child out.
            if (ig && comp->enabled() && ig->ignoreLayout()) ignored = true;
        }
        if (!ignored) rectChildren_.push_back(c->transform());
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFractionFromTop(childAlignment_);
}

Vector2 LayoutGroup::rectSize() const {
    return transform()->rect().size();
}

// A rect of 200 with padding 10 on each side and content of 100, centred, leaves a surplus of 80
// and starts at 50. A negative surplus moves the start back, so centred content overflows on both
// sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = axis == 0 ? rectSize().x : rectSize().y;
    float surplus = available - required;
    float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Transform* child, int axis, float pos, float size, float scaleFactor) {
    if (!child) return;
    child->set_anchorMin({0, 1});
    child->set_anchorMax({0, 1});
    Vector2 sd = child->sizeDelta();
    if (size >= 0) {
        if (axis == 0)
            sd.x = size;
        else
            sd.y = size;
        child->set_sizeDelta(sd);
    }
    float s = axis == 0 ? sd.x : sd.y;
    Vector2 p = child->anchoredPosition();
    Vector2 pivot = child->pivot();
    // The anchored position locates the pivot, and y points up while pos counts down: pos 10, size
    // 40 and pivot 0.5 give y = -30. The other coordinate is written back as read, because each
    // axis is placed in its own pass.
    if (axis == 0)
        p.x = pos + s * pivot.x * scaleFactor;
    else
        p.y = -pos - s * (1 - pivot.y) * scaleFactor;
    child->set_anchoredPosition(p);
}

void LayoutGroup::SetDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void LayoutGroup::OnEnable() {
    system_ = UISystem::JoinLayout(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    SetDirty();
    // Leaves the system that OnEnable joined, kept in system_.
    UISystem::LeaveLayout(system_, this);
}

}  // namespace engine::ui
