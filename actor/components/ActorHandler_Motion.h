// A unit's motion: the base speed its motion-speed total is scaled by.
//
// Every kind moves at base 1, so its motion speed reads as its total; the player's unit takes its own
// factor from the player record ("CFG_角色", m_speed_motion_base) when it is activated. The component is a
// plain object owned by its unit for the unit's whole life.
#pragma once

namespace Quor {

class Controller_Base;

class ActorHandler_Motion {
  public:
    explicit ActorHandler_Motion(Controller_Base* owner);

    Controller_Base* m_owner;
    float m_motionSpeedBase = 1;
};

}  // namespace Quor
