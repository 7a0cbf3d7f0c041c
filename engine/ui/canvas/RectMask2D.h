// Clips the drawing and the pointer hits of a UI subtree to the rect of its object (scroll views).
//
// A component on the object whose rect is the visible window, usually a scroll view's viewport. Its
// children draw only inside the window's pixel bounds (axis-aligned, so a rotated window clips to its
// bounding box) and are hit only where the pointer is inside the window. The object owns it.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class RectMask2D : public Component {
  public:
    RectMask2D() { AddDrawRole(kRectMask2D); }
};

}  // namespace engine::ui
