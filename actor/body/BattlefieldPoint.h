// The battlefield point under a screen point, for touch input aimed at the battlefield (the joystick's
// dash, a dragged skill's aim).
#pragma once

#include "engine/core/Math.h"

namespace Quor {

class Controller_Base;

// The point of the battlefield under `screenPosition` (pixels from the bottom-left corner), seen through
// the game camera, as an anchored position of `unit`'s root (the space unit positions are given in). A
// root without a parent panel takes the camera's world point.
engine::Vector2 BattlefieldPoint(const Controller_Base& unit, engine::Vector2 screenPosition);

}  // namespace Quor
