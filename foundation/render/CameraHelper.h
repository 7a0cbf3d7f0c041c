// The main camera, its transform and the battle camera's follow factor, held from the start-up scene on.
//
// Static. The start-up scene calls Initial once with its follow factor: the scene's main camera is kept and
// its object moved out of the scene so that it survives every scene load (the scene "Game" draws through
// the same camera). The canvas roots, the floating texts and the battle camera read it from here. The
// camera itself is owned by the engine's object world; this class only refers to it, and reads null once
// the camera object is gone (for example when the engine that held it has shut down).
#pragma once

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Quor {

class CameraHelper final {
  public:
    CameraHelper() = delete;

    // Keeps the active scene's main camera (engine::Camera::main()), sets m_lerp and keeps the camera's
    // root object across scene loads. Without a camera it logs a warning and keeps none.
    static void Initial(float lerp);

    // The kept camera and its transform; null before Initial or once the camera object has been freed.
    static engine::Camera* Camera();
    static engine::Transform* Transform();

    // Follow factor of the battle camera (read by the camera service on the late battle tick).
    static float m_lerp;
};

}  // namespace Quor
