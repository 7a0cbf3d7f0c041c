/*
 * Holds one process-wide reference to the main camera and moves its topmost parent out of the
 * scene, so the accessors keep working after a scene load.
 */
#include "foundation/render/CameraHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Quor {
namespace {

engine::Ref<engine::Camera>& KeptCamera() {
    static engine::Ref<engine::Camera> camera;
    return camera;
}

}  // namespace

float CameraHelper::m_lerp = 0;

void CameraHelper::Initial(float lerp) {
    m_lerp = lerp;
    engine::Camera* camera = engine::Camera::main();
    // Stored before the null check, so a call that finds no camera also drops the one kept
    // earlier; m_lerp has changed by then too.
    KeptCamera() = camera;
    if (camera == nullptr) {
        engine::Log::Warning("CameraHelper.Initial: the scene has no camera to keep");
        return;
    }
    // Only a root object can leave its scene; a camera placed under another object takes that root along.
    engine::Transform* root = camera->transform();
    while (root->parent() != nullptr) root = root->parent();
    engine::GameObject::DontDestroyOnLoad(root->gameObject());
}

engine::Camera* CameraHelper::Camera() {
    return KeptCamera().get();
}

engine::Transform* CameraHelper::Transform() {
    // Looked up again on each call, because the camera may have been freed since.
    engine::Camera* camera = Camera();
    return camera != nullptr ? camera->transform() : nullptr;
}

}  // namespace Quor
