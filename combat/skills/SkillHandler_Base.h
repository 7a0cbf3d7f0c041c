// One skill of one unit at battle time: its cooldown, the skill copy it runs and the checks that say
// whether the skill may be cast now.
//
// Kinds: active skills (SkillHandler_Common), halos (SkillHandler_Halo) and the normal attack
// (SkillHandler_NormalAtk); SkillHelper::MakeSkillHandler picks the kind by the record's class. The unit's
// skill holder (ActorHandler_Skill) owns the handlers, files them by skill id and puts each one's OnTick on
// the unit's skill tick. A handler owns its skill copy: it takes it from the skill pool's hand-out and gives
// its current copy back to the pool exactly once, when a newer copy replaces it or when the handler is
// destroyed. The HUD's skill button (Slot_Battle) belongs to the battle layer, which is not part of the game
// yet: a handler cannot be bound to one, and every handler acts by itself. Main thread only.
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

    // ---- The operations of every kind, in slot order ----
    // Seconds the cast chants. The base (a kind that never chants) raises Data::NotImplementedError.
    virtual float ChantTotalTime() const;
    // The full cooldown in seconds. The base raises Data::NotImplementedError.
    virtual float CDTime() const;
    // The remaining cooldown in seconds.
    float CDTimer() const { return m_cdTimer; }
    // Stores max(value, 0); a value that is not a number stores 0.
    void set_CDTimer(float value);
    // The skill copy the handler runs.
    const std::shared_ptr<Data_Skill_Base>& Data_Skill() const { return m_data_skill; }
    // Takes `data_skill` as the handler's copy (the kinds also keep it typed); a different copy held so far
    // goes back to the skill pool.
    virtual void set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill);
    // May the skill be cast now; `byAuto` false is the player's request, which shows refusals of cost as
    // toasts. The base raises Data::NotImplementedError.
    virtual bool BaseCheck(bool byAuto);
    // May the skill fire by itself now: AutoActive and BaseCheck(true).
    virtual bool AutoCheck();

    // Acting by itself is on: always while no HUD button is bound (and none can be yet).
    bool AutoActive() const { return m_slot_battle == nullptr; }

    Controller_Base* m_owner = nullptr;
    // The HUD skill button bound to the skill; always null (see the header).
    Slot_Battle* m_slot_battle = nullptr;
    // Remaining cooldown in seconds.
    float m_cdTimer = 0;

  protected:
    // A handler of no unit and no skill: it only stands for "a skill" where a record names one.
    SkillHandler_Base() = default;
    // A handler of `owner` for `data_skill` (a skill copy; null raises std::invalid_argument). A HUD button
    // raises Data::NotImplementedError naming Slot_Battle, since the battle HUD is not part of the game yet.
    SkillHandler_Base(Controller_Base& owner, Slot_Battle* slot_battle,
                      std::shared_ptr<Data_Skill_Base> data_skill);

    // Frame time of the skill tick: the engine's scaled frame time.
    static float FrameTime();

  private:
    std::shared_ptr<Data_Skill_Base> m_data_skill;
};

}  // namespace Quor
