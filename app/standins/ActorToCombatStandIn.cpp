/*
 * Gives fixed neutral answers to the actor layer's combat calls. Checks return true, so actions
 * gated by them go ahead, while state queries return zero, false or an empty optional. No method
 * reads its arguments or keeps anything between calls, so the order of calls has no effect on the
 * answers.
 */
#include "app/standins/ActorToCombatStandIn.h"

namespace quorapp {

// Leaves the info as it came in, so a caller sees no result written there.
void ActorToCombatStandIn::ExecuteAuto(Quor::Controller_Base&, Quor::Controller_Base*,
                                       Quor::ExecuteInfo::Info&) {}

bool ActorToCombatStandIn::JudgeSimple(const Quor::Data::SoDataBase&, Quor::Controller_Base&,
                                       Quor::Controller_Base*, Quor::ExecuteInfo::Info&) {
    // Returning false here would hold back everything that depends on a condition.
    return true;
}

bool ActorToCombatStandIn::CheckTarget(const Quor::Data::SoDataBase&, Quor::Controller_Base&,
                                       Quor::Controller_Base*, const Quor::ExecuteInfo::Info&) {
    return true;
}

bool ActorToCombatStandIn::UseOnlyCountState(Quor::Controller_Base&, Quor::Enum_State::OnlyCountType) {
    // False reports that no state was used up, so repeated calls answer alike.
    return false;
}

std::optional<float> ActorToCombatStandIn::OnlyCountStateValue(Quor::Controller_Base&,
                                                               Quor::Enum_State::OnlyCountType, float) {
    // Empty rather than 0, which a caller could take for a real state value.
    return std::nullopt;
}

int ActorToCombatStandIn::Get_PositiveCount(const Quor::Controller_Base&, std::uint8_t, std::uint8_t) {
    return 0;
}

int ActorToCombatStandIn::Get_NegativeCount(const Quor::Controller_Base&, std::uint8_t, std::uint8_t) {
    return 0;
}

int ActorToCombatStandIn::ControlCount(const Quor::Controller_Base&) {
    return 0;
}

float ActorToCombatStandIn::OnlyCount_GetRemainDamage(const Quor::Controller_Base&, std::uint8_t) {
    // Zero damage remaining agrees with the zero count returned by OnlyCount_GetCount.
    return 0;
}

int ActorToCombatStandIn::OnlyCount_GetCount(const Quor::Controller_Base&, std::uint8_t) {
    return 0;
}

float ActorToCombatStandIn::OnlyTime_GetTime(const Quor::Controller_Base&, std::uint8_t) {
    return 0;
}

int ActorToCombatStandIn::Note_GetCount(const Quor::Controller_Base&, const std::string&) {
    return 0;
}

std::optional<float> ActorToCombatStandIn::StateRemainTime(const Quor::Controller_Base&,
                                                           Quor::Data::IFormulaActor::StateAssetKind,
                                                           const Quor::Data::IFormulaActor&,
                                                           const Quor::Data::SoDataBase&) {
    // No state means no remaining time, which is distinct from a state with 0 left.
    return std::nullopt;
}

void ActorToCombatStandIn::ClearStateManagers(Quor::Controller_Base&) {}

void ActorToCombatStandIn::CreatePrefabParticle(Quor::Data::Enum_ParticleType::PrefabParticleType,
                                                Quor::Controller_Base&, Quor::ExecuteInfo::Info&) {}

}  // namespace quorapp
