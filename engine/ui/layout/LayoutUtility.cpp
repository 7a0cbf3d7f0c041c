/*
 * Scans an object's active layout elements for one size property and picks a single winner. The
 * min, preferred and flexible queries differ in the getter they pass, and each falls back to 0.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine::ui {

float LayoutUtility::GetLayoutProperty(const Transform& rect, Getter getter, float fallback) {
    float value = fallback;
    int best = INT_MIN;
    for (auto& c : rect.gameObject()->components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e || !c->isActiveAndEnabled() || c->destroyed()) continue;
        int priority = e->layoutPriority();
        if (priority < best) continue;
        float v = (e->*getter)();
        // A negative value leaves best unchanged, so lower priorities still count. With 100 at
        // priority 0, an element of priority 1 wins with 60, but at -1 the 100 stands.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const Transform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float LayoutUtility::GetPreferredSize(const Transform& rect, int axis) {
    float pref = GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
    // Min 80 with preferred 50 yields 80, so callers can interpolate from min up to preferred.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const Transform& rect, int axis) {
    return GetLayoutProperty(rect,
                             axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

}  // namespace engine::ui
