// The player's double-tap dash: a touch that begins within 0.3 s of the one before spends a charge and
// dashes (or, with the dash-to-teleport transfer of the player's armour, teleports) to the touched point;
// spent charges come back one at a time, each after the recharge time, with the running countdown shown on
// the battle HUD's charge slot whose index is the number of ready charges.
//
// The joystick calls TryDash for every new touch with the touched point already on the battlefield; the
// recharge runs on the unit's motion tick, subscribed persistently for the unit's whole life. The number of
// charges is at most the HUD's slot count (ActorToBattle::kDashSlotCount), so no slot write can fall
// outside the HUD. A dash while the unit's positive motion is banned, or with no charge ready, spends
// nothing. A plain object that lives as long as the player's unit. Main thread only.
#pragma once

#include "actor/records/Data_Motion.h"
#include "engine/core/Math.h"

namespace Quor {

class Controller_Base;

class DoubleClickDash {
  public:
    // The window in which a touch counts as the second tap.
    static constexpr float kDoubleClickTime = 0.3f;

    // A dash motion with its contact trigger and nothing else; no charges until Set_DashCount. The
    // recharge joins the owner's motion tick (the owner's hub is made first).
    explicit DoubleClickDash(Controller_Base* owner);
    DoubleClickDash(const DoubleClickDash&) = delete;
    DoubleClickDash& operator=(const DoubleClickDash&) = delete;

    // The loadout's figures: `count` charges (clamped to [0, kDashSlotCount]), all ready, and `dashTime`
    // seconds to recharge one; no recharge runs.
    void Set_DashCount(int count, float dashTime);

    // A new touch at the battlefield point `destination`. The first tap of a pair only opens the window.
    // A touch while the window runs dashes toward the point when a charge is ready and positive motion is
    // not banned; the window is not closed by the dash, so each further touch inside it tries again.
    void TryDash(engine::Vector2 destination);
    // One battle frame: the window runs down; while charges are missing, the recharge runs down with its
    // countdown on the HUD, and a charge that comes back starts the next one's recharge.
    void OnTick();

    int DashMaxCount() const { return m_dashMaxCount; }
    int DashLeftCount() const { return m_dashLeftCount; }
    float DashTime() const { return m_dashTime; }
    float DoubleClickTimer() const { return m_doubleClickTimer; }
    float DashTimer() const { return m_dashTimer; }
    const Data_Motion& DashData() const { return m_data_dash; }

  private:
    Controller_Base* m_owner;
    Data_Motion m_data_dash;
    float m_dashTime = 0;
    int m_dashMaxCount = 0;
    int m_dashLeftCount = 0;
    float m_doubleClickTimer = 0;
    float m_dashTimer = 0;
};

}  // namespace Quor
