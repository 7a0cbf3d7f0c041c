/*
 * Converts a screen point in two steps: first into the space the root's local position is measured
 * in, then into anchored coordinates by removing the root's own offset between the two.
 */
#include "actor/body/BattlefieldPoint.h"

#include "actor/unit/Controller_Base.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/tools/Extension.h"

namespace Quor {

engine::Vector2 BattlefieldPoint(const Controller_Base& unit, engine::Vector2 screenPosition) {
    engine::RectTransform* root = unit.RootTransform();
    const engine::Vector3 rootLocal = root->localPosition();
    engine::Vector2 local{rootLocal.x, rootLocal.y};
    if (const engine::Transform* panel = root->parent()) {
        Tools::Extension::ScreenToLocalPoint(*panel, screenPosition, local);
    } else {
        const engine::Camera* camera = CameraHelper::Camera();
        // With no camera either, the raw screen pixels are used as the local point.
        local = camera != nullptr ? camera->ScreenToWorldPoint(screenPosition) : screenPosition;
    }
    // The anchored position differs from the local one by what the anchors and pivot add.
    const engine::Vector2 anchored = root->anchoredPosition();
    // If the root is at local (110, 50) and anchored (10, 50), the offset is (100, 0), so a local
    // point (300, 80) becomes (200, 80).
    return {local.x - (rootLocal.x - anchored.x), local.y - (rootLocal.y - anchored.y)};
}

}  // namespace Quor
