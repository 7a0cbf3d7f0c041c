// The follow camera of a battle: the main camera eases towards a unit on the late battle tick, and the view
// test of points on the battlefield.
//
// One instance, owned by the game root (GameManager::CameraHandler(), made by FoundationToBattle's maker
// and set up first of the battle services when the root wakes). The camera itself, its transform and the
// follow factor belong to CameraHelper; this service measures the view once (Initial), follows between Start
// and Close (or until the battle's late-tick listeners are all removed) and answers whether a point, widened
// by a radius, lies within the view's half-diagonal of the camera. The lower layers reach the view test
// through their seams (view culling, floating texts). Main thread only.
#pragma once

#include "actor/unit/ActorHandle.h"

namespace Quor {

class Controller_Base;

class CameraHandler {
  public:
    CameraHandler() = default;
    ~CameraHandler();
    CameraHandler(const CameraHandler&) = delete;
    CameraHandler& operator=(const CameraHandler&) = delete;

    // Wake step of the game root, before the map: m_screenView_maxLength becomes the world distance from a
    // corner of the main camera's view to its centre (0 without a camera).
    void Initial();

    // Follows `followTarget` from now on: the camera goes back to the origin and Tick_CameraFollow becomes a
    // removable listener of the late battle tick (once, however often Start is called).
    void Start(Controller_Base& followTarget);
    // The camera back at the origin and the follow stopped.
    void Close();

    // One late battle frame: the camera moves the fraction clamp(m_lerp × scaled frame time, 0, 1) of the
    // way to the target's body; with time scale 0 it stands still, and so it does once the target has left
    // the life it was followed in (a pooled unit taken again is someone else).
    void Tick_CameraFollow();

    // True when the squared distance from the main camera's local position to (x, y) is at most
    // (m_screenView_maxLength + extraDistance)²; a point on that boundary is in view. Without a camera
    // nothing is in view.
    bool Check_IfInCameraView(float position_x, float position_y, float extraDistance) const;

    // The view's half-diagonal in world units, as measured by Initial.
    float screenViewMaxLength() const { return m_screenView_maxLength; }
    // The unit followed, while it is in the life it was followed in (alive or dying); null otherwise.
    Controller_Base* FollowTarget() const;

  private:
    void RemoveFollowListener();

    // A pooled unit lives many lives: the camera follows only the one it was given, and keeps following
    // its body when that life ends in death, until the battle closes the camera.
    ActorHandle m_followTarget;
    float m_screenView_maxLength = 0;
};

}  // namespace Quor
