// The physics layers of actor bodies, triggers and generated objects, by name, how a trigger's or an
// object's layer is chosen, and the one hit buffer of the area queries.
//
// Bodies sit on "TeamA" or "TeamB" by their unit's team; triggers on "EventTrigger_ToTeamA",
// "EventTrigger_ToTeamB" or "EventTrigger_ToAll", which meet the bodies of TeamA, of TeamB or of both, and
// shown generated objects likewise on the "Generater_" layers (hidden ones on "Generater_Hide", which meets
// nothing; "Picture" takes no part in combat). A trigger's or object's ColliderLayer names whom it should
// meet relative to its owner's team. The layer table and the
// collision matrix are the engine's; the first lookup names the game's layers and sets the matrix of the
// running physics when that has not been done. A static holder.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "actor/unit/ActorHelper.h"
#include "engine/physics/RaycastHit2D.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class PhysicsHelper final {
  public:
    PhysicsHelper() = delete;

    enum class ColliderLayer : std::uint8_t { None = 0, ToFriend = 1, ToEnemy = 2, ToAll = 3 };
    friend constexpr auto QuorEnumMembers(ColliderLayer) {
        return std::array{QUOR_ENUM_MEMBER(ColliderLayer, None), QUOR_ENUM_MEMBER(ColliderLayer, ToFriend),
                          QUOR_ENUM_MEMBER(ColliderLayer, ToEnemy), QUOR_ENUM_MEMBER(ColliderLayer, ToAll)};
    }

    static constexpr std::string_view TeamA = "TeamA";
    static constexpr std::string_view TeamB = "TeamB";
    static constexpr std::string_view EventTrigger_ToTeamA = "EventTrigger_ToTeamA";
    static constexpr std::string_view EventTrigger_ToTeamB = "EventTrigger_ToTeamB";
    static constexpr std::string_view EventTrigger_ToAll = "EventTrigger_ToAll";
    static constexpr std::string_view Generater_ToTeamA = "Generater_ToTeamA";
    static constexpr std::string_view Generater_ToTeamB = "Generater_ToTeamB";
    static constexpr std::string_view Generater_ToAll = "Generater_ToAll";
    static constexpr std::string_view Generater_Hide = "Generater_Hide";
    static constexpr std::string_view Picture = "Picture";

    // One named layer, resolved through the engine's layer table on first use and kept. A name the table
    // does not know gives index -1 and mask 0 (and is looked up again at the next use).
    class LayerHelper {
      public:
        explicit constexpr LayerHelper(std::string_view layerName) : m_layerName(layerName) {}
        int Index();
        // The mask of this layer alone; 0 for an unknown name.
        std::uint32_t Mask();

        std::string_view m_layerName;
        int m_index = -1;
    };
    static inline LayerHelper m_layerHelper_teamA{TeamA};
    static inline LayerHelper m_layerHelper_teamB{TeamB};
    static inline LayerHelper m_layerHelper_eventTrigger_toTeamA{EventTrigger_ToTeamA};
    static inline LayerHelper m_layerHelper_eventTrigger_toTeamB{EventTrigger_ToTeamB};
    static inline LayerHelper m_layerHelper_eventTrigger_toAll{EventTrigger_ToAll};
    static inline LayerHelper m_layerHelper_generater_toTeamA{Generater_ToTeamA};
    static inline LayerHelper m_layerHelper_generater_toTeamB{Generater_ToTeamB};
    static inline LayerHelper m_layerHelper_generater_toAll{Generater_ToAll};
    static inline LayerHelper m_layerHelper_generater_hide{Generater_Hide};
    static inline LayerHelper m_layerHelper_picture{Picture};

    // The one hit buffer every area query casts into: a cast reports at most this many hits, and what it
    // wrote is valid only until the next cast.
    static constexpr int HIT_BUFFER_SIZE = 100;
    static inline std::array<engine::RaycastHit2D, HIT_BUFFER_SIZE> m_array_raycastHit{};

    // The layer of a shown generated object that is to meet `targetLayer` relative to `initTeam`: None gives
    // layer 0, ToFriend the "Generater_To" layer of that team, ToEnemy the other team's, ToAll
    // "Generater_ToAll". A team other than TeamA and TeamB (for ToFriend and ToEnemy) or a value outside the
    // table raises Data::NotImplementedError. A hidden object sits on "Generater_Hide" instead.
    static int GeneraterLayer(ColliderLayer targetLayer, ActorHelper::ActorTeam initTeam);
    // The same rule over the "EventTrigger_" layers: the layer of a circle trigger of a unit of `team`.
    static int EventTriggerLayer(ColliderLayer targetLayer, ActorHelper::ActorTeam team);

    // The engine layer index of a game layer's name (the game's layers are configured first when needed).
    static int LayerIndex(std::string_view layerName);
    // Names the game's layers and sets the running physics' collision matrix for them, unless it is set.
    static void EnsureGameLayers();
};

}  // namespace Quor
