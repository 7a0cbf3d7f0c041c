// Hands pooled circle triggers out to a unit's components and takes them back.
//
// Get takes a trigger from the pool of the location "CircleTrigger2D", puts it on the layer that meets the
// wanted bodies relative to the owner's present team, under the owner's root, with the holder's callbacks;
// with autoRecycle it goes back to its pool when its owner leaves play. A trigger comes closed: the holder
// calls Active to size and enable it. Its layer does not follow a later change of the owner's team. A
// static holder; main thread only.
#pragma once

#include "actor/body/CircleTrigger2D.h"
#include "actor/body/PhysicsHelper.h"

namespace Quor {

class Controller_Base;

class CircleTrigger2DHelper final {
  public:
    CircleTrigger2DHelper() = delete;

    // ToFriend and ToEnemy need an owner on TeamA or TeamB; another owner team, or a ColliderLayer outside
    // the four, raises Data::NotImplementedError.
    static CircleTrigger2D* Get(Controller_Base& owner, PhysicsHelper::ColliderLayer colliderLayer,
                                CircleTrigger2D::TriggerCallback onTriggerEnter,
                                CircleTrigger2D::TriggerCallback onTriggerExit,
                                CircleTrigger2D::RadiusCallback onGetRadius, bool autoRecycle);
    // Closes the trigger, forgets its callbacks and its owner's dispose listener, and returns it to its pool.
    static void Recycle(CircleTrigger2D* circleTrigger);
};

}  // namespace Quor
