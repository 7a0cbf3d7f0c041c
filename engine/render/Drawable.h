// Base of components that draw something: sprites now, UI graphics and effects later.
//
// The render pass walks the object tree in sibling order and calls Draw on every enabled drawable of
// an active object whose layer the camera shows. A drawable that draws its own subtree (a canvas)
// returns true from drawsChildren() so the walk skips its descendants.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"

namespace engine {

class Drawable : public Component {
  public:
    Drawable() { AddDrawRole(kDrawable); }
    virtual void Draw(DrawContext& ctx) = 0;
    virtual bool drawsChildren() const { return false; }
};

}  // namespace engine
