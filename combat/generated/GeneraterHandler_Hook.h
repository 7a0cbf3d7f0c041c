// The grappling hook: flies out from its owner, grabs the first enemy it touches and drags it back to the
// owner, or comes back empty when it reaches its longest rope or meets a unit that cannot be moved
// (无敌 or 霸体).
//
// While the hook is out its owner holds the force ban 抓钩 (no attack, cast or move of its own); a grabbed
// unit holds it too until the hook lets go. Grabbing runs the first authored execute list on the unit,
// letting go the second. The rope (an object under the hook, drawn along its local y axis) is stretched
// from the start point to the hook every tick, and its renderer, when it has one, repeats its texture
// along the rope ("_Tex01_ST"). The hook ends when it is back, or when its owner or its unit leaves play;
// its owner and its unit are held for one life (ActorHandle), and everything it leaves waiting is tied
// to one hand-out. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actor/unit/ActorHandle.h"
#include "combat/execute/Container_Execute.h"
#include "combat/generated/GeneraterHandler_Special.h"
#include "engine/core/GameObject.h"
#include "engine/effects/MaterialPropertyBlock.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace engine {
class CircleCollider2D;
class EffectRenderer;
}  // namespace engine

namespace Quor {

class GeneraterHandler_抓钩 : public GeneraterHandler_Special, public engine::ITriggerHandler2D {
  public:
    // The edge of the way back: closer to the start than this, the empty hook is home.
    static constexpr float BACK_DISTANCE = 0.2f;

    void OnInit(const std::string& location, Controller_Base& owner, engine::Vector2 targetPosition,
                ExecuteInfo::Info& info) override;
    // Back to its pool: the owner's ban lifted, the unit let go, off the owner's tick. Nothing for a hook
    // that is not out.
    void OnRecycle() override;
    PhysicsHelper::ColliderLayer TargetLayer() override { return PhysicsHelper::ColliderLayer::ToEnemy; }

    // The owner's generater tick: out, back empty, or back with the unit.
    void OnTick();
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Lets the former unit go (ban lifted, its disposal listener dropped, the second list run on it while it
    // lives) and grabs `target` (null: none): the ban, a recycle on its disposal, the first list run on it.
    void set_Target(Controller_Base* target);
    Controller_Base* Target() const { return m_target.Get(); }

    bool Live() const { return m_live; }
    bool GoForward() const { return m_goForward; }
    std::uint32_t HandOut() const { return m_handOut; }
    engine::Vector2 StartPosition() const { return {m_startPosition.x, m_startPosition.y}; }

    void Awake() override;

    // ---- Authored on the template ----
    engine::Ref<engine::GameObject> m_particleSystem_link;  // the rope
    float m_maxDistance = 8;
    float m_speed_go = 12;
    float m_speed_back = 16;
    // Locations of the execute steps run on grabbing and on letting go.
    std::vector<std::string> m_list_data_execute1;
    std::vector<std::string> m_list_data_execute2;

  private:
    void UpdateLink(float length);
    static void SetHookBan(Controller_Base& unit, bool on);

    engine::Vector3 m_startPosition{};
    bool m_goForward = false;
    bool m_live = false;
    std::uint32_t m_handOut = 0;
    // The two lists as containers, made at the first hand-out and kept: runs in progress refer to them.
    Container_Execute m_container_execute1;
    Container_Execute m_container_execute2;
    bool m_containersMade = false;
    ExecuteInfo::Info m_info1;
    ExecuteInfo::Info m_info2;
    engine::Ref<engine::CircleCollider2D> m_collider;
    engine::Ref<engine::EffectRenderer> m_particleSystemRenderer;
    engine::MaterialPropertyBlock m_materialPropertyBlock;
    ActorHandle m_target;
};

}  // namespace Quor
