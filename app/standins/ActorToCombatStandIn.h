// ActorToCombat until the combat layer lands: execute lists run nothing, every condition and target filter
// passes, no unit carries a state and no particle effect appears.
#pragma once

#include "actor/seams/ActorToCombat.h"

namespace quorapp {

// Holds no fields, so one instance can serve every actor at once, and its answers do not depend on
// which actor asks or on earlier calls.
class ActorToCombatStandIn final : public Quor::ActorToCombat {
  public:
    // The target is a pointer and may be null; this version never dereferences it.
    void ExecuteAuto(Quor::Controller_Base& source, Quor::Controller_Base* target,
                     Quor::ExecuteInfo::Info& info) override;
    // Takes the info as writable, unlike CheckTarget, but leaves it unchanged.
    bool JudgeSimple(const Quor::Data::SoDataBase& judge, Quor::Controller_Base& owner,
                     Quor::Controller_Base* target, Quor::ExecuteInfo::Info& info) override;
    // Passes a null target too, so true does not prove that a target exists.
    bool CheckTarget(const Quor::Data::SoDataBase& check, Quor::Controller_Base& source,
                     Quor::Controller_Base* target, const Quor::ExecuteInfo::Info& info) override;
    // The result tells whether a state was used; here it is false for every type.
    bool UseOnlyCountState(Quor::Controller_Base& owner, Quor::Enum_State::OnlyCountType stateType) override;
    // Callers must test the optional before reading it: a damageValue of 50 yields no value, not
    // 50 and not 0.
    std::optional<float> OnlyCountStateValue(Quor::Controller_Base& owner,
                                             Quor::Enum_State::OnlyCountType stateType,
                                             float damageValue) override;
    // Both filters are ignored, so any combination of bytes counts 0.
    int Get_PositiveCount(const Quor::Controller_Base& owner, std::uint8_t onlyCountFilter,
                          std::uint8_t onlyTimeFilter) override;
    // Matches Get_PositiveCount: 0 whatever the filters.
    int Get_NegativeCount(const Quor::Controller_Base& owner, std::uint8_t onlyCountFilter,
                          std::uint8_t onlyTimeFilter) override;
    // Zero means that no unit counts as controlled.
    int ControlCount(const Quor::Controller_Base& owner) override;
    // The type arrives as a plain byte and is not range-checked; every value gives 0.
    float OnlyCount_GetRemainDamage(const Quor::Controller_Base& owner, std::uint8_t onlyCountType) override;
    int OnlyCount_GetCount(const Quor::Controller_Base& owner, std::uint8_t onlyCountType) override;
    float OnlyTime_GetTime(const Quor::Controller_Base& owner, std::uint8_t onlyTimeType) override;
    // An empty or unknown noteId is no error and gives 0, like any other.
    int Note_GetCount(const Quor::Controller_Base& owner, const std::string& noteId) override;
    std::optional<float> StateRemainTime(const Quor::Controller_Base& owner,
                                         Quor::Data::IFormulaActor::StateAssetKind kind,
                                         const Quor::Data::IFormulaActor& caster,
                                         const Quor::Data::SoDataBase& stateAsset) override;
    // Has nothing to release, so it may be called repeatedly or before any state query.
    void ClearStateManagers(Quor::Controller_Base& owner) override;
    void CreatePrefabParticle(Quor::Data::Enum_ParticleType::PrefabParticleType prefabParticleType,
                              Quor::Controller_Base& target, Quor::ExecuteInfo::Info& info) override;
};

}  // namespace quorapp
