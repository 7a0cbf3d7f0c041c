// The handler of an active skill: its cooldown (started by the cast, first running from the skill's start
// cooldown), its uses left this battle and the cast check.
//
// The unit's chant (ActorHandler_Skill::StartChant, started by the AI's chant state) sets the cooldown when
// the cast begins, pays the costs and spends one use; this handler only tests them. Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "actor/events/ExecuteInfo.h"
#include "combat/skills/SkillHandler_Base.h"

namespace Quor {

class SkillHandler_Common : public SkillHandler_Base {
  public:
    // The uses of a skill without a limit.
    static constexpr std::int32_t UNLIMITED_COUNT = std::numeric_limits<std::int32_t>::max();

    // A handler of `owner` for the active skill copy `data_skill` (another record class, or a HUD button,
    // raises as SkillHandler_Base does). Uses left: the skill's limit when flagged 限定使用次数, else
    // unlimited; the cooldown starts at the skill's start cooldown.
    SkillHandler_Common(Controller_Base& owner, Slot_Battle* slot_battle,
                        std::shared_ptr<Data_Skill_Base> data_skill);

    // Time_Chant × (1 − the owner's ChantReduction_Total).
    float ChantTotalTime() const override;
    // Time_CD × (1 − the owner's CDReduction_Total).
    float CDTime() const override;
    // Also keeps the typed form and points the cast record at the new copy. A copy of another class raises
    // std::invalid_argument.
    void set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill) override;
    // While the cooldown runs, it counts down by the frame time.
    void OnTick() override;
    // In this order, the first refusal ending it: not chanting; a use left; skills not banned; positive
    // motion not banned when the skill is flagged 禁锢时不可释放; no cooldown running; for the player's unit
    // with an energy cost, the cost after value-change 技能释放消耗的能量值 is at most the current energy;
    // for every unit with a health cost (fixed + fraction × maximum health above 0), the cost after
    // 技能释放消耗的生命值 is below the current health. A refused cost on the player's request shows a toast
    // (through DataToUi, the game's toast for the layers below the screens).
    // The costs are only tested; the chant pays them.
    bool BaseCheck(bool byAuto) override;
    // The base rule; then a skill tagged 召唤 is refused while any of its summon steps' kinds is full for the
    // owner.
    bool AutoCheck() override;

    // The skill copy typed as an active skill.
    Data_Skill_Common* m_data_skill_common = nullptr;
    // The cast's record: from an active skill, running its execute list, naming this handler and the copy.
    ExecuteInfo::Info m_info{ExecuteInfo::Info::ExecuteType::FromCommonSkill};
    // Uses left this battle; the chant start spends them.
    std::int32_t m_leftCount = UNLIMITED_COUNT;

  private:
    void TakeData();
    // The cost after the owner's value-change listeners for `eventType` (no rounding, no memory).
    float ChangedCost(ExecuteInfo::ValueChangeType eventType, float cost);
};

}  // namespace Quor
