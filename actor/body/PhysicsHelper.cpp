#include "actor/body/PhysicsHelper.h"

#include <string>

#include "data/records/NotImplementedError.h"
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

int PhysicsHelper::LayerHelper::Index() {
    if (m_index < 0) {
        EnsureGameLayers();
        m_index = engine::LayerMask::NameToLayer(m_layerName);
    }
    return m_index;
}

std::uint32_t PhysicsHelper::LayerHelper::Mask() {
    return engine::LayerMask::Bit(Index());
}

int PhysicsHelper::GeneraterLayer(ColliderLayer targetLayer, ActorHelper::ActorTeam initTeam) {
    using Team = ActorHelper::ActorTeam;
    const bool teamA = initTeam == Team::TeamA;
    const bool knownTeam = teamA || initTeam == Team::TeamB;
    switch (targetLayer) {
        case ColliderLayer::None:
            return 0;
        case ColliderLayer::ToFriend:
            if (!knownTeam) break;
            return (teamA ? m_layerHelper_generater_toTeamA : m_layerHelper_generater_toTeamB).Index();
        case ColliderLayer::ToEnemy:
            if (!knownTeam) break;
            return (teamA ? m_layerHelper_generater_toTeamB : m_layerHelper_generater_toTeamA).Index();
        case ColliderLayer::ToAll:
            return m_layerHelper_generater_toAll.Index();
    }
    throw Data::NotImplementedError("<GeneraterLayer> error,reason:collider layer cannot match,the type is " +
                                    std::to_string(static_cast<int>(targetLayer)) + ", team " +
                                    std::to_string(static_cast<int>(initTeam)) + ".");
}

}  // namespace Quor
