#include "battle/seams/CombatToBattleImpl.h"

namespace Quor {

void LiveActorList::Add(Controller_Base& actor) {
    if (!m_slots.emplace(&actor, m_actors.size()).second) return;
    m_actors.push_back(&actor);
}

void LiveActorList::Remove(Controller_Base& actor) {
    const auto found = m_slots.find(&actor);
    if (found == m_slots.end()) return;
    const std::size_t slot = found->second;
    m_slots.erase(found);
    if (slot + 1 == m_actors.size()) {
        m_actors.pop_back();
    } else {
        m_actors[slot] = nullptr;
        ++m_gaps;
    }
}

const std::vector<Controller_Base*>& LiveActorList::Actors() {
    if (m_gaps == 0) return m_actors;
    std::size_t kept = 0;
    for (Controller_Base* actor : m_actors) {
        if (actor == nullptr) continue;
        m_slots.find(actor)->second = kept;
        m_actors[kept++] = actor;
    }
    m_actors.resize(kept);
    m_gaps = 0;
    return m_actors;
}

const std::vector<Controller_Base*>& CombatToBattleImpl::AllActors() {
    return m_liveActors.Actors();
}

const std::vector<GeneraterHandler_Custom*>& CombatToBattleImpl::AllGeneraters() {
    return m_noGeneraters;
}

}  // namespace Quor
