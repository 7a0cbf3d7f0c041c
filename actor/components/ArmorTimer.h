// The cooldown gates of a wearer's armour effects: the armour piece, the seconds of cooldown left and the
// full cooldown.
//
// An event armour effect acts only while its gate's m_cdTimer is not above 0, and acting sets it to
// m_cdTime. The execute record of a run started by an execute-event armour effect carries its gate
// (ExecuteInfo::Info::m_armorTimer_event_execute), so a step of that run which finds nothing to do may set
// m_cdTimer back to 0 and let the effect act again at once. The armour component that makes one gate per
// effect at the loadout rebuild and counts them down on the wearer's armour tick is not part of the game
// yet: until it lands these are the records only. Plain objects; main thread only.
#pragma once

namespace Quor {

namespace Data {
class Data_ArmorEffect_Event_Execute;
class Slot_Handler_Armor;
}  // namespace Data

class ArmorTimer_Base {
  public:
    virtual ~ArmorTimer_Base() = default;

    // The armour piece of the effect (its owner is the wearer).
    const Data::Slot_Handler_Armor* m_slot_handler_armor = nullptr;
    // Seconds of cooldown left; 0 at creation.
    float m_cdTimer = 0;
    // The full cooldown in seconds.
    float m_cdTime = 0;

  protected:
    ArmorTimer_Base() = default;
    ArmorTimer_Base(const ArmorTimer_Base&) = default;
    ArmorTimer_Base& operator=(const ArmorTimer_Base&) = default;
};

// The gate of an execute-event armour effect.
class ArmorTimer_Event_Execute : public ArmorTimer_Base {
  public:
    ArmorTimer_Event_Execute() = default;

    const Data::Data_ArmorEffect_Event_Execute* m_data_armorEffect_event_execute = nullptr;
};

}  // namespace Quor
