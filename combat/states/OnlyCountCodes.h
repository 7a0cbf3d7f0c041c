// What each stack kind is known by: its keyword bit, polarity and own immunity, the event codes and the
// statistics of its gains, and the one-shot effect a gain plays. One row per kind, in kind order; the
// numbers are the designer enumerations' values.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/Enum_State.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/statistics/AnalysisHandler.h"
#include "combat/states/StateHandler_Base.h"
#include "data/records/Enum_ParticleType.h"
#include "data/records/NotImplementedError.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::OnlyCountCodes {

using Kind = Enum_State::OnlyCountType;

struct Row {
    Kind kind;
    Enum_State::KeywordType keyword;
    StateHandler_Base::StateProperty property;
    std::uint8_t ownImmunity;  // ActorHandler_Immunity::ImmunityType
    // Value change and execute codes: the owner's general and kind events (target = source), then the
    // source's general and kind events (target = owner); raised by StateGainHelper.
    std::array<std::uint16_t, 4> valueChange;
    std::array<std::uint16_t, 4> execute;
    std::uint8_t toPlayer;    // AnalysisHandler::AnalysisType_ToPlayer
    std::uint8_t fromPlayer;  // AnalysisHandler::AnalysisType_FromPlayer
    int effect;               // Data::Enum_ParticleType::PrefabParticleType, or -1 for none

    bool Negative() const { return property == StateHandler_Base::StateProperty::负面; }
    ActorHandler_Immunity::ImmunityType OwnImmunity() const {
        return static_cast<ActorHandler_Immunity::ImmunityType>(ownImmunity);
    }
};

constexpr StateHandler_Base::StateProperty kPositive = StateHandler_Base::StateProperty::增益;
constexpr StateHandler_Base::StateProperty kNegative = StateHandler_Base::StateProperty::负面;
using K = Enum_State::KeywordType;

inline constexpr std::array<Row, 7> kRows{{
    {Kind::屏障, K::屏障, kPositive, 5, {300, 301, 322, 323}, {300, 303, 318, 321}, 16, 5, 8},
    {Kind::净化, K::净化, kPositive, 7, {300, 302, 322, 324}, {300, 304, 318, 322}, 17, 6, 9},
    {Kind::抵御, K::抵御, kPositive, 6, {300, 303, 322, 325}, {300, 305, 318, 323}, 18, 7, 10},
    {Kind::吸血, K::吸血, kPositive, 8, {300, 304, 322, 326}, {300, 306, 318, 324}, 19, 8, 6},
    {Kind::反伤, K::反伤, kPositive, 9, {300, 305, 322, 327}, {300, 307, 318, 325}, 20, 9, -1},
    {Kind::中毒, K::中毒, kNegative, 11, {309, 310, 331, 332}, {308, 309, 326, 327}, 21, 10, 5},
    {Kind::出血, K::出血, kNegative, 12, {309, 311, 331, 333}, {308, 310, 326, 328}, 22, 11, -1},
}};

// The table position of a kind (its bit), or -1 for a value that is not one listed kind.
constexpr int IndexOf(Kind kind) {
    const auto bits = static_cast<std::uint8_t>(kind);
    if (bits == 0 || !std::has_single_bit(bits) || bits > 64) return -1;
    return std::countr_zero(bits);
}

// The kind's row; a value that is not one listed kind raises Data::NotImplementedError.
inline const Row& RowOf(Kind kind) {
    const int index = IndexOf(kind);
    if (index < 0) {
        throw Data::NotImplementedError("The stack state type is not implemented,the type is " +
                                        std::to_string(static_cast<int>(kind)) + ".");
    }
    return kRows[index];
}

inline std::string NameOf(Kind kind) {
    return Tools::EnumNames<Kind>::ToString(kind);
}

}  // namespace Quor::OnlyCountCodes
