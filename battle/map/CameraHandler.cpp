/*
 * Eases the main camera towards one unit on the late battle tick, and tests points against a
 * circle around the camera. Initial measures that circle's radius; Start keeps a handle to the
 * unit, recentres the camera and subscribes the tick; Close and the destructor unsubscribe it. The
 * tick and the view test read the same CameraHelper transform, so the test holds wherever the
 * camera has been moved.
 */
#include "battle/map/CameraHandler.h"

#include <algorithm>

#include "actor/unit/Controller_Base.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

// Adding and removing both build the listener here, from the same object and method, so that a
// removal matches what was added.
Tools::Listener<> FollowListener(CameraHandler* self) {
    return Tools::Listener<>(self, &CameraHandler::Tick_CameraFollow);
}

void PutCameraAtOrigin() {
    if (engine::Transform* camera = CameraHelper::Transform()) camera->set_localPosition({0, 0, 0});
}

}  // namespace

// The listener holds a bare pointer to this object, so it must not outlive it.
CameraHandler::~CameraHandler() {
    RemoveFollowListener();
}

void CameraHandler::Initial() {
    engine::Camera* camera = CameraHelper::Camera();
    m_screenView_maxLength = camera != nullptr ? camera->halfDiagonal() : 0;
}

void CameraHandler::Start(Controller_Base& followTarget) {
    m_followTarget = ActorHandle(&followTarget);
    PutCameraAtOrigin();
    auto& tick = GameManager::EventHandler()._onTick_lateUpdate_battle;
    // A second Start must not follow twice as fast.
    tick.RemoveListener_NonPersistent(FollowListener(this));
    tick.AddListener_NonPersistent(FollowListener(this));
}

void CameraHandler::Close() {
    PutCameraAtOrigin();
    RemoveFollowListener();
    m_followTarget = ActorHandle();
}

void CameraHandler::Tick_CameraFollow() {
    engine::Transform* camera = CameraHelper::Transform();
    const Controller_Base* target = FollowTarget();
    if (camera == nullptr || target == nullptr) return;
    // With a factor of 5 and a frame of 0.02 s, t is 0.1: a camera at x 0 with its target at 10
    // moves to 1, then to 1.9. The clamp keeps a long frame from overshooting the target.
    const float t = std::clamp(CameraHelper::m_lerp * engine::Time::deltaTime(), 0.f, 1.f);
    const engine::Vector2 to = target->Position();
    const engine::Vector3 at = camera->localPosition();
    camera->set_localPosition({at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t, 0});
}

Controller_Base* CameraHandler::FollowTarget() const {
    Controller_Base* unit = m_followTarget.Unit();
    return unit != nullptr && unit->LifeGeneration() == m_followTarget.generation() ? unit : nullptr;
}

bool CameraHandler::Check_IfInCameraView(float position_x, float position_y, float extraDistance) const {
    const engine::Transform* camera = CameraHelper::Transform();
    if (camera == nullptr) return false;
    const engine::Vector3 at = camera->localPosition();
    const float dx = at.x - position_x;
    const float dy = at.y - position_y;
    // The sum must not be negative, since squaring would hide its sign. With 12 + 3 = 15, an
    // offset of (9, 12) gives 225 <= 225 and is in view.
    const float reach = m_screenView_maxLength + extraDistance;
    return dx * dx + dy * dy <= reach * reach;
}

void CameraHandler::RemoveFollowListener() {
    // Without a game root the hub, and the subscription with it, is already gone.
    if (GameManager::Instance() == nullptr) return;
    GameManager::EventHandler()._onTick_lateUpdate_battle.RemoveListener_NonPersistent(FollowListener(this));
}

}  // namespace Quor
