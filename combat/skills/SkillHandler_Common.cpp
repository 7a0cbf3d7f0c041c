/*
 * Decides whether an active skill can be cast now and keeps its cooldown running down.
 * Construction and every skill swap go through one typed check and then TakeData, which points the
 * cast record m_info at the current copy. OnTick lowers the timer that BaseCheck tests. BaseCheck
 * in turn is the core of AutoCheck, which adds a test for full summons. No cost or use is taken
 * here: the checks read m_leftCount, energy and health and leave them as they are.
 */
#include "combat/skills/SkillHandler_Common.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ActorHandler_Summon.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "combat/steps/Data_Execute_Summon.h"
#include "data/rules/MathHelper.h"
#include "data/seams/DataToUi.h"

namespace Quor {
namespace {

// A null skill and a skill of another class both fail the cast, so they share this exception; a
// null one is reported as skill 0.
const Data_Skill_Common& CheckedCommon(const std::shared_ptr<Data_Skill_Base>& data_skill) {
    const auto* common = dynamic_cast<const Data_Skill_Common*>(data_skill.get());
    if (common == nullptr) {
        throw std::invalid_argument("SkillHandler_Common: the skill " +
                                    std::to_string(data_skill ? data_skill->Id() : 0) +
                                    " is not an active skill");
    }
    return *common;
}

}  // namespace

// The comma expression runs the class check before data_skill is moved from, so a wrong record
// throws before the base holds anything.
SkillHandler_Common::SkillHandler_Common(Controller_Base& owner, Slot_Battle* slot_battle,
                                         std::shared_ptr<Data_Skill_Base> data_skill)
    : SkillHandler_Base(owner, slot_battle, (CheckedCommon(data_skill), std::move(data_skill))) {
    // Must come before the cooldown is set, so that the typed pointer and m_info are valid for the
    // rest of the handler's life.
    TakeData();
    const Data_Skill_Base& data = *Data_Skill();
    m_leftCount =
        data.HasSpecialType(Data_Skill_Base::SpecialType::限定使用次数) ? data.m_limitCount : UNLIMITED_COUNT;
    // Set here and not in the base constructor because a bound button makes set_CDTimer call the
    // virtual CDTime, which reaches this class's version only once the base is built.
    set_CDTimer(data.Time_StartCD());
}

float SkillHandler_Common::ChantTotalTime() const {
    return Data_Skill()->Time_Chant() * (1 - m_owner->ChantReduction_Total());
}

float SkillHandler_Common::CDTime() const {
    return Data_Skill()->Time_CD() * (1 - m_owner->CDReduction_Total());
}

void SkillHandler_Common::set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill) {
    // Checked before the base swaps copies, so a rejected skill leaves the handler as it was.
    CheckedCommon(data_skill);
    SkillHandler_Base::set_Data_Skill(std::move(data_skill));
    TakeData();
}

// m_info and the typed pointer hold raw pointers into the current copy. The former copy may
// already be back in the pool, so this must follow each swap.
void SkillHandler_Common::TakeData() {
    m_data_skill_common = dynamic_cast<Data_Skill_Common*>(Data_Skill().get());
    m_info.m_container_execute = &m_data_skill_common->m_container_execute;
    m_info.m_skillHandler = this;
    m_info.m_data_skill = m_data_skill_common;
}

void SkillHandler_Common::OnTick() {
    // The setter clamps at 0, so 0.01 s left minus a 0.02 s frame stores 0. The guard also spares
    // the button an update on each idle tick.
    if (CDTimer() > 0) set_CDTimer(CDTimer() - FrameTime());
}

// Works on its own copy of the cost: the hub changes the parameter in place and the result is
// returned, so the skill data keeps its base value.
float SkillHandler_Common::ChangedCost(ExecuteInfo::ValueChangeType eventType, float cost) {
    // The payload's target is the cast's first target, as for the payment at the chant start, so a listener
    // that depends on the target changes the tested cost as it will change the paid one.
    Controller_Base* target = m_owner->m_actorHandler_skill->FirstTarget();
    m_owner->m_actorHandler_event->ToValueChange(
        ExecuteInfo::InvokeParams_ValueChange(eventType, target, m_info), Data::MathHelper::RoundType::Origin,
        0, std::numeric_limits<float>::max(), cost, false);
    return cost;
}

bool SkillHandler_Common::BaseCheck(bool byAuto) {
    if (m_owner->m_actorHandler_skill->InChant()) return false;
    if (m_leftCount < 1) return false;
    if (m_owner->Ban_Skill()) return false;
    const Data_Skill_Base& data = *Data_Skill();
    if (m_owner->Ban_PositiveMotion() && data.HasSpecialType(Data_Skill_Base::SpecialType::禁锢时不可释放))
        return false;
    if (CDTimer() > 0) return false;

    if (m_owner->_ActorType() == Controller_Base::ActorType::LocalPlayer && data.Consume_Energy() > 0) {
        const float cost =
            ChangedCost(ExecuteInfo::ValueChangeType::技能释放消耗的能量值, data.Consume_Energy());
        // A cost equal to the current energy passes: 30 against 30 can be cast.
        if (cost > m_owner->CurrentEnergy()) {
            if (!byAuto) DataToUi::Get().ShowToast("能量值不足以释放此技能");
            return false;
        }
    }

    // For example, 50 fixed plus a fraction of 0.1 of 1000 maximum health gives 150 before
    // listeners change it.
    const float healthCost =
        data.Consume_Health_Fixed() + data.Consume_Health_Percent() * m_owner->MaxHealth_Total();
    if (!(healthCost > 0)) return true;
    const float cost = ChangedCost(ExecuteInfo::ValueChangeType::技能释放消耗的生命值, healthCost);
    // Unlike energy, an equal cost is refused: 150 against 150 health fails, so a passing cost is
    // less than the health the unit has.
    if (cost >= m_owner->CurrentHealth()) {
        if (!byAuto) DataToUi::Get().ShowToast("生命值不足以释放此技能");
        return false;
    }
    return true;
}

bool SkillHandler_Common::AutoCheck() {
    // The summon test below belongs to automatic casting; a direct BaseCheck call does not look at
    // it.
    if (!SkillHandler_Base::AutoCheck()) return false;
    const Data_Skill_Base& data = *Data_Skill();
    if (!data.HasSkillTag(SkillHelper::SkillTag::召唤)) return true;
    const ActorHandler_Summon* summons = m_owner->m_actorHandler_summon.get();
    // Without a summon component there is no record of a full kind, so nothing can refuse the
    // cast.
    if (summons == nullptr) return true;
    for (const auto& stepRef : data.m_container_execute.m_list_execute) {
        const std::shared_ptr<Data_Execute_Base> step = stepRef.Get();
        const auto* summon = dynamic_cast<const Data_Execute_Summon*>(step.get());
        if (summon == nullptr) continue;
        const std::shared_ptr<Data_Summon> payload = summon->m_data_summon.Get();
        if (!payload) continue;
        const Data_Actor_Summoned* kind = payload->m_data_actor_summoned.Get().get();
        auto found = summons->m_dict_summoned.find(kind);
        // A kind with no entry counts as not full. One full kind refuses the whole skill, even if
        // its other summon steps have room.
        if (found != summons->m_dict_summoned.end() && found->second.m_beFulled) return false;
    }
    return true;
}

}  // namespace Quor
