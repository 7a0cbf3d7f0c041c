// The stage boss: base values from its data and the stage level by the boss rules, on the monsters' side.
//
// Boss objects are pooled (location "Controller_Boss"). Instance keeps the last boss object made, alive or
// waiting in its pool (null once freed); its death wins the battle. The unit belongs to its object.
#pragma once

#include <memory>
#include <string>

#include "actor/kinds/Controller_FromData.h"
#include "actor/records/Data_Actor_Boss.h"

namespace Quor {

class Controller_Boss : public Controller_FromData<Data_Actor_Boss> {
  public:
    Controller_Boss() = default;

    static Controller_Boss* Instance();
    static void set_Instance(Controller_Boss* boss);

    ActorHelper::ActorIdentity Identity() const override { return ActorHelper::ActorIdentity::领主级; }
    ActorHelper::ActorTeam InitTeam() const override { return ActorHelper::ActorTeam::TeamB; }
    ActorType _ActorType() const override { return ActorType::Boss; }

    // Health, attack and defence by the boss rules at the running stage level, then the terms reset and
    // the totals recomputed. Without data it raises std::logic_error.
    void Load_Property() override;
    // The unit's creation, then it becomes the boss instance.
    void OnCreate() override;

  private:
};

}  // namespace Quor
