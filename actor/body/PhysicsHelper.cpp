#include "actor/body/PhysicsHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace Quor {

void PhysicsHelper::EnsureGameLayers() {
    engine::Physics2D& physics = engine::Physics2D::Instance();
    const int toTeamA = engine::LayerMask::NameToLayer(EventTrigger_ToTeamA);
    const int teamB = engine::LayerMask::NameToLayer(TeamB);
    // A physics whose matrix was set for the game keeps the TeamA triggers away from TeamB bodies.
    if (toTeamA >= 0 && teamB >= 0 && physics.GetIgnoreLayerCollision(toTeamA, teamB)) return;
    physics.ConfigureGameLayers();
}

int PhysicsHelper::LayerIndex(std::string_view layerName) {
    EnsureGameLayers();
    const int index = engine::LayerMask::NameToLayer(layerName);
    if (index < 0) engine::Log::Error("PhysicsHelper: no layer \"" + std::string(layerName) + "\"");
    return index;
}

}  // namespace Quor
