// Reads the combined layout sizes of a rect transform from the layout elements on its object.
//
// Several components of one object may report sizes (an image and a LayoutElement); the highest
// layoutPriority wins, and among equal priorities the largest value. Negative values mean "no
// opinion" and are skipped. Used by layout groups and content size fitters; stateless.
#pragma once

#include "engine/core/Transform.h"

namespace engine::ui {

class ILayoutElement;

class LayoutUtility {
  public:
    // axis 0 is horizontal, 1 vertical.
    static float GetMinSize(const Transform& rect, int axis);
    // At least the min size.
    static float GetPreferredSize(const Transform& rect, int axis);
    static float GetFlexibleSize(const Transform& rect, int axis);

    static float GetMinWidth(const Transform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const Transform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const Transform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const Transform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const Transform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const Transform& rect) { return GetFlexibleSize(rect, 1); }

    using Getter = float (ILayoutElement::*)() const;
    // The winning value of `getter` over the enabled layout elements of the object, else `fallback`.
    static float GetLayoutProperty(const Transform& rect, Getter getter, float fallback);
};

}  // namespace engine::ui
