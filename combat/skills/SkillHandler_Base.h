// One skill of one unit at battle time: what the AI asks of a skill while it picks a combo.
//
// The handler kinds (active skill, halo, normal attack) own the cooldown, the uses left and the cast checks;
// the unit's skill component keeps one per skill id and ticks them. Only the check a combo needs is declared
// here so far. Main thread only.
#pragma once

namespace Quor {

class SkillHandler_Base {
  public:
    virtual ~SkillHandler_Base() = default;

    // May the skill fire by itself now: automatic use is on and the cast check passes.
    virtual bool AutoCheck() = 0;

  protected:
    SkillHandler_Base() = default;
    SkillHandler_Base(const SkillHandler_Base&) = default;
    SkillHandler_Base& operator=(const SkillHandler_Base&) = default;
};

}  // namespace Quor
