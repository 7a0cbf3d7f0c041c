// A unit's skill holder: its run-time skill handlers by skill id, the combo queue the AI walks, the combo,
// item and handler being worked on, the skill the player chose by hand, the first target and aim point of
// the current cast, the chant timer with its bar on the body, and the cooling timer that keeps the normal
// attack from walking right after the AI moved the unit.
//
// The handler classes (normal attack, halo, active skill) and the combos are the combat layer's: this layer
// holds each handler as a `Handler`, the abstract base the combat layer's SkillHandler_Base derives from,
// and each combo as the combat layer's data object; it makes both through ActorToCombat. The holder owns its
// handlers, and each handler owns its skill copy and gives it back to the skill pool when it is destroyed,
// so a copy goes back exactly once however often a transfer swapped it; the player's handlers borrow their
// first copies from the loadout, which gives those back itself. A plain object owned by its unit
// for the unit's whole life; its data is cleared at each disposal. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "actor/unit/ActorHandle.h"
#include "engine/core/Math.h"
#include "foundation/tools/EventHelper.h"

namespace engine {
class DataObject;
}

namespace Quor {

namespace Data {
class InlineObject;
class SoDataBase;
}  // namespace Data

class Controller_Base;
class SkillHandler_Base;
class Slot_Battle;

class ActorHandler_Skill {
  public:
    // One skill of the unit as this layer sees it; the combat layer's SkillHandler_Base implements it.
    class Handler {
      public:
        // Gives the handler's current skill copy back to the skill pool (once).
        virtual ~Handler() = default;
        // The id the handler is filed under: its skill record's name read as a 64-bit number (0 when the
        // name is not a number).
        virtual std::int64_t SkillId() const = 0;
        // The handler's current skill record.
        virtual const Data::SoDataBase* SkillData() const = 0;
        // The combat class the handler is, as execute records name it.
        virtual SkillHandler_Base* AsSkillHandler() = 0;
        // The handler's share of the unit's skill tick (cooldown, automatic use).
        virtual void OnTick() = 0;
        // The handler's current copy belongs to someone else (the player's loadout): the handler does not
        // give it back. A copy that later replaces it (a re-derivation) is the handler's own again. A handler
        // that never gives copies back ignores it.
        virtual void Set_CopyBorrowed() {}

      protected:
        Handler() = default;
        Handler(const Handler&) = default;
        Handler& operator=(const Handler&) = default;
    };

    using Event = Tools::EventHelper::Event<>;

    explicit ActorHandler_Skill(Controller_Base* owner) : m_owner(owner) {}
    // Leaves the first target's disposal event; the handlers give their copies back.
    ~ActorHandler_Skill();
    ActorHandler_Skill(const ActorHandler_Skill&) = delete;
    ActorHandler_Skill& operator=(const ActorHandler_Skill&) = delete;

    // ---- Handlers ----
    // Makes the run-time handler of a skill (ActorToCombat::MakeSkillHandler: the class by the record's
    // class, with the HUD button's behaviour when `slot_battle` is given), files it under its skill id at the
    // end of the table and puts its tick on the hub's skill tick; while the unit has trait skill transfers,
    // the handler's copy is then derived through them (ActorHandler_SkillTransfer). A second handler of an id
    // already held raises std::invalid_argument and is dropped (its copy goes back to the pool). Another
    // record class raises Data::NotImplementedError "Unknown data skill type,the type is <class name>.".
    // With `borrowedCopy` the copy stays its giver's (the player's loadout): the handler, dropped or not,
    // never gives it back (Handler::Set_CopyBorrowed, marked before any derivation).
    Handler& Create_SkillHandler(std::shared_ptr<Data::SoDataBase> data_skill, Slot_Battle* slot_battle,
                                 bool borrowedCopy = false);
    // The handler filed under the id, or null.
    Handler* Get_SkillHandler(std::int64_t skillId) const;
    // The handlers in the order they were filed.
    const std::vector<std::unique_ptr<Handler>>& SkillHandlers() const { return m_dict_skillHandler; }

    // Loads a non-player unit's authored combos (the SkillCombo objects of its ability data), in order: a
    // skill group is queued as the unit's own copy, a normal attack or halo only gets its handler, and other
    // types are skipped (ActorToCombat::LoadSkillCombo).
    void LoadSkillQueue(const std::vector<Data::InlineObject>& list_skillCombo);
    // Puts one of the unit's own combos at the end of the queue (the player's one-item combos).
    void EnqueueSkillCombo(std::shared_ptr<engine::DataObject> skillCombo);

    // ---- First target ----
    // The first target of the current cast while it is alive in the life it was set in, else null.
    Controller_Base* FirstTarget() const { return m_firstTarget.Get(); }
    // Leaves the former target's disposal event, keeps `target` and listens to its disposal, which sets
    // the first target to none. On the player's unit, a target other than the player is drawn on top and
    // the HUD's lock-on marker shown over it; none (or the player itself) hides the marker. Other units
    // leave the marker alone.
    void set_FirstTarget(Controller_Base* target);
    // The first target for a skill: the unit itself when the skill targets its caster; the taunting unit
    // while a taunt is in force (not under 霸体; the earlier of taunt and charm wins); else the skill's
    // first-target search, limited to its distance only when the skill says a target must be within it.
    Controller_Base* Search_FirstTarget(const Data::SoDataBase& data_skill);
    // The same with the search always limited to its distance (the skill demonstration).
    Controller_Base* Search_FirstTarget_LimitDistance(const Data::SoDataBase& data_skill);

    // ---- Chant ----
    // Chanting: the chant timer is above 0.
    bool InChant() const { return m_chantTimer > 0; }
    // Ignored entirely while a chant runs (neither action runs). Otherwise runs `onChantStart`; a time of
    // 0 or less runs `onChantComplete` at once and starts nothing; else keeps the completion, sets both
    // timers, shows the body's chant bar at fill 0 and puts the chant tick on the hub's skill tick.
    void StartChant(float chantTime, const std::function<void()>& onChantStart,
                    std::function<void()> onChantComplete);
    // False when no chant runs. Otherwise forgets the completion, zeroes the timer, hides the chant bar,
    // leaves the skill tick and returns true.
    bool StopChant();
    // One battle frame of the chant: the bar's fill follows the time spent; the last frame runs the
    // completion (the chant still counts as running) and then stops the chant.
    void OnTick_Chant();

    // ---- Combo ----
    // Breaks the current combo: with neither a manual nor a current handler only the chant is stopped.
    // Otherwise the combo, item, both handlers and the first target are cleared; a running chant is stopped
    // and raises 技能吟唱被打断时 (503) on the unit with the broken skill and its record, and counts one
    // interruption for the player; then _onBreakCombo is raised.
    void BreakCombo();

    // The clean-up of a disposal: the chant stopped, combo, item, both handlers and first target cleared,
    // the handler table emptied (each handler gives its copy back), every queued combo back to the combo
    // pool, _onBreakCombo's removable listeners and the cooling timer dropped, the hub's skill tick emptied.
    void ClearData();

    // ---- Data ----
    std::vector<std::unique_ptr<Handler>> m_dict_skillHandler;
    // The unit's own combos (the combat layer's SkillCombo objects) the AI walks through or draws from.
    std::deque<std::shared_ptr<engine::DataObject>> m_queue_skillCombo;
    // Raised when a combo is broken; the normal attack listens.
    Event _onBreakCombo;
    Controller_Base* m_owner;
    // The combo being worked on, or null; its current item is m_comboItem_current (an index into its item
    // list, -1 for none).
    std::shared_ptr<engine::DataObject> m_skillCombo_current;
    int m_comboItem_current = -1;
    Handler* m_skillHandler_current = nullptr;
    // The skill the player chose with a skill button, or null.
    Handler* m_skillHandler_manual = nullptr;
    // Aim point of the current cast, in battlefield coordinates.
    engine::Vector2 m_memoryPosition{};
    // While above 0 the normal attack does not walk toward its target.
    float m_normalAtkMotionCoolingTimer = 0;
    std::function<void()> _onChantComplete;
    // Total seconds of the running chant.
    float m_chantTime = 0;
    // Seconds left of the running chant; 0 when none runs.
    float m_chantTimer = 0;

  private:
    void OnFirstTargetDispose();
    // Shows or hides the player's lock-on marker for the new first target.
    void Update_LockTarget(Controller_Base* target);
    Controller_Base* Search(const Data::SoDataBase& data_skill, bool limitDistance);
    // The chant bar on the body: shown at fill 0, or hidden.
    void ShowChantBar(bool shown);

    ActorHandle m_firstTarget;
};

}  // namespace Quor
