/*
 * Translates presses, drags and taps into requests on the owner's skill holder, and draws the aim
 * while a finger is down. PointerDown shows the indicators, OnTick moves them and PointerUp hides
 * them. An active skill is requested from PointerUp after a drag or from PointerClick after a
 * double tap, while a halo is switched at once through its skill handler. The indicators are
 * reached through IndicatorHelper and not owned here, so each press sets them up for itself.
 */
#include "battle/hud/Slot_Battle_Handler.h"

#include "actor/body/ActorBody.h"
#include "actor/body/BattlefieldPoint.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/unit/Controller_Base.h"
#include "battle/hud/Slot_Battle.h"
#include "combat/indicators/Data_Indicator_Base.h"
#include "combat/indicators/IndicatorHandler.h"
#include "combat/indicators/IndicatorHelper.h"
#include "combat/skills/SkillHandler_Common.h"
#include "combat/skills/SkillHandler_Halo.h"
#include "combat/skills/SkillHandler_NormalAtk.h"
#include "engine/core/Engine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "ui/text/FlyHelper.h"

namespace Quor {
namespace {

using Type = IndicatorParams::IndicatorType;

void RaiseTutorialStep(TutorialStep step) {
    if (GameManager::Instance() == nullptr) return;
    GameManager::EventHandler()._onEvent_tutorialStep.Invoke(step);
}

// The unit vector of `v`, or zero when its length is at most `epsilon`.
engine::Vector2 Direction(engine::Vector2 v, float epsilon) {
    // A vector (3, 4) has length 5 and gives (0.6, 0.8). The early return keeps a finger placed
    // exactly on the body from causing a division by zero.
    const float length = v.magnitude();
    if (length <= epsilon) return {};
    return {v.x / length, v.y / length};
}

void ShowRange(const Controller_Base& owner, float range) {
    IndicatorHandler* circle = IndicatorHelper::Indicator_Range();
    if (engine::ui::CanvasGroup* group = circle->Group()) group->set_alpha(1);
    // The size is a diameter measured from the body's centre: a body radius of 0.5 and a range of
    // 3 give 7.
    const float size = (owner.BodyRadius() + range) * 2;
    circle->RecT()->set_sizeDelta({size, size});
}

void HideRange() {
    if (engine::ui::CanvasGroup* group = IndicatorHelper::Indicator_Range()->Group()) group->set_alpha(0);
}

void FollowBody(const Controller_Base& owner) {
    // ShowRange only sets the size; the circle gets its place here, on each tick of a press, so it
    // keeps up with a walking owner.
    IndicatorHelper::Indicator_Range()->RecT()->set_anchoredPosition(owner.Position());
}

ActorHandler_Skill& SkillHolder(Controller_Base& owner) {
    return *owner.m_actorHandler_skill;
}

}  // namespace

// ---- Normal attack ----------------------------------------------------------------------------------------

Slot_Battle_Handler_NormalAtk::Slot_Battle_Handler_NormalAtk(Slot_Battle& slot_battle,
                                                             SkillHandler_NormalAtk& skillHandler)
    : Slot_Battle_Handler_Base(slot_battle), m_skillHandler(&skillHandler) {}

void Slot_Battle_Handler_NormalAtk::OnTick() {
    if (m_pressed) FollowBody(*m_skillHandler->m_owner);
}

void Slot_Battle_Handler_NormalAtk::PointerDown(engine::ui::PointerEventData&) {
    m_pressed = true;
    m_slot_battle->ShowPress(true, false);
    ShowRange(*m_skillHandler->m_owner, m_skillHandler->Data_Skill()->Range());
}

void Slot_Battle_Handler_NormalAtk::PointerUp(engine::ui::PointerEventData&) {
    m_pressed = false;
    m_slot_battle->ShowPress(false, false);
    HideRange();
}

// ---- Halo
// --------------------------------------------------------------------------------------------------

Slot_Battle_Handler_Halo::Slot_Battle_Handler_Halo(Slot_Battle& slot_battle, SkillHandler_Halo& skillHandler)
    : Slot_Battle_Handler_Base(slot_battle), m_skillHandler(&skillHandler) {}

void Slot_Battle_Handler_Halo::OnTick() {
    if (m_pressed) FollowBody(*m_skillHandler->m_owner);
    // The halo's upkeep switches it off by itself when the energy runs out: the switch follows.
    const bool active = m_skillHandler->HaloActive();
    // Acts only on a difference, so the knob animation is not started again every tick. The switch
    // is set silently because its listener would ask the halo to switch once more.
    if (m_slot_battle->m_toggle->isOn() != active) {
        m_slot_battle->m_toggle->SetIsOnWithoutNotify(active);
        m_slot_battle->OnEvent_ToggleChanged(active);
    }
}

void Slot_Battle_Handler_Halo::PointerDown(engine::ui::PointerEventData&) {
    m_pressed = true;
    m_slot_battle->ShowPress(true, false);
    ShowRange(*m_skillHandler->m_owner, m_skillHandler->Data_Skill()->Range());
}

void Slot_Battle_Handler_Halo::PointerUp(engine::ui::PointerEventData&) {
    m_pressed = false;
    m_slot_battle->ShowPress(false, false);
    HideRange();
}

void Slot_Battle_Handler_Halo::PointerClick(engine::ui::PointerEventData&) {
    // The result can be ignored: a tap on the frame has not moved the switch, so a refusal leaves
    // nothing to put back.
    Change_HaloActivity();
}

bool Slot_Battle_Handler_Halo::Change_HaloActivity() {
    // The halo handler refuses under a skill ban, during its toggle cooldown and for want of energy, and
    // pays the cost of switching on.
    if (!m_skillHandler->Change_HaloActivity()) return false;
    // Read back from the skill handler, so the switch shows the state the halo is really in.
    const bool active = m_skillHandler->HaloActive();
    m_slot_battle->m_toggle->SetIsOnWithoutNotify(active);
    m_slot_battle->OnEvent_ToggleChanged(active);
    return true;
}

void Slot_Battle_Handler_Halo::OnToggleChanged(bool isOn) {
    // The switch already shows `isOn` when this runs. If the player flips it on and the halo
    // refuses, `!isOn` returns it to off without calling this listener again.
    if (Change_HaloActivity()) {
        m_slot_battle->OnEvent_ToggleChanged(isOn);
    } else {
        m_slot_battle->m_toggle->SetIsOnWithoutNotify(!isOn);
    }
}

// ---- Active skill ----------------------------------------------------------------------------------------

Slot_Battle_Handler_Common::Slot_Battle_Handler_Common(Slot_Battle& slot_battle,
                                                       SkillHandler_Common& skillHandler)
    : Slot_Battle_Handler_Base(slot_battle), m_skillHandler(&skillHandler) {
    const Data_Skill_Common& skill = *m_skillHandler->m_data_skill_common;
    // Null when the skill has no indicator data or when that data is not a Data_Indicator_Base.
    const auto* shape =
        dynamic_cast<const Data_Indicator_Base*>(skill.m_skillTestParams.m_data_indicator.Get().get());
    const Data_Skill_Common::PreloadReference_Common& preload = skill.PreloadReference();
    IndicatorHelper::Get_IndicatorParams(*m_skillHandler->m_owner, skill, shape,
                                         preload.m_data_generate.Get().get(),
                                         preload.m_data_generater.Get().get(), m_indicatorParams);
}

bool Slot_Battle_Handler_Common::Aimed() const {
    const Data_Skill_Common& skill = *m_skillHandler->m_data_skill_common;
    return skill.m_skillTestParams.m_data_indicator.Get() != nullptr ||
           skill.HasSkillTag(SkillHelper::SkillTag::生成);
}

void Slot_Battle_Handler_Common::OnTick() {
    if (!m_pressed) return;
    const Controller_Base& owner = *m_skillHandler->m_owner;
    FollowBody(owner);
    const Type type = m_indicatorParams.m_indicatorType;
    // A range-only skill has no shape to move, and without a touch the shape stays where the last
    // tick left it.
    if (type == Type::仅范围指示器 || engine::Input::touchCount() == 0) return;
    const engine::Vector2 body = owner.Position();
    const engine::Vector2 finger = BattlefieldPoint(owner, engine::Input::GetTouch(0).position);
    const engine::Vector2 d = Direction({finger.x - body.x, finger.y - body.y}, EPSILON);
    switch (type) {
        case Type::附加圆形:
            // The circle is drawn with the sector indicator, centred under the finger and without
            // a direction.
            IndicatorHelper::Indicator_Sector()->RecT()->set_anchoredPosition(finger);
            break;
        case Type::附加扇形:
        case Type::附加矩形:
        case Type::附加指向: {
            IndicatorHandler* indicator = type == Type::附加扇形   ? IndicatorHelper::Indicator_Sector()
                                          : type == Type::附加矩形 ? IndicatorHelper::Indicator_Rectangle()
                                                                   : IndicatorHelper::Indicator_Direct();
            // These three shapes start at the body and only turn towards the finger; how far it
            // was dragged does not matter.
            indicator->RecT()->set_anchoredPosition(body);
            indicator->RecT()->set_up(d);
            break;
        }
        default:
            break;
    }
}

void Slot_Battle_Handler_Common::PointerEnter(engine::ui::BaseEventData&) {
    // Tracked without a press as well, because the pointer enters the button before it goes down
    // and PointerUp relies on the answer.
    m_inside = true;
    // A drag brought back over its button: letting go here casts nothing.
    if (m_pressed) m_slot_battle->ShowPress(true, true);
}

void Slot_Battle_Handler_Common::PointerExit(engine::ui::BaseEventData&) {
    m_inside = false;
    if (m_pressed) m_slot_battle->ShowPress(true, false);
}

void Slot_Battle_Handler_Common::PointerDown(engine::ui::PointerEventData&) {
    m_pressed = true;
    // Shows the ring although the finger is inside; the cancel mark comes only from PointerEnter,
    // after the finger has left and returned.
    m_slot_battle->ShowPress(true, false);
    IndicatorHelper::Show(m_indicatorParams);
}

void Slot_Battle_Handler_Common::PointerUp(engine::ui::PointerEventData& eventData) {
    // The press is ended and the indicators hidden before any check, so none of the returns below
    // leaves them on the battlefield.
    m_pressed = false;
    m_slot_battle->ShowPress(false, false);
    IndicatorHelper::Hide(m_indicatorParams);
    // A release inside is either a tap, which PointerClick counts, or a drag brought back to
    // cancel.
    if (m_inside || !m_slot_battle->Interact() || !m_skillHandler->BaseCheck(false)) return;
    Controller_Base& owner = *m_skillHandler->m_owner;
    ActorHandler_Skill& holder = SkillHolder(owner);
    if (!Aimed()) {
        Controller_Base* target = holder.Search_FirstTarget(*m_skillHandler->m_data_skill_common);
        // The comparison is strict: with a range of 5, a target at 4.9 is accepted and one at
        // exactly 5 is refused. Only the one target found is tested; no second one is sought.
        if (target == nullptr || !(ActorBody::GetDistance(ActorBody::DistanceType::边缘距离, owner, *target) <
                                   m_skillHandler->Data_Skill()->Range())) {
            FlyHelper::Create("当前范围内，无可用目标");
            return;
        }
        holder.m_skillHandler_manual = m_skillHandler;
        holder.set_FirstTarget(target);
    } else {
        // Taken from the release event itself, not from the position the last tick drew.
        const engine::Vector2 r = BattlefieldPoint(owner, eventData.position);
        const engine::Vector2 b = owner.Position();
        switch (m_indicatorParams.m_indicatorType) {
            case Type::仅范围指示器:
                holder.m_memoryPosition = b;
                break;
            case Type::附加圆形:
                holder.m_memoryPosition = r;
                break;
            case Type::附加扇形:
            case Type::附加矩形:
            case Type::附加指向: {
                const engine::Vector2 d = Direction({r.x - b.x, r.y - b.y}, EPSILON);
                // Stores a point one unit from the body, which keeps only the direction. With the
                // body at (2, 1) and the finger at (5, 5), the direction is (0.6, 0.8) and the
                // point (2.6, 1.8). A finger on the body gives the body's own position.
                holder.m_memoryPosition = {b.x + d.x, b.y + d.y};
                break;
            }
            default:
                break;
        }
        holder.m_skillHandler_manual = m_skillHandler;
        // An aimed cast goes by the stored point, so a first target from an earlier request is
        // cleared.
        holder.set_FirstTarget(nullptr);
    }
    RaiseTutorialStep(TutorialStep::尝试拖拽释放技能);
}

void Slot_Battle_Handler_Common::PointerClick(engine::ui::PointerEventData& eventData) {
    const double t = eventData.clickTime;
    // Taps at 10.0 and 10.2 s count 1 and 2, and the second casts. A third at 10.4 s counts 3 and
    // does nothing: each tap renews the time, so a new pair starts only after a pause longer than
    // 0.3 s.
    if (t - m_lastClickTime > DOUBLE_CLICK_TIME) {
        m_clickCount = 1;
        m_lastClickTime = t;
        return;
    }
    m_lastClickTime = t;
    if (++m_clickCount != 2) return;
    // Checked after counting, so a refused second tap uses up its pair.
    if (!m_skillHandler->BaseCheck(false)) return;
    ActorHandler_Skill& holder = SkillHolder(*m_skillHandler->m_owner);
    Controller_Base* target = holder.Search_FirstTarget(*m_skillHandler->m_data_skill_common);
    // Unlike a release after a drag, the found target is not measured against the range here; an
    // absent one is the only reason to give up.
    if (target == nullptr) {
        FlyHelper::Create("无可用目标");
        return;
    }
    holder.m_skillHandler_manual = m_skillHandler;
    holder.set_FirstTarget(target);
    RaiseTutorialStep(TutorialStep::尝试双击释放技能);
}

}  // namespace Quor
