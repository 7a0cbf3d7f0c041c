/*
 * Turns layer names into engine indices and picks the layer that meets friends, enemies or both.
 * Each name lookup made for a caller first runs EnsureGameLayers, so no separate setup call is
 * needed. GeneraterLayer and EventTriggerLayer share one rule, RelativeLayer, and differ only in
 * the three cached layers and the error label they hand it.
 */
#include "actor/body/PhysicsHelper.h"

#include <string>

#include "data/records/NotImplementedError.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace Quor {

void PhysicsHelper::EnsureGameLayers() {
    engine::Physics2D& physics = engine::Physics2D::Instance();
    // An unknown name gives a negative index; both are checked before the matrix is asked, and a
    // missing one leads to configuration.
    const int toTeamA = engine::LayerMask::NameToLayer(EventTrigger_ToTeamA);
    const int teamB = engine::LayerMask::NameToLayer(TeamB);
    // A physics whose matrix was set for the game keeps the TeamA triggers away from TeamB bodies.
    if (toTeamA >= 0 && teamB >= 0 && physics.GetIgnoreLayerCollision(toTeamA, teamB)) return;
    physics.ConfigureGameLayers();
}

// Looks the name up on each call and logs an unknown one, whereas LayerHelper keeps its index and
// stays silent. The negative index is still returned, so callers must be ready for it.
int PhysicsHelper::LayerIndex(std::string_view layerName) {
    EnsureGameLayers();
    const int index = engine::LayerMask::NameToLayer(layerName);
    if (index < 0) engine::Log::Error("PhysicsHelper: no layer \"" + std::string(layerName) + "\"");
    return index;
}

int PhysicsHelper::LayerHelper::Index() {
    // Negative means not resolved yet. Once an index is kept, this path no longer checks the
    // collision matrix.
    if (m_index < 0) {
        EnsureGameLayers();
        m_index = engine::LayerMask::NameToLayer(m_layerName);
    }
    return m_index;
}

std::uint32_t PhysicsHelper::LayerHelper::Mask() {
    // Index 8, for example, gives 1 << 8 = 256.
    return engine::LayerMask::Bit(Index());
}

namespace {

// The layer of the three (to TeamA, to TeamB, to all) that meets `targetLayer` relative to `team`: None gives
// layer 0, ToFriend the team's own, ToEnemy the other team's. `caller` names the operation in the error.
int RelativeLayer(PhysicsHelper::ColliderLayer targetLayer, ActorHelper::ActorTeam team,
                  PhysicsHelper::LayerHelper& toTeamA, PhysicsHelper::LayerHelper& toTeamB,
                  PhysicsHelper::LayerHelper& toAll, const char* caller) {
    using Team = ActorHelper::ActorTeam;
    using ColliderLayer = PhysicsHelper::ColliderLayer;
    const bool teamA = team == Team::TeamA;
    // Kept apart from teamA so that a team that is neither of the two is not taken for TeamB.
    const bool knownTeam = teamA || team == Team::TeamB;
    switch (targetLayer) {
        case ColliderLayer::None:
            return 0;
        case ColliderLayer::ToFriend:
            // Leaves the switch for the throw below, which reports both the layer and the team.
            if (!knownTeam) break;
            return (teamA ? toTeamA : toTeamB).Index();
        case ColliderLayer::ToEnemy:
            if (!knownTeam) break;
            // For an owner on TeamB this picks toTeamA, the layer that meets the opposing bodies.
            return (teamA ? toTeamB : toTeamA).Index();
        case ColliderLayer::ToAll:
            // The team plays no part here or for None, so any team is accepted.
            return toAll.Index();
    }
    throw Data::NotImplementedError(std::string(caller) +
                                    " error,reason:collider layer cannot match,the type is " +
                                    std::to_string(static_cast<int>(targetLayer)) + ", team " +
                                    std::to_string(static_cast<int>(team)) + ".");
}

}  // namespace

int PhysicsHelper::GeneraterLayer(ColliderLayer targetLayer, ActorHelper::ActorTeam initTeam) {
    return RelativeLayer(targetLayer, initTeam, m_layerHelper_generater_toTeamA,
                         m_layerHelper_generater_toTeamB, m_layerHelper_generater_toAll, "<GeneraterLayer>");
}

int PhysicsHelper::EventTriggerLayer(ColliderLayer targetLayer, ActorHelper::ActorTeam team) {
    return RelativeLayer(targetLayer, team, m_layerHelper_eventTrigger_toTeamA,
                         m_layerHelper_eventTrigger_toTeamB, m_layerHelper_eventTrigger_toAll,
                         "<CircleTrigger2DHelper.Get>");
}

}  // namespace Quor
