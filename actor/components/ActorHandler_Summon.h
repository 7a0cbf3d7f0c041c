// A unit's summons: the living units of each summoned kind it has summoned, oldest first, and whether each
// kind was full after its last summon.
//
// The summon execute step adds one unit per call: the kind's cap (its coexistence limit after the owner's
// value-change event 召唤数量上限, rounded up, at least 1) recycles the oldest unit of the kind when the new
// one would exceed it, the spawn service places the new unit beside the owner (ActorToBattle::AddSummoned),
// and the owner announces it (execute event 召唤后, also in runs started by an event) and the statistics
// count it for the player. A summoned unit leaves its kind's list when it is disposed; the whole component is
// made on a unit's first summon (Controller_Base::ActorHandler_Summon) and dropped at its owner's disposal.
// The full flag follows the living count both ways: automatic casting refuses a summon skill while its kind
// is full, and a flag kept after the kind's units died would refuse it for the rest of the owner's life.
// Units are held in the life they were summoned in. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"

namespace Quor {

class Controller_Base;
class Controller_Summoned;
class Data_Actor_Summoned;

class ActorHandler_Summon {
  public:
    struct SummonItem {
        // The living units of the kind, oldest first.
        std::vector<ActorHandle> m_list;
        // Whether the kind is full: the cap of its last summon reached by the living units. Set at each
        // summon and measured again when a unit leaves, so a summoner whose units died may summon again.
        bool m_beFulled = false;
        // The cap of the kind's last summon (after the owner's value change).
        float m_maxNumber = 0;
    };

    explicit ActorHandler_Summon(Controller_Base* owner) : m_owner(owner) {}

    // Summons one unit of the kind for the owner (see the header). When the spawn service places no unit,
    // nothing follows the cap test for this call.
    void Add(const Data_Actor_Summoned& data_actor_summoned, ExecuteInfo::Info& info);
    // Takes a disposed unit out of its kind's list and measures the kind's full flag again against the cap
    // of its last summon; nothing when it is not listed.
    void Remove(const Controller_Summoned& controller_summoned);
    // The number of living summoned units over all kinds.
    int AllCount() const;

    Controller_Base* m_owner;
    std::map<const Data_Actor_Summoned*, SummonItem> m_dict_summoned;
};

}  // namespace Quor
