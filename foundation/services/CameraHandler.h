// The follow-camera service as the game root sees it: the view size and the follow on the late battle tick.
//
// One instance, owned by `GameManager` and made on first access through ServiceFactory, so the battle
// layer can install its own class, whose Initial measures the view's half-diagonal in world units. Here
// Initial does nothing.
#pragma once

namespace Quor {

class CameraHandler {
public:
    CameraHandler() = default;
    virtual ~CameraHandler() = default;
    CameraHandler(const CameraHandler&) = delete;
    CameraHandler& operator=(const CameraHandler&) = delete;

    // Wake step of the game root, before the map and the battle service.
    virtual void Initial() {}
};

}  // namespace Quor
