// The kinds of state a unit can carry, as flag bytes: keyword states, stack states and timed states.
//
// KeywordType is the set of keyword states in force on a unit (`ActorHandler_State::m_keywordType`): the
// bans, the damage gates, target filters and the AI read it. OnlyCountType and OnlyTimeType name the stack
// and timed state kinds of the state managers; formula operands filter by them (255 = every kind).
// StateType selects states for counting and removal (families and polarities). The values are stored in
// designer data and keep these numbers. A static holder, never instantiated.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/NotImplementedError.h"
#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Enum_State final {
  public:
    Enum_State() = delete;

    enum class KeywordType : std::uint16_t {
        无敌 = 1,
        霸体 = 2,
        屏障 = 4,
        净化 = 8,
        抵御 = 16,
        吸血 = 32,
        反伤 = 64,
        中毒 = 128,
        出血 = 256,
        眩晕 = 512,
        嘲讽 = 1024,
        魅惑 = 2048,
        缴械 = 4096,
        沉默 = 8192,
        禁锢 = 16384,
    };
    friend constexpr auto QuorEnumMembers(KeywordType) {
        using K = KeywordType;
        return std::array{QUOR_ENUM_MEMBER(K, 无敌), QUOR_ENUM_MEMBER(K, 霸体), QUOR_ENUM_MEMBER(K, 屏障),
                          QUOR_ENUM_MEMBER(K, 净化), QUOR_ENUM_MEMBER(K, 抵御), QUOR_ENUM_MEMBER(K, 吸血),
                          QUOR_ENUM_MEMBER(K, 反伤), QUOR_ENUM_MEMBER(K, 中毒), QUOR_ENUM_MEMBER(K, 出血),
                          QUOR_ENUM_MEMBER(K, 眩晕), QUOR_ENUM_MEMBER(K, 嘲讽), QUOR_ENUM_MEMBER(K, 魅惑),
                          QUOR_ENUM_MEMBER(K, 缴械), QUOR_ENUM_MEMBER(K, 沉默), QUOR_ENUM_MEMBER(K, 禁锢)};
    }

    enum class OnlyCountType : std::uint8_t {
        屏障 = 1,
        净化 = 2,
        抵御 = 4,
        吸血 = 8,
        反伤 = 16,
        中毒 = 32,
        出血 = 64
    };
    friend constexpr auto QuorEnumMembers(OnlyCountType) {
        using C = OnlyCountType;
        return std::array{QUOR_ENUM_MEMBER(C, 屏障), QUOR_ENUM_MEMBER(C, 净化), QUOR_ENUM_MEMBER(C, 抵御),
                          QUOR_ENUM_MEMBER(C, 吸血), QUOR_ENUM_MEMBER(C, 反伤), QUOR_ENUM_MEMBER(C, 中毒),
                          QUOR_ENUM_MEMBER(C, 出血)};
    }

    enum class OnlyTimeType : std::uint8_t {
        无敌 = 1,
        霸体 = 2,
        眩晕 = 4,
        嘲讽 = 8,
        魅惑 = 16,
        缴械 = 32,
        沉默 = 64,
        禁锢 = 128,
    };
    friend constexpr auto QuorEnumMembers(OnlyTimeType) {
        using T = OnlyTimeType;
        return std::array{QUOR_ENUM_MEMBER(T, 无敌), QUOR_ENUM_MEMBER(T, 霸体), QUOR_ENUM_MEMBER(T, 眩晕),
                          QUOR_ENUM_MEMBER(T, 嘲讽), QUOR_ENUM_MEMBER(T, 魅惑), QUOR_ENUM_MEMBER(T, 缴械),
                          QUOR_ENUM_MEMBER(T, 沉默), QUOR_ENUM_MEMBER(T, 禁锢)};
    }

    // A selection of states: keyword states (the stack and timed families) or the others (property and
    // event states), positive or negative, stack or timed kinds.
    enum class StateType : std::uint8_t {
        关键词 = 1,
        非关键词 = 2,
        增益 = 4,
        负面 = 8,
        层数类 = 16,
        持续时间类 = 32,
    };
    friend constexpr auto QuorEnumMembers(StateType) {
        using S = StateType;
        return std::array{QUOR_ENUM_MEMBER(S, 关键词), QUOR_ENUM_MEMBER(S, 非关键词),
                          QUOR_ENUM_MEMBER(S, 增益),   QUOR_ENUM_MEMBER(S, 负面),
                          QUOR_ENUM_MEMBER(S, 层数类), QUOR_ENUM_MEMBER(S, 持续时间类)};
    }

    // The stack kind of a keyword of the stack family (屏障 .. 出血). Any other keyword, or a value that is
    // not one keyword, raises Data::NotImplementedError.
    static OnlyCountType ToOnlyCount(KeywordType keywordType) {
        switch (keywordType) {
            case KeywordType::屏障:
                return OnlyCountType::屏障;
            case KeywordType::净化:
                return OnlyCountType::净化;
            case KeywordType::抵御:
                return OnlyCountType::抵御;
            case KeywordType::吸血:
                return OnlyCountType::吸血;
            case KeywordType::反伤:
                return OnlyCountType::反伤;
            case KeywordType::中毒:
                return OnlyCountType::中毒;
            case KeywordType::出血:
                return OnlyCountType::出血;
            default:
                break;
        }
        throw Data::NotImplementedError("The keyword type is not a stack state,the type is " +
                                        std::to_string(static_cast<int>(keywordType)) + ".");
    }
    // The timed kind of a keyword of the timed family (无敌, 霸体 and the six controls); as above otherwise.
    static OnlyTimeType ToOnlyTime(KeywordType keywordType) {
        switch (keywordType) {
            case KeywordType::无敌:
                return OnlyTimeType::无敌;
            case KeywordType::霸体:
                return OnlyTimeType::霸体;
            case KeywordType::眩晕:
                return OnlyTimeType::眩晕;
            case KeywordType::嘲讽:
                return OnlyTimeType::嘲讽;
            case KeywordType::魅惑:
                return OnlyTimeType::魅惑;
            case KeywordType::缴械:
                return OnlyTimeType::缴械;
            case KeywordType::沉默:
                return OnlyTimeType::沉默;
            case KeywordType::禁锢:
                return OnlyTimeType::禁锢;
            default:
                break;
        }
        throw Data::NotImplementedError("The keyword type is not a timed state,the type is " +
                                        std::to_string(static_cast<int>(keywordType)) + ".");
    }
};

QUOR_FLAG_OPERATORS(Enum_State::KeywordType)
QUOR_FLAG_OPERATORS(Enum_State::OnlyCountType)
QUOR_FLAG_OPERATORS(Enum_State::OnlyTimeType)
QUOR_FLAG_OPERATORS(Enum_State::StateType)

}  // namespace Quor
