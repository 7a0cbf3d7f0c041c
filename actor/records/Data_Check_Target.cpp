/*
 * Loads the target filter and applies its rules in order, identity, name, then state, leaving at
 * the first failure. Of narrows a generic asset reference to this filter or throws.
 */
#include "actor/records/Data_Check_Target.h"

#include "actor/unit/Controller_Base.h"
#include "engine/assets/AssetError.h"

namespace Quor {

void Data_Check_Target::Read(engine::JsonReader& r) {
    r.Field("m_actorState", m_actorState);
    r.Field("m_noCheckIdentity", m_noCheckIdentity);
    r.Field("m_onlyOwner", m_onlyOwner);
    r.Field("m_includeOwner", m_includeOwner);
    r.Field("m_onlyOwnerSummoned", m_onlyOwnerSummoned);
    r.Field("m_identity", m_identity);
    r.Field("m_faction", m_faction);
    r.Field("m_noCheckActorName", m_noCheckActorName);
    r.Field("m_actorNameChosenOrCulled", m_actorNameChosenOrCulled);
    r.Field("m_actorName", m_actorName);
}

bool Data_Check_Target::Check(const Controller_Base& source, const Controller_Base* target,
                              const ExecuteInfo::Info& info) const {
    if (!m_noCheckIdentity) {
        // m_onlyOwner replaces the other identity rules: m_identity, m_faction and the summon rule
        // are then not consulted.
        if (m_onlyOwner) {
            if (target != &source) return false;
        } else {
            if (target == nullptr) return false;
            // m_includeOwner only lifts this exclusion; the source must still pass the identity
            // and faction tests below.
            if (target == &source && !m_includeOwner) return false;
            // One shared flag suffices; an empty m_identity, the default, rejects every target
            // here.
            if ((target->Identity() & m_identity) == ActorHelper::ActorIdentity{}) return false;
            // Restricts summoned units only; targets of other identities go straight to the
            // faction test.
            if (m_onlyOwnerSummoned && target->Identity() == ActorHelper::ActorIdentity::召唤物级 &&
                !ActorHelper::CheckState_Popup(source, *target, ActorHelper::ActorState::属于自身的召唤物)) {
                return false;
            }
            if (!ActorHelper::CheckTeam(m_faction, source, *target, info)) return false;
        }
    }
    if (!m_noCheckActorName) {
        if (target == nullptr) return false;
        // When the flag is true only the named actor passes; when false, everyone but that actor.
        if ((target->Name() == m_actorName) != m_actorNameChosenOrCulled) return false;
    }
    // A null target gets here only with both rule groups switched off, since each of them rejects
    // null.
    if (target == nullptr) return m_actorState == ActorHelper::ActorState::任意状态;
    return ActorHelper::CheckState_Flag(source, *target, m_actorState);
}

const Data_Check_Target& Data_Check_Target::Of(const Data::SoDataBase& asset, std::string_view field) {
    if (const auto* check = dynamic_cast<const Data_Check_Target*>(&asset)) return *check;
    throw engine::AssetError(asset.location(), "the field " + std::string(field) +
                                                   " needs a Data_Check_Target, not a " + asset.typeName());
}

}  // namespace Quor
