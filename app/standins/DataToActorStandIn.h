// DataToActor until the actor layer lands: armour pieces have no wearer and no kill counts for a quest.
#pragma once

#include "data/seams/DataToActor.h"

namespace quorapp {

class DataToActorStandIn final : public Quor::DataToActor {
  public:
    Quor::Data::IFormulaActor* ArmorOwner() override;
    std::optional<KillInfo> ClassifyKill(Quor::Controller_Base* actor) override;
};

}  // namespace quorapp
