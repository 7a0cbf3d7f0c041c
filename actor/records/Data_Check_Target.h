// The designer's target filter: who counts as a target by identity, owner and summon rules, faction, name
// and state.
//
// Used by filtered execute steps, conditions, formulas, halos, traits and dash contacts. A filter left at its
// defaults accepts every target; switching the identity rules on without switching `m_onlyOwner` off accepts
// only the source itself. A shared read-only asset of the package.
#pragma once

#include <string>
#include <string_view>

#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHelper.h"
#include "data/records/SoDataBase.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Controller_Base;

class Data_Check_Target : public Data::SoDataBase {
  public:
    void Read(engine::JsonReader& reader) override;

    // False at the first rule that fails: identity rules (unless `m_noCheckIdentity`), the name rule (unless
    // `m_noCheckActorName`), then the state flags. `target` may be null; it then fails every rule that
    // needs a target.
    bool Check(const Controller_Base& source, const Controller_Base* target,
               const ExecuteInfo::Info& info) const;

    ActorHelper::ActorState m_actorState = ActorHelper::ActorState::任意状态;
    bool m_noCheckIdentity = true;
    bool m_onlyOwner = true;
    bool m_includeOwner = false;
    bool m_onlyOwnerSummoned = false;
    ActorHelper::ActorIdentity m_identity{};
    ActorHelper::ActorFaction m_faction = ActorHelper::ActorFaction::友方阵营;
    bool m_noCheckActorName = true;
    bool m_actorNameChosenOrCulled = true;
    std::string m_actorName;

    // `asset` as a target filter; an asset of another class, named by a record's field `field`, raises
    // engine::AssetError naming the asset, the field and the class found.
    static const Data_Check_Target& Of(const Data::SoDataBase& asset, std::string_view field);
};

}  // namespace Quor
