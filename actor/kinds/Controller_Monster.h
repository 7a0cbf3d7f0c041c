// A monster or an elite: base values from its data and the stage level, on the monsters' side.
//
// Monster objects are pooled (location "Controller_Monster"); for every life the spawn service sets the
// data, activates the unit, makes it elite with a trait or not (TransformToElite) and loads its abilities.
// Activation starts every life as a common monster: no elite flag, no elite icon, the data's radius.
// Elite is the identity 精英级 and a body 1.2 times larger. The unit belongs to its object.
#pragma once

#include <memory>
#include <string>

#include "actor/kinds/Controller_FromData.h"
#include "actor/records/Data_Actor_Monster.h"

namespace Quor {

class Data_Characteristic_Base;

class Controller_Monster : public Controller_FromData<Data_Actor_Monster> {
  public:
    Controller_Monster() = default;

    bool Elite() const { return m_elite; }
    void set_Elite(bool elite) { m_elite = elite; }
    // A trait makes the monster elite: the trait is its shown trait, its icon the elite icon and the body
    // radius grows by 1.2. None keeps it common and changes nothing else.
    void TransformToElite(const Data_Characteristic_Base* data_characteristic);

    ActorHelper::ActorIdentity Identity() const override;
    ActorHelper::ActorTeam InitTeam() const override { return ActorHelper::ActorTeam::TeamB; }
    ActorType _ActorType() const override { return ActorType::Monster; }

    // Health, attack and defence by the monster rules at the running stage level, then the terms reset
    // and the totals recomputed. Without data it raises std::logic_error.
    void Load_Property() override;
    void Active(engine::Vector2 position) override;

  private:
    bool m_elite = false;
};

}  // namespace Quor
