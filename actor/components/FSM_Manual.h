// The two states of the player's own controls in the AI state machine: the on-screen joystick and the walk
// into range of a skill chosen with a skill button.
//
// The joystick reads the first touch directly (the mouse is touch 0 in a window). It is entered when a
// touch begins on the battlefield (not over a UI element) while the machine is in a state that allows it,
// walks the unit along the direction from the joystick's centre to the finger at the unit's own speed,
// whatever the handle's pull, and hands every new touch to the double-tap dash. The manual skill walks the
// unit toward the skill's target, or its aim point when it has none, and chants once within the skill's
// range. The distance is measured anew on every frame, whether or not the unit may walk, so a rooted unit
// chants only when it already stands within range and otherwise gives the skill up. Both states belong to
// the player's state machine and are rebuilt with it. Main thread only.
#pragma once

#include "actor/components/ActorHandler_FSM.h"
#include "engine/core/Math.h"

namespace engine {
class InputState;
}

namespace Quor {

// The joystick: its centre by the settings' joystick placement, the handle clamped around it.
class FSM_ManualMove : public FSM_Base {
  public:
    // Takes the UI units per screen pixel (1080 ÷ the screen width) and the handle's reach from the HUD.
    FSM_ManualMove();
    // The centre: the touch itself (Free), or the HUD's left, centre or right point; a placement outside
    // those raises Data::NotImplementedError. Shows the joystick at the centre and offers the touch to the
    // double-tap dash as a battlefield point.
    void OnEnter() override;
    // Hides the joystick and raises the tutorial step 尝试移动.
    void OnExit() override;
    // Leaves for 状态机出口 once no touch is left or the first touch has ended (or was cancelled).
    void OnTranslate() override;
    // The handle follows the finger, held within its reach; the unit steps along the direction unless its
    // positive motion is banned.
    void OnExecute() override;

    // Whether a touch begins on the battlefield this frame: the first touch is in its first frame and lies
    // over no UI element (the joystick's entry condition).
    static bool TouchBeganOnBattlefield(const engine::InputState& input);

    // UI units per screen pixel.
    float m_adaptiveValue = 1;
    // How far the handle may leave the centre, in UI units.
    float m_joystickHandler_maxDistance = 0;
    // The joystick's centre for the current touch, in UI units.
    engine::Vector2 m_touchBeginPosition{};
};

// Walks into range of the manual skill, then chants it.
class FSM_ManualSkill : public FSM_Base {
  public:
    FSM_ManualSkill();
    // Notes whether the skill has a first target and drops the current combo, item and skill handler (the
    // manual skill handler stays until the machine next enters 状态机入口).
    void OnEnter() override;
    void OnExit() override {}
    // A target there was on entry and is lost → 状态机出口; a new touch → the joystick; within range (the
    // skill's range + the unit's radius + the target's radius when there is one) → 吟唱; otherwise, when
    // positive motion is banned, → 状态机出口. With the manual skill gone the state leaves as a broken
    // combo does.
    void OnTranslate() override;
    // Unless positive motion is banned: the aim point follows the target when there is one and the unit
    // steps toward it.
    void OnExecute() override;

    // The skill had a first target on entry.
    bool m_existTarget = false;
    // Squared distance to the aim point, measured at each translate.
    float m_calculateDistance_sqr = 0;
};

}  // namespace Quor
