// The handler of the normal attack: the whole automatic attack loop of a unit.
//
// Each skill tick counts the attack cooldown and the unit's normal-attack motion cooling down, looks for a
// target now and then (every 0.5 s for a boss, every 2 s for others, and at once after a combo break or the
// target's death), walks the unit one frame toward a target out of reach and attacks one within reach: the
// cooldown restarts, the player's unit gains the skill's energy, and the skill's execute list runs on the
// target. The cooldown is 1 / (Time_CD × attack speed); an attack speed of 0 (or below) counts as
// MIN_ATTACK_SPEED, so a unit slowed to a stop attacks rarely instead of never again. Main thread only.
#pragma once

#include <memory>

#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"
#include "combat/skills/SkillHandler_Base.h"
#include "engine/core/Math.h"

namespace Quor {

class SkillHandler_NormalAtk : public SkillHandler_Base {
  public:
    // The least attack speed the cooldown is worked out with.
    static constexpr float MIN_ATTACK_SPEED = 0.01f;
    // Target re-search intervals, seconds.
    static constexpr float SEARCH_INTERVAL_BOSS = 0.5f;
    static constexpr float SEARCH_INTERVAL = 2;

    // A handler of `owner` for the normal-attack copy `data_skill` (another record class, or a HUD button,
    // raises as SkillHandler_Base does). Attacks carry an aim direction when the skill's area shape is a
    // rectangle or a sector; no cooldown runs at first; a combo break of the owner drops the target and
    // asks for a new search on the next tick.
    SkillHandler_NormalAtk(Controller_Base& owner, Slot_Battle* slot_battle,
                           std::shared_ptr<Data_Skill_Base> data_skill);
    // Its combo-break listener stays on the owner's event (the holder drops those at its clean-up) but
    // does nothing from then on.
    ~SkillHandler_NormalAtk() override;

    // 0: a normal attack never chants.
    float ChantTotalTime() const override { return 0; }
    // 1 / (Time_CD × the owner's AttackSpeed_Total, at least MIN_ATTACK_SPEED).
    float CDTime() const override;
    // Also keeps the typed form and points the attack record at the new copy. A copy of another class
    // raises std::invalid_argument.
    void set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill) override;
    // The attack loop (see the header).
    void OnTick() override;
    // Not chanting, normal attacks not banned, no cooldown running. Shows no toast.
    bool BaseCheck(bool byAuto) override;
    // False (and nothing else) while not acting by itself; else the search timer counts down, or, once run
    // out, starts over and the target is searched again (ActorHandler_Skill::Search_FirstTarget); then
    // BaseCheck(true).
    bool AutoCheck() override;

    // The current target, or none.
    Controller_Base* Target() const { return m_target.Get(); }

    // The skill copy typed as a normal attack.
    Data_Skill_NormalAtk* m_data_skill_normalAtk = nullptr;
    // Attacks carry the direction to their target as aim direction; else (0, 1).
    bool m_setDirect = false;
    // Seconds between target searches.
    float m_time_searchTarget = SEARCH_INTERVAL;
    // The current target, held in the life it was found in; empty for none.
    ActorHandle m_target;
    // The attack's record: from a normal attack, running its execute list, naming this handler and the copy.
    ExecuteInfo::Info m_info{ExecuteInfo::Info::ExecuteType::FromNormalAtk};
    // Seconds until the next target search.
    float m_timer_searchTarget = 0;

  protected:
    // The owner's AI state (ActorHandler_FSM's current child id, 0 when it stands in none): the normal
    // attack walks only from the states 3 and below (entry, exit and the two skill pickers).
    virtual int OwnerStateId() const;

  private:
    void TakeData();
    void OnBreakCombo();
    void StartAttack(Controller_Base& target, engine::Vector2 direct);

    // Points at this handler while it exists; the combo-break listener reaches the handler through it.
    std::shared_ptr<SkillHandler_NormalAtk*> m_self;
};

}  // namespace Quor
