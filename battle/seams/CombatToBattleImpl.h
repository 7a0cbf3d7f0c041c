// CombatToBattle until the battle layer lands: the live actors are the units the actor layer reported as
// alive through ActorToBattle (its stand-in keeps them in a LiveActorList), in the order they joined; no
// generated object is listed.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "combat/seams/CombatToBattle.h"

namespace Quor {

// The units in play in the order they joined. A removal costs the same however many are listed: the unit's
// slot is found through an index and left as a gap, and the next read closes the gaps in one pass, keeping
// the order. Adding a listed unit or removing an unlisted one does nothing. Main thread only.
class LiveActorList {
  public:
    void Add(Controller_Base& actor);
    void Remove(Controller_Base& actor);
    // Every listed unit, gaps closed; valid until the next Add or Remove.
    const std::vector<Controller_Base*>& Actors();
    bool Contains(const Controller_Base& actor) const { return m_slots.count(&actor) != 0; }

  private:
    std::vector<Controller_Base*> m_actors;  // null where a removed unit was
    std::unordered_map<const Controller_Base*, std::size_t> m_slots;
    std::size_t m_gaps = 0;
};

class CombatToBattleImpl final : public CombatToBattle {
  public:
    // Reads `liveActors`, which must outlive the stand-in.
    explicit CombatToBattleImpl(LiveActorList& liveActors) : m_liveActors(liveActors) {}

    const std::vector<Controller_Base*>& AllActors() override;
    const std::vector<GeneraterHandler_Custom*>& AllGeneraters() override;

  private:
    LiveActorList& m_liveActors;
    std::vector<GeneraterHandler_Custom*> m_noGeneraters;
};

}  // namespace Quor
