// The common part of every generated object on the battlefield: the unit that made it, the team it was made
// on, where it stands and how it points, how far it is from a unit, the layers it is shown and hidden on,
// and its effects' leftovers.
//
// An abstract component (view culling by layer, CullMono_Model). Its kinds give their own radius
// (SelfRadius), the layer they meet (TargetLayer) and their way back to the pool (OnRecycle); the searches
// of generated objects and the motion steps measure with Get_OuterDistance. The object stands at its
// transform's local position in the battlefield's UI space and points along its local up vector.
//
// Setting an owner takes its current team as the initial team, turns view culling on and recycles the
// object when the owner leaves play (a removable listener on the owner's disposal, tied to the object by a
// checked reference, so a listener left behind never reaches a freed object); leaving an owner turns culling
// off and drops that listener. The owner is held for one life (ActorHandle): once its life is over Owner()
// reads null. Main thread only.
#pragma once

#include <vector>

#include "actor/body/PhysicsHelper.h"
#include "actor/unit/ActorHandle.h"
#include "actor/unit/ActorHelper.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/render/CullMono_Model.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Quor {

class Controller_Base;

class GeneraterHandler_Base : public Render::CullMono_Model {
  public:
    // The least speed of a generated object.
    static constexpr float SPEED_MIN = 0.1f;

    engine::Transform* CullTrans() override { return transform(); }

    // The unit that made the object while that unit is alive in the life it had then; null otherwise.
    Controller_Base* Owner() const { return m_owner.Get(); }
    // Leaves the former owner (culling off, its disposal listener dropped) and takes `owner` (null: none):
    // its current team becomes the initial team, culling goes on and its disposal recycles the object.
    void set_Owner(Controller_Base* owner);
    // The owner's team when the owner was set.
    ActorHelper::ActorTeam InitTeam() const { return m_initTeam; }
    void set_InitTeam(ActorHelper::ActorTeam team) { m_initTeam = team; }

    // The object's place: its local position in the battlefield's UI space.
    engine::Vector2 Position() const;
    void set_Position(engine::Vector2 position);
    // The direction the object points in: its local up vector, from its rotation.
    engine::Vector2 Up() const;
    // Turns the object so that its up vector is `direction` (a zero vector points it straight up).
    void set_Up(engine::Vector2 direction);
    // Centre distance to `target` less the target's body radius and this object's own radius (negative
    // while they overlap).
    float Get_OuterDistance(const Controller_Base& target);

    // Whom the object meets, relative to its initial team.
    virtual PhysicsHelper::ColliderLayer TargetLayer() = 0;
    // "Generater_Hide", which meets nothing.
    int LayerIndex_Hide() override;
    // The "Generater_" layer of TargetLayer relative to InitTeam (PhysicsHelper::GeneraterLayer).
    int LayerIndex_Show() override;

    // Collects the particle systems and trails under the object (done when it is made).
    void Get_FXComponents();
    // Stops every particle system with clearing and clears every trail, so a reused object shows nothing
    // of its former life.
    void Clear_FXCache();

    // Gives the object back to its pool.
    virtual void OnRecycle() = 0;

    void Awake() override;

  protected:
    GeneraterHandler_Base() = default;

    // Puts the object on the battlefield's panel of effects, keeping its local placement.
    void PutOnBattlefield();

    ActorHandle m_owner;
    ActorHelper::ActorTeam m_initTeam{};
    std::vector<engine::Ref<engine::ParticleSystem>> m_array_particleSystem;
    std::vector<engine::Ref<engine::TrailRenderer>> m_array_trailRenderer;
};

}  // namespace Quor
