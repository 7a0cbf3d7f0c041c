// A unit's motion: its voluntary steps, and the forced movements that run by themselves on its motion tick
// (a dash toward a point, a pull toward or a push away from the unit that caused it) and its teleports.
//
// Walking (Translate) is asked for every frame by the AI states, the joystick and the normal attack, at the
// unit's total motion speed scaled by `m_motionSpeedBase` (1 for every kind; the player's unit takes its
// own factor from the player record when it is activated). A forced movement keeps its direction, the
// distance left and its speed, and moves the unit one step each motion tick until that distance is used up
// or it is stopped; a new dash, pull or push ends the running one first, with its end events. A dash may
// carry a pooled contact trigger that runs the motion data's contact list on each actor it touches; its end
// runs the motion data's second list on the dasher. Every walking and forced step, and a teleport, is
// limited to the battlefield by the battle layer (ActorToBattle::Get_LimitedPosition). Forced movements raise
// the value-change events 600 to 602 for their distance and speed and the execute events 600 to 605, and
// count into the player's statistics. A plain object owned by its unit for the unit's whole life; a unit
// taken again from its pool begins with no forced movement and no trigger.
#pragma once

#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

namespace Quor {

namespace Data {
class SoDataBase;
}

class CircleTrigger2D;
class Controller_Base;
class Data_Motion;

class ActorHandler_Motion {
  public:
    // The bases every unit reads: a dash's maximum distance, the dash speed and the pull and push speed
    // (units per second). The player's unit sets them from the player record ("CFG_角色") when it is
    // activated.
    static float Dash_MaxDistance_Base;
    static float Dash_Speed_Base;
    static float Pull_Push_Speed_Base;

    explicit ActorHandler_Motion(Controller_Base* owner);
    ~ActorHandler_Motion();
    ActorHandler_Motion(const ActorHandler_Motion&) = delete;
    ActorHandler_Motion& operator=(const ActorHandler_Motion&) = delete;

    // When the unit becomes active: the forced-movement tick joins the unit's motion tick (removably); for
    // the player's unit the three bases are taken from the player record when it is loaded.
    void Initial();
    // Drops the motion tick's removable listeners and returns a held dash trigger to its pool; a forced
    // movement under way is forgotten without its end events, so the unit's next life begins idle.
    void ClearData();

    // The distance one frame of walking covers (total motion speed × frame time).
    float MotionUnit() const;
    // One voluntary step along `direct` (normalised; 1e-5 or shorter is no step) at the total motion speed,
    // limited to the battlefield. Callers test the positive-motion ban themselves.
    void Translate(engine::Vector2 direct);
    // A dash of this unit along `offset` (as far as its length, at most the maximum dash distance after
    // value-change 600), at the dash speed after 601; execute 600 is raised at its start. `data_skill` may
    // be null. A zero offset ends the dash at once (its end events and list run, no trigger is taken).
    void 冲刺(const Data::SoDataBase* data_skill, const Data_Motion& data_motion, engine::Vector2 offset);
    // A pull (拉近) or push (击退) of this unit by `source` along the unit vector `direct` for
    // `motionDistance`, at the pull-push speed after 602; nothing while the unit is immune to it. Another
    // motion type raises Data::NotImplementedError.
    void 拉近击退(Controller_Base& source, const Data_Motion& data_motion, ExecuteInfo::Info& info,
                  engine::Vector2 direct, float motionDistance);
    // Puts the unit on `targetPos` (limited to the battlefield) at once and raises execute 603; a forced
    // movement under way goes on.
    void 传送(engine::Vector2 targetPos);
    // Ends the forced movement under way with its end event (601 dash, 605 pull, 604 push) and, for a dash,
    // the trigger returned and the motion's end list run on the unit. Nothing when none runs.
    void Stop_Motion();
    // The dash trigger's enter callback.
    void OnEvent_冲刺碰撞(engine::Collider2D& collision);
    // One step of the forced movement under way (the unit's motion tick).
    void OnTick();

    // A forced movement runs.
    bool InForcedMotion() const { return m_motionDistance > 0; }

    Controller_Base* m_owner;
    float m_motionSpeedBase = 1;
    // The unit that caused the current or last forced movement or teleport, in the life it had then.
    ActorHandle m_motionSource;
    const Data::SoDataBase* m_data_skill = nullptr;  // a Data_Skill_Base, or null
    const Data_Motion* m_data_motion = nullptr;
    bool m_dashing = false;
    engine::Ref<CircleTrigger2D> m_circleTrigger;
    ExecuteInfo::Info m_info_dash;
    engine::Vector2 m_motionDirect;
    float m_motionDistance = 0;
    float m_motionSpeed = 0;

  private:
    // The end of a forced movement, whatever its distance left.
    void Finish();
    void ReturnTrigger();
    // Places the unit's root at `position` limited to the battlefield.
    void PlaceLimited(engine::Vector2 position);
};

}  // namespace Quor
