// What the combat layer needs of the battle layer: the spawn registry's live actors and live generated
// objects, the candidates of every target search that looks over the whole field.
//
// The battle layer's spawning service keeps both lists; the searches only read them, in the service's
// order, and never keep them past one search. A list is valid until the next unit joins or leaves play (a
// search copies what it keeps). Until the battle layer lands, the application installs a stand-in that lists
// the units the actor layer reports as alive, and no generated objects. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/seams/Seam.h"

namespace engine {
class Sprite;
}

namespace Quor {

class Controller_Base;
class GeneraterHandler_Custom;
class SkillHandler_Base;
class Slot_Battle;
class StateHandler_Base;
class StateItem_Base;

class CombatToBattle : public Seam<CombatToBattle> {
  public:
    static constexpr std::string_view kName = "CombatToBattle";
    virtual ~CombatToBattle() = default;

    // ---- The spawn registry ----
    // SpawnHandler.m_list_allActor: every unit in play, in the order it joined.
    virtual const std::vector<Controller_Base*>& AllActors() = 0;
    // SpawnHandler's live generated objects, in the order they were made.
    virtual const std::vector<GeneraterHandler_Custom*>& AllGeneraters() = 0;
    // SpawnHandler.AddMonster with 特性刷怪 and the spawn rules' timed rule: one monster a trait asks for
    // (the special operation 生产怪物). Nothing spawns outside a battle's spawning.
    virtual void AddMonster_Characteristic() {}

    // ---- The battle HUD's skill buttons (Slot_Battle) ----
    // Binds the button behaviour matching the handler's kind (normal attack, halo, active skill) to the
    // button; called once the handler made for a HUD button is complete.
    virtual void SkillButton_Bind(Slot_Battle& /*slot_battle*/, SkillHandler_Base& /*skillHandler*/) {}
    // The button's automatic-use switch is on.
    virtual bool SkillButton_AutoActive(const Slot_Battle& /*slot_battle*/) { return true; }
    // The button's cooldown fill (timer / time) and seconds.
    virtual void SkillButton_Update_CDTimer(Slot_Battle& /*slot_battle*/, float /*time*/, float /*timer*/) {}

    // ---- The HUD's state icons ----
    // StateItem_Base.Get_StateItem: the icon of a state with the picture, or null (see StateItem_Base).
    virtual StateItem_Base* Get_StateItem(StateHandler_Base& /*stateHandler*/,
                                          const std::shared_ptr<engine::Sprite>& /*sprite*/) {
        return nullptr;
    }

  protected:
    CombatToBattle() = default;
};

}  // namespace Quor
