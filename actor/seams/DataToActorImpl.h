// The actor layer's answer to what the data layer needs of it: the wearer of armour pieces and how a killed
// actor counts for the bounty quests.
//
// Installed by the start-up in place of the stand-in once the actor layer exists. The wearer is the
// player's unit (made from its template on first use); a killed unit counts by its kind and elite flag.
#pragma once

#include "data/seams/DataToActor.h"

namespace Quor {

class DataToActorImpl final : public DataToActor {
  public:
    // The player's unit; null while the package cannot make it (no default package or no template).
    Data::IFormulaActor* ArmorOwner() override;
    // The unit's kind and, for a monster, whether it is elite; none for null.
    std::optional<KillInfo> ClassifyKill(Controller_Base* actor) override;
};

}  // namespace Quor
