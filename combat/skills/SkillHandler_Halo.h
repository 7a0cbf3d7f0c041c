// The handler of a halo (an aura switched on and off by its owner): so far its skill copy and cooldown.
//
// A halo never chants and its button uses its own toggle, so ChantTotalTime and BaseCheck raise
// Data::NotImplementedError (the AI never queues a halo as a combo). What the aura does in play (the
// toggle's cooldown, the upkeep, the timed and the entry, health and count executes, its size and effect)
// belongs to the halo's own behaviour, which the game does not have yet: until then a halo handler ticks
// without acting. Main thread only.
#pragma once

#include <memory>

#include "combat/skills/SkillHandler_Base.h"

namespace Quor {

class SkillHandler_Halo : public SkillHandler_Base {
  public:
    // The toggle cooldown of a halo, seconds.
    static constexpr float HALO_CD_TIME = 2;

    // A handler of `owner` for the halo copy `data_skill` (a closed halo included; another record class,
    // or a HUD button, raises as SkillHandler_Base does).
    SkillHandler_Halo(Controller_Base& owner, Slot_Battle* slot_battle,
                      std::shared_ptr<Data_Skill_Base> data_skill);

    // Raises Data::NotImplementedError: a halo never chants.
    float ChantTotalTime() const override;
    // HALO_CD_TIME.
    float CDTime() const override { return HALO_CD_TIME; }
    // Also keeps the typed form. A copy of another class raises std::invalid_argument.
    void set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill) override;
    // Raises Data::NotImplementedError.
    bool BaseCheck(bool byAuto) override;

    // The skill copy typed as a halo.
    Data_Skill_Halo* m_data_skill_halo = nullptr;
};

}  // namespace Quor
