/*
 * Hands the data layer the local player as a formula actor, and reduces a killed unit to its type
 * number and elite flag.
 */
#include "actor/seams/DataToActorImpl.h"

#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "engine/assets/AssetPackage.h"
#include "foundation/assets/BundleHelper.h"

namespace Quor {

Data::IFormulaActor* DataToActorImpl::ArmorOwner() {
    if (Controller_LocalPlayer* held = Controller_LocalPlayer::Existing()) return held;
    engine::AssetPackage* package = BundleHelper::DefaultPackage();
    // Instance() is reached only when no player is held and the default package has its location;
    // otherwise the caller gets null.
    if (package == nullptr || !package->HasLocation(Controller_LocalPlayer::kLocation)) return nullptr;
    return Controller_LocalPlayer::Instance();
}

std::optional<DataToActor::KillInfo> DataToActorImpl::ClassifyKill(Controller_Base* actor) {
    if (actor == nullptr) return std::nullopt;
    KillInfo info;
    info.actorType = static_cast<std::int32_t>(actor->_ActorType());
    // The cast fails for a unit that is no Controller_Monster, so elite then keeps KillInfo's
    // initial value.
    if (const auto* monster = dynamic_cast<const Controller_Monster*>(actor)) info.elite = monster->Elite();
    return info;
}

}  // namespace Quor
