// Limits a UI subtree to the area of its object's graphic; optionally hides that graphic itself.
//
// A component next to a Graphic. This engine has no stencil buffer, so a Mask clips its children to
// the axis-aligned pixel bounds of the graphic's rect: a round or soft mask sprite clips like a
// rectangle, and the sprite's transparent parts do not cut anything away. Hits are limited the same
// way. With showMaskGraphic false the graphic is not drawn but still clips. The object owns it.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class Graphic;

class Mask : public Component {
  public:
    Mask() { AddDrawRole(kMask); }
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void set_showMaskGraphic(bool on) { showMaskGraphic_ = on; }
    // The graphic on the same object that defines the masked area; null when there is none (the mask
    // then does nothing).
    Graphic* graphic() const;

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
