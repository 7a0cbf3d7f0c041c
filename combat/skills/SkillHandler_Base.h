// One skill of one unit at battle time: its cooldown, the skill copy it runs and the checks that say
// whether the skill may be cast now.
//
// Kinds: active skills (SkillHandler_Common), halos (SkillHandler_Halo) and the normal attack
// (SkillHandler_NormalAtk); SkillHelper::MakeSkillHandler picks the kind by the record's class. The unit's
// skill holder (ActorHandler_Skill) owns the handlers, files them by skill id and puts each one's OnTick on
// the unit's skill tick. A handler owns its skill copy: it takes it from the skill pool's hand-out and gives
// its current copy back to the pool exactly once, when a newer copy replaces it or when the handler is
// destroyed; a borrowed copy (the player's, lent by the loadout) is left to its owner. The player's handlers
// are bound to the HUD's skill buttons (Slot_Battle, the battle layer's, reached through CombatToBattle): the
// button's switch is the handler's automatic mode and the button shows its cooldown. Other units' handlers
// have no button and act by themselves. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "actor/components/ActorHandler_Skill.h"
#include "combat/skills/Data_Skill_Base.h"

namespace Quor {

class Controller_Base;
class Slot_Battle;

class SkillHandler_Base : public ActorHandler_Skill::Handler {
  public:
    // Gives the current skill copy back to the skill pool.
    ~SkillHandler_Base() override;
    SkillHandler_Base(const SkillHandler_Base&) = delete;
    SkillHandler_Base& operator=(const SkillHandler_Base&) = delete;

    // ---- ActorHandler_Skill::Handler ----
    // The skill copy's id (0 without one).
    std::int64_t SkillId() const override;
    const Data::SoDataBase* SkillData() const override { return m_data_skill.get(); }
    SkillHandler_Base* AsSkillHandler() override { return this; }
    // One skill tick of the kind (the base counts nothing).
    void OnTick() override {}
    // The current copy is not given back by this handler (see m_copyBorrowed).
    void Set_CopyBorrowed() override { m_copyBorrowed = true; }

    // ---- The operations of every kind, in slot order ----
    // Seconds the cast chants. The base (a kind that never chants) raises Data::NotImplementedError.
    virtual float ChantTotalTime() const;
    // The full cooldown in seconds. The base raises Data::NotImplementedError.
    virtual float CDTime() const;
    // The remaining cooldown in seconds.
    float CDTimer() const { return m_cdTimer; }
    // Stores max(value, 0); a value that is not a number stores 0. A bound button shows it.
    void set_CDTimer(float value);
    // The skill copy the handler runs.
    const std::shared_ptr<Data_Skill_Base>& Data_Skill() const { return m_data_skill; }
    // Takes `data_skill` as the handler's own copy (the kinds also keep it typed); a different copy held so
    // far goes back to the skill pool, unless it was borrowed.
    virtual void set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill);
    // May the skill be cast now; `byAuto` false is the player's request, which shows refusals of cost as
    // toasts. The base raises Data::NotImplementedError.
    virtual bool BaseCheck(bool byAuto);
    // May the skill fire by itself now: AutoActive and BaseCheck(true).
    virtual bool AutoCheck();

    // Acting by itself is on: always without a HUD button, else while the button's switch is on.
    bool AutoActive() const;

    Controller_Base* m_owner = nullptr;
    // The HUD skill button bound to the skill (the player's), or null.
    Slot_Battle* m_slot_battle = nullptr;
    // Remaining cooldown in seconds.
    float m_cdTimer = 0;

  protected:
    // A handler of no unit and no skill: it only stands for "a skill" where a record names one.
    SkillHandler_Base() = default;
    // A handler of `owner` for `data_skill` (a skill copy; null raises std::invalid_argument), bound to the
    // HUD button `slot_battle` (or none); the button's behaviour is bound once the handler is complete.
    SkillHandler_Base(Controller_Base& owner, Slot_Battle* slot_battle,
                      std::shared_ptr<Data_Skill_Base> data_skill);

    // Frame time of the skill tick: the engine's scaled frame time.
    static float FrameTime();

  private:
    std::shared_ptr<Data_Skill_Base> m_data_skill;
    // The current copy is lent by its owner (the player's loadout, which gives it back when its slot is
    // refreshed): neither a replacement nor the destructor gives it back. Cleared when a copy of the
    // handler's own replaces it.
    bool m_copyBorrowed = false;
};

}  // namespace Quor
