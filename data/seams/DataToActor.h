// What the data layer needs of the actor layer: the player's actor as the wearer of armour pieces, and how a
// killed actor counts for the bounty quests.
//
// Until the actor layer lands, the application installs a stand-in: pieces have no wearer and no kill
// counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/seams/Seam.h"

namespace Quor {

class Controller_Base;

namespace Data {
class IFormulaActor;
}

class DataToActor : public Seam<DataToActor> {
  public:
    static constexpr std::string_view kName = "DataToActor";
    virtual ~DataToActor() = default;

    // How a killed actor counts: its kind (LocalPlayer 0, Monster 1, Boss 2, Summoned 3) and elite flag.
    struct KillInfo {
        std::int32_t actorType = 0;
        bool elite = false;
    };

    // The wearer of new and loaded armour pieces (the player's actor); null while there is none.
    virtual Data::IFormulaActor* ArmorOwner() = 0;
    // The kind of a killed actor; none when the actor is not one the quests count.
    virtual std::optional<KillInfo> ClassifyKill(Controller_Base* actor) = 0;

  protected:
    DataToActor() = default;
};

}  // namespace Quor
