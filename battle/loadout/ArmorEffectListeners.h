// The reactions of the player's event armour effects: one removable listener per effect on the player's
// value-change or execute event, holding the effect's armour timer (its cooldown gate).
//
// A value-change effect, on its event code (with the group's record and skill filters passing and the gate
// open), copies the event's record with its piece and the event target's position, asks its condition,
// draws a formula, restarts the gate and queues the formula's value in ValueChanger for the event's owner
// to apply. An execute effect, on its event code with the filters passing, the gate open and a list drawn,
// runs that list from the player on the event's target (as an event's run, carrying the gate, the piece and
// the event's skill, object, state and number) when its condition passes, and only then restarts the gate.
// The listeners go with every removable listener of the hub at the next rebuild. Main thread only.
#pragma once

#include <memory>

namespace Quor {

namespace Data {
class Data_ArmorEffect_Event_Execute;
class Data_ArmorEffect_Event_ValueChange;
class Slot_Handler_Armor;
}  // namespace Data

class ArmorTimer_Event_Execute;
class ArmorTimer_Event_ValueChange;
class Controller_Base;

namespace ArmorEffectListeners {

void Listen_ValueChange(Controller_Base& player, const Data::Slot_Handler_Armor& piece,
                        const Data::Data_ArmorEffect_Event_ValueChange& effect,
                        std::shared_ptr<ArmorTimer_Event_ValueChange> timer);
void Listen_Execute(Controller_Base& player, const Data::Slot_Handler_Armor& piece,
                    const Data::Data_ArmorEffect_Event_Execute& effect,
                    std::shared_ptr<ArmorTimer_Event_Execute> timer);

}  // namespace ArmorEffectListeners

}  // namespace Quor
