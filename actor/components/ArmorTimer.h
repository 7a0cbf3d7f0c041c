// The timers of a wearer's armour effects: the period of a timed armour effect and the cooldown gate of an
// event armour effect.
//
// Each holds the armour piece, the seconds of cooldown left (m_cdTimer, 0 at creation) and the full cooldown
// (m_cdTime, the effect's m_commonValue_cdTime read for the piece and no skill). The player's loadout
// rebuild makes one per effect and gives it to the wearer's armour component (ActorHandler_Armor::Add),
// which keeps it until its next clearing and, only when m_cdTime is above 0, puts its OnTick on the
// wearer's armour tick.
// - Event gates: OnTick counts m_cdTimer down by the scaled frame time. An event armour effect acts only
//   while its gate's m_cdTimer is not above 0, and acting sets it to m_cdTime. The execute record of a run
//   started by an execute-event armour effect carries its gate
//   (ExecuteInfo::Info::m_armorTimer_event_execute), so a step of that run which finds nothing to do may set
//   m_cdTimer back to 0 and let the effect act again at once.
// - The timed effect: see ArmorTimer_TimeExecute.
// Plain objects; main thread only.
#pragma once

namespace Quor {

namespace Data {
class Data_ArmorEffect_Event_Execute;
class Data_ArmorEffect_Event_ValueChange;
class Data_ArmorEffect_TimeExecute;
class Slot_Handler_Armor;
}  // namespace Data

class Controller_Base;

class ArmorTimer_Base {
  public:
    virtual ~ArmorTimer_Base() = default;

    // One armour tick: the cooldown left shrinks by the scaled frame time while it is above 0.
    virtual void OnTick();

    // The armour piece of the effect (its owner is the wearer).
    const Data::Slot_Handler_Armor* m_slot_handler_armor = nullptr;
    // Seconds of cooldown left; 0 at creation.
    float m_cdTimer = 0;
    // The full cooldown in seconds.
    float m_cdTime = 0;
    // The unit whose armour tick the timer is on; set by ActorHandler_Armor::Add.
    Controller_Base* m_wearer = nullptr;

  protected:
    ArmorTimer_Base() = default;
    // Keeps the piece; the cooldown is `cdTime` read for the piece and no skill (a data error of the
    // number, such as a skill range asked for, raises there).
    template <class CommonValue>
    ArmorTimer_Base(const Data::Slot_Handler_Armor& slot_handler_armor, const CommonValue& cdTime)
        : m_slot_handler_armor(&slot_handler_armor),
          m_cdTime(cdTime.Get_Value(nullptr, &slot_handler_armor)) {}
    ArmorTimer_Base(const ArmorTimer_Base&) = default;
    ArmorTimer_Base& operator=(const ArmorTimer_Base&) = default;

    // The scaled frame time of the armour tick.
    static float FrameTime();
};

// The period of a timed armour effect. On each armour tick: while the cooldown runs it counts down and
// nothing more happens; else the judge's wait (m_checkTimer) counts down; then, with the wearer as source
// and target, the effect's executes run (provenance FromArmor, the piece, the wearer's body position as
// memory position) and the cooldown starts again. A judge that fails holds the run back for 0.2 s. So the
// effect first runs on the first armour tick (or as soon as its judge passes) and then once a period.
class ArmorTimer_TimeExecute : public ArmorTimer_Base {
  public:
    // Seconds between two tries of a failing judge.
    static constexpr float CHECK_INTERVAL = 0.2f;

    ArmorTimer_TimeExecute(const Data::Slot_Handler_Armor& slot_handler_armor,
                           const Data::Data_ArmorEffect_TimeExecute& data_armorEffect_timeExecute);

    void OnTick() override;

    const Data::Data_ArmorEffect_TimeExecute* m_data_armorEffect_timeExecute;
    float m_checkTimer = 0;
};

// The cooldown gate of a value-change-event armour effect.
class ArmorTimer_Event_ValueChange : public ArmorTimer_Base {
  public:
    ArmorTimer_Event_ValueChange(
        const Data::Slot_Handler_Armor& slot_handler_armor,
        const Data::Data_ArmorEffect_Event_ValueChange& data_armorEffect_event_valueChange);

    const Data::Data_ArmorEffect_Event_ValueChange* m_data_armorEffect_event_valueChange;
};

// The cooldown gate of an execute-event armour effect.
class ArmorTimer_Event_Execute : public ArmorTimer_Base {
  public:
    // A gate of no effect, always open until a test or a step sets it.
    ArmorTimer_Event_Execute() = default;
    ArmorTimer_Event_Execute(const Data::Slot_Handler_Armor& slot_handler_armor,
                             const Data::Data_ArmorEffect_Event_Execute& data_armorEffect_event_execute);

    const Data::Data_ArmorEffect_Event_Execute* m_data_armorEffect_event_execute = nullptr;
};

}  // namespace Quor
