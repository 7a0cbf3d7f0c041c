/*
 * Ties a generated object to the unit that made it and measures it in its transform's local space.
 * set_Owner is the hub: it drops the disposal listener of the former owner, stores the new one
 * with its team, then starts culling and listens for its disposal, which runs the kind's own
 * OnRecycle. The stored team later picks the visible layer. Rotation is held in degrees, with Up
 * and set_Up converting to and from a vector. The effects are collected in Awake, and
 * Clear_FXCache works on those lists.
 */
#include "combat/generated/GeneraterHandler_Base.h"

#include <cmath>
#include <numbers>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The key of an object's listener on its owner's disposal.
const char kDisposeTag = 0;

// The object and the tag form the key, so a listener built anew here matches the one added before
// and can remove it.
Tools::Listener<> DisposeListener(GeneraterHandler_Base* object) {
    engine::Ref<GeneraterHandler_Base> held(object);
    return Tools::Listener<>::Keyed(object, &kDisposeTag, [held] {
        if (GeneraterHandler_Base* live = held.get()) live->OnRecycle();
    });
}

}  // namespace

void GeneraterHandler_Base::Awake() {
    Get_FXComponents();
}

void GeneraterHandler_Base::set_Owner(Controller_Base* owner) {
    if (CullCheck()) set_CullCheck(false);
    // Unit() instead of Get(), which reads null once the owner's life is over: the listener must
    // come off even then.
    if (Controller_Base* former = m_owner.Unit(); former != nullptr && former->m_actorHandler_event) {
        former->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(DisposeListener(this));
    }
    m_owner = ActorHandle(owner);
    if (owner == nullptr) return;
    // LayerIndex_Show builds the layer from this team, so it is stored before culling goes on.
    m_initTeam = owner->CurrentTeam();
    set_CullCheck(true);
    owner->m_actorHandler_event->_onDispose.AddListener_NonPersistent(DisposeListener(this));
}

engine::Vector2 GeneraterHandler_Base::Position() const {
    const engine::Vector3 local = transform()->localPosition();
    return {local.x, local.y};
}

void GeneraterHandler_Base::set_Position(engine::Vector2 position) {
    const engine::Vector3 local = transform()->localPosition();
    transform()->set_localPosition({position.x, position.y, local.z});
}

engine::Vector2 GeneraterHandler_Base::Up() const {
    const float radians = transform()->localRotation() / kDegrees;
    return {-std::sin(radians), std::cos(radians)};
}

void GeneraterHandler_Base::set_Up(engine::Vector2 direction) {
    if (direction.x == 0 && direction.y == 0) {
        transform()->set_localRotation(0);
        return;
    }
    // An angle of 0 points up and grows counter-clockwise: (1, 0) gives atan2(-1, 0), so -90
    // degrees, and Up() turns that back into (1, 0).
    transform()->set_localRotation(std::atan2(-direction.x, direction.y) * kDegrees);
}

float GeneraterHandler_Base::Get_OuterDistance(const Controller_Base& target) {
    const engine::Vector2 from = Position();
    const engine::Vector2 to = target.Position();
    return std::hypot(from.x - to.x, from.y - to.y) - target.BodyRadius() - SelfRadius();
}

int GeneraterHandler_Base::LayerIndex_Hide() {
    return PhysicsHelper::m_layerHelper_generater_hide.Index();
}

int GeneraterHandler_Base::LayerIndex_Show() {
    return PhysicsHelper::GeneraterLayer(TargetLayer(), m_initTeam);
}

void GeneraterHandler_Base::Get_FXComponents() {
    std::vector<engine::ParticleSystem*> systems;
    gameObject()->GetComponentsInChildren(systems, true);
    m_array_particleSystem.assign(systems.begin(), systems.end());
    std::vector<engine::TrailRenderer*> trails;
    gameObject()->GetComponentsInChildren(trails, true);
    m_array_trailRenderer.assign(trails.begin(), trails.end());
}

void GeneraterHandler_Base::Clear_FXCache() {
    for (const engine::Ref<engine::ParticleSystem>& held : m_array_particleSystem) {
        // An effect destroyed since the collection reads null and is skipped.
        if (engine::ParticleSystem* system = held.get())
            system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    for (const engine::Ref<engine::TrailRenderer>& held : m_array_trailRenderer) {
        if (engine::TrailRenderer* trail = held.get()) trail->Clear();
    }
}

void GeneraterHandler_Base::PutOnBattlefield() {
    transform()->SetParent(GameManager::RootHandler().Trans_Panel_Particle(), false);
}

}  // namespace Quor
