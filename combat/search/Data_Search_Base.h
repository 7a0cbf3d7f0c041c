// Base of the two searches of combat units: the priority lists both may rank their candidates by.
//
// With `m_usePriority`, a search tries each identity of `m_list_priority_identity` in order and, within
// it, each state of `m_list_priority_state` in order, and stops at the first pair that yields anyone; so
// with the default lists a boss beats any elite and an elite any normal monster, whatever the rule says
// across them. Kinds: Data_Search_Target (one best unit) and Data_Search_Targets (a list). Shared
// read-only assets of the package; never made itself.
#pragma once

#include <vector>

#include "actor/unit/ActorHelper.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Search_Base : public Data::SoDataBase {
  public:
    // All four identities (and any later one): nothing is left out by identity.
    static constexpr ActorHelper::ActorIdentity kAllIdentities = static_cast<ActorHelper::ActorIdentity>(255);

    void Read(engine::JsonReader& reader) override;

    bool m_usePriority = false;
    std::vector<ActorHelper::ActorIdentity> m_list_priority_identity{
        ActorHelper::ActorIdentity::领主级, ActorHelper::ActorIdentity::精英级,
        ActorHelper::ActorIdentity::普通级, ActorHelper::ActorIdentity::召唤物级};
    std::vector<ActorHelper::ActorState> m_list_priority_state{ActorHelper::ActorState::任意状态};

  protected:
    Data_Search_Base() = default;
};

}  // namespace Quor
