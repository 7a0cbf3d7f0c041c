// The joystick and manual-skill states of the player's state machine (see FSM_Manual.h).
#include "actor/components/FSM_Manual.h"

#include <algorithm>
#include <string>

#include "actor/body/BattlefieldPoint.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/DoubleClickDash.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_System.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/TutorialStep.h"
#include "foundation/tools/PlatformHelper.h"

namespace Quor {

namespace {

using ID = FSM_Base::FSMID;
using TR = FSM_Base::Transition;

// The width the HUD's canvases are laid out to.
constexpr float kReferenceWidth = 1080;

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// 手动移动

FSM_ManualMove::FSM_ManualMove() : FSM_Base(ID::手动移动) {
    Add_Transition(TR::打断连招, ID::状态机出口);
    Add_Transition(TR::切换到状态机出口, ID::状态机出口);
    const int width = engine::Screen::width();
    // Multiplying a pixel position by this gives UI units: a 540 pixel wide screen gives 2, a 1440
    // one 0.75. A width of 0 falls back to 1 instead of dividing by zero.
    m_adaptiveValue = width > 0 ? kReferenceWidth / static_cast<float>(width) : 1;
    // Kept at 0 or more, because a negative reach would put the handle on the side opposite the
    // finger.
    m_joystickHandler_maxDistance = std::max(ActorToBattle::Get().Get_JoystickHandleMaxDistance(), 0.0f);
}

bool FSM_ManualMove::TouchBeganOnBattlefield(const engine::InputState& input) {
    return input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began &&
           !Tools::PlatformHelper::IsPointerOverGameObject(input);
}

void FSM_ManualMove::OnEnter() {
    using JoystickType = Config_System::JoystickType;
    using Point = ActorToBattle::JoystickPoint;
    ActorToBattle& hud = ActorToBattle::Get();
    const engine::Vector2 touch = Tools::PlatformHelper::TouchPosition();
    const JoystickType type = ConfigHelper::System()._JoystickType();
    switch (type) {
        case JoystickType::Free:
            // Only this placement starts from screen pixels and needs scaling; the HUD's points
            // are used as they come.
            m_touchBeginPosition = touch * m_adaptiveValue;
            break;
        case JoystickType::Left:
            m_touchBeginPosition = hud.Get_JoystickPoint(Point::Left);
            break;
        case JoystickType::Center:
            m_touchBeginPosition = hud.Get_JoystickPoint(Point::Center);
            break;
        case JoystickType::Right:
            m_touchBeginPosition = hud.Get_JoystickPoint(Point::Right);
            break;
        default:
            // Raised before any HUD call, so the joystick is not shown for an unknown placement.
            throw Data::NotImplementedError(
                "<FSM_ManualMove> error,reason:the joystick type cannot match,the "
                "type is " +
                std::to_string(static_cast<int>(type)) + ".");
    }
    hud.Show_Joystick(true);
    hud.Update_JoystickBackground(m_touchBeginPosition);
    hud.Update_JoystickHandle(m_touchBeginPosition);
    // Passes the unscaled pixel position, unlike the joystick calls above. The dash object is
    // optional, so a unit without one just gets the joystick.
    if (m_owner->m_doubleClickDash) m_owner->m_doubleClickDash->TryDash(BattlefieldPoint(*m_owner, touch));
}

void FSM_ManualMove::OnExecute() {
    const engine::InputState& input = engine::Input::state();
    // GetTouch(0) needs a touch to exist; leaving the state when there is none is left to
    // OnTranslate.
    if (input.touchCount() == 0) return;
    const engine::Vector2 offset = input.GetTouch(0).position * m_adaptiveValue - m_touchBeginPosition;
    const engine::Vector2 direct = offset.normalized();
    // With the centre at (200, 300), the finger at (500, 700) and a reach of 100, the offset is
    // 500 long and its direction (0.6, 0.8), so the handle sits at (260, 380). Inside the reach it
    // sits under the finger.
    ActorToBattle::Get().Update_JoystickHandle(
        m_touchBeginPosition + direct * std::min(offset.magnitude(), m_joystickHandler_maxDistance));
    // Only the walk is held back by a ban; the handle has already followed the finger. The unit
    // direction keeps the step independent of how far the finger is pulled.
    if (!m_owner->Ban_PositiveMotion()) m_owner->m_actorHandler_motion->Translate(direct);
}

void FSM_ManualMove::OnTranslate() {
    const engine::InputState& input = engine::Input::state();
    if (input.touchCount() > 0) {
        const engine::TouchPhase phase = input.GetTouch(0).phase;
        // A touch in any other phase, including one held still, keeps the state.
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) return;
    }
    Try(TR::切换到状态机出口);
}

void FSM_ManualMove::OnExit() {
    ActorToBattle::Get().Show_Joystick(false);
    // Raised even when a ban kept the unit from taking a step.
    GameManager::EventHandler()._onEvent_tutorialStep.Invoke(TutorialStep::尝试移动);
}

// ---------------------------------------------------------------------------------------------------------
// 手动技能

FSM_ManualSkill::FSM_ManualSkill() : FSM_Base(ID::手动技能) {
    Add_Transition(TR::打断连招, ID::状态机出口);
    Add_Transition(TR::检查是否丢失目标, ID::状态机出口);
    Add_Transition(TR::切换到手动移动, ID::手动移动);
    Add_Transition(TR::切换到吟唱阶段, ID::吟唱);
    Add_Transition(TR::被禁锢, ID::状态机出口);
}

void FSM_ManualSkill::OnEnter() {
    ActorHandler_Skill& skills = *m_actorHandler_skill;
    // Remembered because a skill aimed at a bare point has no target to lose; OnTranslate tests
    // for a lost target only when this is true.
    m_existTarget = skills.FirstTarget() != nullptr;
    skills.m_skillCombo_current = nullptr;
    // -1 stands for no combo item, matching the null combo above.
    skills.m_comboItem_current = -1;
    skills.m_skillHandler_current = nullptr;
}

void FSM_ManualSkill::OnExecute() {
    ActorHandler_Skill& skills = *m_actorHandler_skill;
    if (m_owner->Ban_PositiveMotion()) return;
    // Without a target the stored aim point stays as it is, so the unit walks to the last known
    // position.
    if (Controller_Base* target = skills.FirstTarget()) skills.m_memoryPosition = target->Position();
    m_owner->m_actorHandler_motion->Translate((skills.m_memoryPosition - m_owner->Position()).normalized());
}

void FSM_ManualSkill::OnTranslate() {
    // The order of the tests sets their priority: a lost target comes first, then a new touch, and
    // only then the range. A touch therefore takes over even when the unit already stands close
    // enough to chant.
    if (m_existTarget && Try(TR::检查是否丢失目标)) return;
    if (Try(TR::切换到手动移动)) return;
    ActorHandler_Skill& skills = *m_actorHandler_skill;
    ActorHandler_Skill::Handler* manual = skills.m_skillHandler_manual;
    // Checked before the range is computed, which dereferences the manual handler.
    if (manual == nullptr) {
        // Nothing left to walk for: leave as a broken combo does.
        Try(TR::打断连招);
        return;
    }
    // Measured here, whatever the ban: a rooted unit far from its aim must not pass on an old distance.
    Controller_Base* target = skills.FirstTarget();
    if (target != nullptr) skills.m_memoryPosition = target->Position();
    m_calculateDistance_sqr = (skills.m_memoryPosition - m_owner->Position()).sqrMagnitude();
    // The range reaches from body edge to body edge. A skill range of 5 with radii 0.5 and 1 gives
    // 6.5; a squared distance of 36 is within 42.25, while 49 is not. Comparing squares avoids a
    // square root.
    const float range = ActorToCombat::Get().SkillRange(*manual->SkillData()) + m_owner->BodyRadius() +
                        (target != nullptr ? target->BodyRadius() : 0.0f);
    // The chant is tried only within range; if that transition is refused, control falls through
    // to the ban test below.
    if (m_calculateDistance_sqr <= range * range && Try(TR::切换到吟唱阶段)) return;
    Try(TR::被禁锢);
}

}  // namespace Quor
