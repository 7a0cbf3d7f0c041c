/*
 * Returns a null owner and an empty kill classification, so callers must handle both.
 */
#include "app/standins/DataToActorStandIn.h"

namespace quorapp {

Quor::Data::IFormulaActor* DataToActorStandIn::ArmorOwner() {
    return nullptr;
}

std::optional<Quor::DataToActor::KillInfo> DataToActorStandIn::ClassifyKill(Quor::Controller_Base*) {
    return std::nullopt;
}

}  // namespace quorapp
