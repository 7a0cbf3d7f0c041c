/*
 * Drives the normal attack: finds a target, walks the unit into reach and strikes whenever the
 * cooldown allows. Each OnTick lowers the timers, then calls AutoCheck, which also renews m_target
 * at a fixed interval. A target out of reach is walked towards, and one within reach goes to
 * StartAttack, which restarts the cooldown, restores the player's energy and runs the execute
 * list. A broken combo clears the target, so that the next search happens without waiting.
 */
#include "combat/skills/SkillHandler_NormalAtk.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "actor/components/ActorHandler_FSM.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/indicators/Data_Indicator_Rectangle.h"
#include "combat/indicators/Data_Indicator_Sector.h"
#include "data/rules/MathHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

// Null fails the cast just as another class does and is reported with id 0.
const Data_Skill_NormalAtk& CheckedNormalAtk(const std::shared_ptr<Data_Skill_Base>& data_skill) {
    const auto* normalAtk = dynamic_cast<const Data_Skill_NormalAtk*>(data_skill.get());
    if (normalAtk == nullptr) {
        throw std::invalid_argument("SkillHandler_NormalAtk: the skill " +
                                    std::to_string(data_skill ? data_skill->Id() : 0) +
                                    " is not a normal attack");
    }
    return *normalAtk;
}

// Whether the area shape aims along a direction: a rectangle or a sector.
bool AimsAlongDirection(const Data_Skill_Base& data) {
    // A skill without an area shape fails both casts and so counts as not aiming.
    const std::shared_ptr<Data::SoDataBase> indicator = data.m_data_indicator_effect.Get();
    return dynamic_cast<const Data_Indicator_Rectangle*>(indicator.get()) != nullptr ||
           dynamic_cast<const Data_Indicator_Sector*>(indicator.get()) != nullptr;
}

// The states of the AI state machine from which the normal attack may walk the unit (entry, exit and the
// two skill pickers).
constexpr int LAST_WALKING_STATE = 3;

}  // namespace

SkillHandler_NormalAtk::SkillHandler_NormalAtk(Controller_Base& owner, Slot_Battle* slot_battle,
                                               std::shared_ptr<Data_Skill_Base> data_skill)
    : SkillHandler_Base(owner, slot_battle, (CheckedNormalAtk(data_skill), std::move(data_skill))),
      m_self(std::make_shared<SkillHandler_NormalAtk*>(this)) {
    TakeData();
    // Reads the copy now held by the base, since the data_skill parameter has been moved from.
    m_setDirect = AimsAlongDirection(*Data_Skill());
    m_time_searchTarget =
        owner.Identity() == ActorHelper::ActorIdentity::领主级 ? SEARCH_INTERVAL_BOSS : SEARCH_INTERVAL;
    // The first attack need not wait for a cooldown.
    set_CDTimer(0);
    // The listener captures the shared m_self holder, not a bare this, because it may still be
    // registered when the handler is gone. The holder outlives the handler and tells the listener
    // whether there is still something to call.
    owner.m_actorHandler_skill->_onBreakCombo.AddListener_NonPersistent(
        Tools::Listener<>::Keyed(this, &m_self, [self = m_self] {
            if (*self != nullptr) (*self)->OnBreakCombo();
        }));
}

// Clearing the holder turns the combo listener into a no-op; without this it would call into a
// destroyed handler.
SkillHandler_NormalAtk::~SkillHandler_NormalAtk() {
    *m_self = nullptr;
}

float SkillHandler_NormalAtk::CDTime() const {
    float attackSpeed = m_owner->AttackSpeed_Total();
    // Written as a negated comparison so that a value that is not a number also falls back to the
    // minimum. The floor keeps the divisor below from reaching zero through attack speed.
    if (!(attackSpeed >= MIN_ATTACK_SPEED)) attackSpeed = MIN_ATTACK_SPEED;
    // Time_CD acts as a rate here, attacks per second at speed 1: 0.5 with an attack speed of 2
    // gives 1 / 1 = 1 second, and a higher value means a shorter wait.
    return 1 / (Data_Skill()->Time_CD() * attackSpeed);
}

void SkillHandler_NormalAtk::set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill) {
    // Checked before the swap, so a wrong class leaves the present skill running.
    CheckedNormalAtk(data_skill);
    SkillHandler_Base::set_Data_Skill(std::move(data_skill));
    TakeData();
}

// These raw pointers lead into the current copy and must be renewed after each swap, since the
// former copy may be back in the pool.
void SkillHandler_NormalAtk::TakeData() {
    m_data_skill_normalAtk = dynamic_cast<Data_Skill_NormalAtk*>(Data_Skill().get());
    m_info.m_container_execute = &m_data_skill_normalAtk->m_container_execute;
    m_info.m_skillHandler = this;
    m_info.m_data_skill = m_data_skill_normalAtk;
}

void SkillHandler_NormalAtk::OnBreakCombo() {
    m_target = ActorHandle();
    // Zero sends the next AutoCheck straight into its search branch.
    m_timer_searchTarget = 0;
}

// The flag is ignored: a normal attack has no cost to refuse, so there is no toast to show.
bool SkillHandler_NormalAtk::BaseCheck(bool) {
    if (m_owner->m_actorHandler_skill->InChant() || m_owner->Ban_NormalAtk()) return false;
    return CDTimer() <= 0;
}

// Has side effects: each call advances the search timer or searches, so calling it more than once
// per tick would shorten the interval. With the button's switch off, timer and target stay frozen.
bool SkillHandler_NormalAtk::AutoCheck() {
    if (!AutoActive()) return false;
    if (m_timer_searchTarget > 0) {
        m_timer_searchTarget -= FrameTime();
    } else {
        // Adding to the timer, not overwriting it, keeps the overshoot: at -0.01 with an interval
        // of 0.5, the next wait is 0.49.
        m_timer_searchTarget += m_time_searchTarget;
        m_target = ActorHandle(m_owner->m_actorHandler_skill->Search_FirstTarget(*Data_Skill()));
    }
    // Tested last, so the target is kept fresh even while the unit chants or the cooldown runs.
    return BaseCheck(true);
}

void SkillHandler_NormalAtk::OnTick() {
    const float frameTime = FrameTime();
    if (CDTimer() > 0) set_CDTimer(CDTimer() - frameTime);
    ActorHandler_Skill& holder = *m_owner->m_actorHandler_skill;
    if (holder.m_normalAtkMotionCoolingTimer > 0) holder.m_normalAtkMotionCoolingTimer -= frameTime;

    // An empty handle means the last search found nobody; the next timed search is awaited.
    if (!AutoCheck() || m_target == ActorHandle()) return;
    Controller_Base* target = m_target.Get();
    // The handle was set but its unit is gone, so the target is dropped and the next tick searches
    // at once.
    if (target == nullptr) {
        m_target = ActorHandle();
        m_timer_searchTarget = 0;
        return;
    }

    const engine::Vector2 offset = target->Position() - m_owner->Position();
    const float length = offset.magnitude();
    // Nearly coinciding units give a zero direction instead of a division by almost nothing.
    const engine::Vector2 direct = length > 1e-5f ? offset / length : engine::Vector2{0, 0};
    // One motion unit is taken off, so the walk ends slightly inside the range: bodies of 0.5 and
    // 0.5, range 2 and a motion unit of 0.1 give 2.9.
    const float reach = m_owner->BodyRadius() + target->BodyRadius() + Data_Skill()->Range() -
                        m_owner->m_actorHandler_motion->MotionUnit();
    if (offset.sqrMagnitude() > reach * reach) {
        // AutoCheck has passed by now, so the unit walks only with an attack ready. The cooldown
        // is not touched, and the strike can follow on the tick that finds the target in reach.
        if (!m_owner->Ban_PositiveMotion() && OwnerStateId() <= LAST_WALKING_STATE &&
            holder.m_normalAtkMotionCoolingTimer <= 0) {
            m_owner->m_actorHandler_motion->Translate(direct);
        }
        return;
    }
    StartAttack(*target, direct);
}

int SkillHandler_NormalAtk::OwnerStateId() const {
    const auto& fsm = m_owner->m_actorHandler_fsm;
    // A unit without a state machine yields 0, which is within the walking states, so it may still
    // approach.
    return fsm ? static_cast<int>(fsm->CurrentChildID()) : 0;
}

void SkillHandler_NormalAtk::StartAttack(Controller_Base& target, engine::Vector2 direct) {
    // Set before the events and the execute list, so that code they trigger already finds the
    // attack on cooldown.
    set_CDTimer(CDTime());
    if (m_owner->_ActorType() == Controller_Base::ActorType::LocalPlayer) {
        // For a normal attack the skill's energy figure is a gain, not a cost; listeners may
        // change it before it is recorded and added.
        float gain = Data_Skill()->Consume_Energy();
        ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
        hub.ToValueChange(ExecuteInfo::InvokeParams_ValueChange(
                              ExecuteInfo::ValueChangeType::普通攻击恢复的能量值, &target, m_info),
                          Data::MathHelper::RoundType::Origin, 0, std::numeric_limits<float>::max(), gain,
                          true);
        GameManager::AnalysisHandler().Write_ToPlayer(
            AnalysisHandler::AnalysisType_ToPlayer::玩家普通攻击恢复的能量, *m_owner, gain);
        // A gain reduced to 0 raises no event. Listeners run before the energy is added and so see
        // the amount from before the attack.
        if (gain > 0) {
            hub.ToExecute(ExecuteInfo::InvokeParams_Execute(ExecuteInfo::ExecuteEventType::普通攻击恢复能量时,
                                                            &target, m_info));
            m_owner->set_CurrentEnergy(m_owner->CurrentEnergy() + gain);
        }
    }
    m_info.m_memoryPosition = target.Position();
    // Shapes that do not aim get the fixed direction (0, 1); a rectangle or sector points from the
    // owner to the target.
    m_info.m_indicatorDirect = m_setDirect ? direct : engine::Vector2{0, 1};
    ExecuteHelper::Auto(*m_owner, &target, m_info);
}

}  // namespace Quor
