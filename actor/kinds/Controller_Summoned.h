// A unit summoned by another: base health, attack and defence as shares of its master's, on its master's
// first side, and it leaves play with its master.
//
// Summoned objects are pooled (location "Controller_Summoned"); the spawn service sets the data and the
// master before each activation. The master's disposal recycles the unit (no death, no kill); a unit that
// leaves first stops following its master. Both links hold the other unit in the life it had when they
// were made, so a reused master or summon is never reached by a former one. The unit belongs to its object.
#pragma once

#include <memory>
#include <string>

#include "actor/kinds/Controller_FromData.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "actor/unit/ActorHandle.h"

namespace Quor {

class Controller_Summoned : public Controller_FromData<Data_Actor_Summoned> {
  public:
    Controller_Summoned() = default;

    Controller_Base* Master() const { return m_master.Unit(); }
    // Stores the master and links the two lives: the master's disposal recycles this unit, this unit's
    // disposal takes that link away again.
    void set_Master(Controller_Base* master);
    // How far a guarding unit may stray: both radii + 3 (极度护主的) or + 7 (自由的); another guard mode
    // raises Data::NotImplementedError.
    float Get_ReturnRange() const;

    ActorHelper::ActorIdentity Identity() const override { return ActorHelper::ActorIdentity::召唤物级; }
    // The master's initial team (not its present one, so a charmed master does not turn its summons).
    ActorHelper::ActorTeam InitTeam() const override;
    ActorType _ActorType() const override { return ActorType::Summoned; }

    // The three shares of the master's totals at this moment, then the terms reset and the totals
    // recomputed. Without data or master it raises std::logic_error.
    void Load_Property() override;

  private:
    ActorHandle m_master;
};

}  // namespace Quor
