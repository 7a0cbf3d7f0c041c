// The follow-camera service as the game root sees it: the view size and the in-view test of world objects.
//
// One instance, owned by `GameManager` and made on first access by FoundationToBattle's maker, so the
// battle layer can supply its own class with the follow on the late battle tick. This base measures the main
// camera's view once (Initial) and answers the view test that view culling and the floating texts ask:
// whether a point, widened by a radius, lies within the view's half-diagonal of the camera's position.
#pragma once

namespace Quor {

class CameraHandler {
  public:
    CameraHandler() = default;
    virtual ~CameraHandler() = default;
    CameraHandler(const CameraHandler&) = delete;
    CameraHandler& operator=(const CameraHandler&) = delete;

    // Wake step of the game root, before the map and the battle service: m_screenView_maxLength becomes
    // the world distance from a corner of the main camera's view to its centre (0 without a camera).
    virtual void Initial();

    // True when the squared distance from the main camera's local position to (x, y) is at most
    // (m_screenView_maxLength + extraDistance)². Without a camera nothing is in view.
    bool Check_IfInCameraView(float position_x, float position_y, float extraDistance) const;

    // The view's half-diagonal in world units, as measured by Initial.
    float screenViewMaxLength() const { return m_screenView_maxLength; }

  protected:
    float m_screenView_maxLength = 0;
};

}  // namespace Quor
