// The common part of every generated object on the battlefield: the unit that made it, the team it was made
// on, where it stands and how far it is from a unit.
//
// An abstract component (view culling by layer, CullMono_Model). Its kinds give their own radius
// (SelfRadius), the layer they meet (their target layer) and their way back to the pool (OnRecycle); the
// searches of generated objects and the motion steps measure with Get_OuterDistance. The object stands at
// its transform's local position in the battlefield's UI space. Setting the owner records it and takes the
// owner's current team as the initial team; the view culling and the recycle on the owner's disposal come
// with the objects' life cycle, which the layer does not have yet. Main thread only.
#pragma once

#include "actor/unit/ActorHelper.h"
#include "engine/core/Math.h"
#include "foundation/render/CullMono_Model.h"

namespace engine {
class Transform;
}

namespace Quor {

class Controller_Base;

class GeneraterHandler_Base : public Render::CullMono_Model {
  public:
    // The least speed of a generated object.
    static constexpr float SPEED_MIN = 0.1f;

    engine::Transform* CullTrans() override { return transform(); }

    // The unit that made the object, or null.
    Controller_Base* Owner() const { return m_owner; }
    // Records `owner` (null: none) and, for a unit, takes its current team as the initial team.
    void set_Owner(Controller_Base* owner);
    // The owner's team when the owner was set.
    ActorHelper::ActorTeam InitTeam() const { return m_initTeam; }
    void set_InitTeam(ActorHelper::ActorTeam team) { m_initTeam = team; }

    // The object's place: its local position in the battlefield's UI space.
    engine::Vector2 Position() const;
    // Centre distance to `target` less the target's body radius and this object's own radius (negative
    // while they overlap).
    float Get_OuterDistance(const Controller_Base& target);

    // Gives the object back to its pool.
    virtual void OnRecycle() = 0;

  protected:
    GeneraterHandler_Base() = default;

    Controller_Base* m_owner = nullptr;
    ActorHelper::ActorTeam m_initTeam{};
};

}  // namespace Quor
