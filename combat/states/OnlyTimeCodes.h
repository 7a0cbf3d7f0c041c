// What each timed kind is known by: its keyword bit, polarity, ban bit and own immunity, the event codes and
// statistics of its gains, and the word its control text shows. One row per kind, in kind order; the numbers
// are the designer enumerations' values.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/Enum_State.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/unit/Controller_Base.h"
#include "combat/states/StateHandler_Base.h"
#include "data/records/NotImplementedError.h"
#include "foundation/tools/EnumNames.h"
#include "ui/text/FlyHelper.h"

namespace Quor::OnlyTimeCodes {

using Kind = Enum_State::OnlyTimeType;

struct Row {
    Kind kind;
    Enum_State::KeywordType keyword;
    StateHandler_Base::StateProperty property;
    std::uint8_t ban;          // Controller_Base::BanType, 0 for none
    std::uint8_t ownImmunity;  // ActorHandler_Immunity::ImmunityType
    // Value change and execute codes: the owner's general and kind events (target = source), then the
    // source's general and kind events (target = owner); raised by StateGainHelper.
    std::array<std::uint16_t, 4> valueChange;
    std::array<std::uint16_t, 4> execute;
    std::uint8_t toPlayer;     // AnalysisHandler::AnalysisType_ToPlayer
    std::uint8_t fromPlayer;   // AnalysisHandler::AnalysisType_FromPlayer
    FlyHelper::TextType word;  // the control text (control kinds)
    bool breaksCombo;          // the control text also breaks the owner's combo

    // The six control kinds (the negative ones): stun, taunt, charm, disarm, silence, imprison.
    bool Control() const { return property == StateHandler_Base::StateProperty::负面; }
    Controller_Base::BanType Ban() const { return static_cast<Controller_Base::BanType>(ban); }
    ActorHandler_Immunity::ImmunityType OwnImmunity() const {
        return static_cast<ActorHandler_Immunity::ImmunityType>(ownImmunity);
    }
};

constexpr StateHandler_Base::StateProperty kPositive = StateHandler_Base::StateProperty::增益;
constexpr StateHandler_Base::StateProperty kNegative = StateHandler_Base::StateProperty::负面;
using K = Enum_State::KeywordType;
using W = FlyHelper::TextType;

inline constexpr std::array<Row, 8> kRows{{
    {Kind::无敌,
     K::无敌,
     kPositive,
     0,
     3,
     {306, 307, 328, 329},
     {300, 301, 318, 319},
     23,
     12,
     W::无敌,
     false},
    {Kind::霸体,
     K::霸体,
     kPositive,
     0,
     4,
     {306, 308, 328, 330},
     {300, 302, 318, 320},
     24,
     13,
     W::霸体,
     false},
    {Kind::眩晕,
     K::眩晕,
     kNegative,
     1,
     14,
     {315, 316, 335, 336},
     {311, 312, 329, 330},
     25,
     14,
     W::眩晕,
     true},
    {Kind::嘲讽,
     K::嘲讽,
     kNegative,
     0,
     15,
     {315, 317, 335, 337},
     {311, 313, 329, 331},
     26,
     15,
     W::嘲讽,
     true},
    {Kind::魅惑,
     K::魅惑,
     kNegative,
     0,
     16,
     {315, 318, 335, 338},
     {311, 314, 329, 332},
     27,
     16,
     W::魅惑,
     true},
    {Kind::缴械,
     K::缴械,
     kNegative,
     2,
     17,
     {315, 319, 335, 339},
     {311, 315, 329, 333},
     28,
     17,
     W::缴械,
     false},
    {Kind::沉默,
     K::沉默,
     kNegative,
     4,
     18,
     {315, 320, 335, 340},
     {311, 316, 329, 334},
     29,
     18,
     W::沉默,
     true},
    {Kind::禁锢,
     K::禁锢,
     kNegative,
     8,
     19,
     {315, 321, 335, 341},
     {311, 317, 329, 335},
     30,
     19,
     W::禁锢,
     false},
}};

// The table position of a kind (its bit), or -1 for a value that is not one listed kind.
constexpr int IndexOf(Kind kind) {
    const auto bits = static_cast<std::uint8_t>(kind);
    if (bits == 0 || !std::has_single_bit(bits)) return -1;
    return std::countr_zero(bits);
}

// The kind's row; a value that is not one listed kind raises Data::NotImplementedError.
inline const Row& RowOf(Kind kind) {
    const int index = IndexOf(kind);
    if (index < 0) {
        throw Data::NotImplementedError("The timed state type is not implemented,the type is " +
                                        std::to_string(static_cast<int>(kind)) + ".");
    }
    return kRows[index];
}

inline std::string NameOf(Kind kind) {
    return Tools::EnumNames<Kind>::ToString(kind);
}

}  // namespace Quor::OnlyTimeCodes
