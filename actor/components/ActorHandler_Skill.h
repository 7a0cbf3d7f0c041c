// A unit's skill holder: so far only the chant timer, which target filters and searches read to tell a
// chanting unit.
//
// The skill handlers (the unit's skills by id, the manual skill, the aim point, the combo and the chant's
// start and break) join this holder with the combat layer's skill handlers; until then nothing starts a
// chant, and the timer is only set by whoever tests a chanting unit. A plain object owned by its unit for
// the unit's whole life; its data is cleared at each disposal.
#pragma once

namespace Quor {

class Controller_Base;

class ActorHandler_Skill {
  public:
    explicit ActorHandler_Skill(Controller_Base* owner) : m_owner(owner) {}

    // Chanting: the chant timer is above 0.
    bool InChant() const { return m_chantTimer > 0; }

    // Ends a running chant.
    void ClearData() { m_chantTimer = 0; }

    Controller_Base* m_owner;
    // Seconds left of the running chant; 0 when none runs.
    float m_chantTimer = 0;
};

}  // namespace Quor
