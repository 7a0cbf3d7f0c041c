// Comparison of two numbers by a designer-chosen symbol (>, >=, <, <=, =, ≠).
//
// Conditions, skill filters, halos and traits hold a ComparisonSymbol in their data and compare through
// this static class. Equality is exact. A symbol outside the six raises NotImplementedError.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class ValueComparer final {
  public:
    ValueComparer() = delete;

    enum class ComparisonSymbol : std::uint8_t {
        Greater = 0,
        GreaterEquals = 1,
        Less = 2,
        LessEquals = 3,
        Equals = 4,
        NotEquals = 5,
    };

    friend constexpr auto QuorEnumMembers(ComparisonSymbol) {
        return std::array{
            QUOR_ENUM_MEMBER(ComparisonSymbol, Greater), QUOR_ENUM_MEMBER(ComparisonSymbol, GreaterEquals),
            QUOR_ENUM_MEMBER(ComparisonSymbol, Less),    QUOR_ENUM_MEMBER(ComparisonSymbol, LessEquals),
            QUOR_ENUM_MEMBER(ComparisonSymbol, Equals),  QUOR_ENUM_MEMBER(ComparisonSymbol, NotEquals)};
    }

    static bool Compare(ComparisonSymbol compareSymbol, int leftValue, int rightValue);
    static bool Compare(ComparisonSymbol compareSymbol, float leftValue, float rightValue);
    // ">", ">=", "<", "<=", "=", "≠".
    static std::string ToMyString(ComparisonSymbol comparisonSymbol);
};

}  // namespace Quor::Data
