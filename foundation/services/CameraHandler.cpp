/*
 * Tests points against a circle around the main camera, whose radius Initial measures once; a
 * later change of view size does not alter it here.
 */
#include "foundation/services/CameraHandler.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/render/CameraHelper.h"

namespace Quor {

void CameraHandler::Initial() {
    engine::Camera* camera = CameraHelper::Camera();
    m_screenView_maxLength = camera != nullptr ? camera->halfDiagonal() : 0;
}

bool CameraHandler::Check_IfInCameraView(float position_x, float position_y, float extraDistance) const {
    engine::Transform* camera = CameraHelper::Transform();
    if (camera == nullptr) return false;
    const engine::Vector3 at = camera->localPosition();
    const float dx = position_x - at.x;
    const float dy = position_y - at.y;
    const float reach = m_screenView_maxLength + extraDistance;
    // Comparing squares needs no root: half-diagonal 5 plus extra 1 accepts a point 6 away, as 36
    // <= 36.
    return dx * dx + dy * dy <= reach * reach;
}

}  // namespace Quor
