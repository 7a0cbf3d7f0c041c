/*
 * Turns a comparison symbol into the matching C++ operator or into its display text. Both Compare
 * overloads go through one template, so ints and floats follow the same mapping. A value that
 * matches no case falls out of the switch into ThrowSymbol, which reports the operation and the
 * symbol's number.
 */
#include "data/rules/ValueComparer.h"

#include "data/records/NotImplementedError.h"

namespace Quor::Data {
namespace {

[[noreturn]] void ThrowSymbol(const char* operation, ValueComparer::ComparisonSymbol symbol) {
    throw NotImplementedError(std::string("<") + operation +
                              "> error,reason:comparison symbol cannot match,the type is " +
                              std::to_string(static_cast<int>(symbol)) + ".");
}

// Equal operands such as 3 and 3 pass GreaterEquals, LessEquals and Equals. If a float operand is
// NaN, NotEquals alone is true.
template <class T>
bool CompareValues(ValueComparer::ComparisonSymbol symbol, T left, T right) {
    using S = ValueComparer::ComparisonSymbol;
    switch (symbol) {
        case S::Greater:
            return left > right;
        case S::GreaterEquals:
            return left >= right;
        case S::Less:
            return left < right;
        case S::LessEquals:
            return left <= right;
        case S::Equals:
            return left == right;
        case S::NotEquals:
            return left != right;
    }
    // ThrowSymbol is noreturn, so no return value is needed after it.
    ThrowSymbol("Compare", symbol);
}

}  // namespace

bool ValueComparer::Compare(ComparisonSymbol compareSymbol, int leftValue, int rightValue) {
    return CompareValues(compareSymbol, leftValue, rightValue);
}

// A call that mixes an int and a float is ambiguous between the overloads and does not compile;
// convert one side first.
bool ValueComparer::Compare(ComparisonSymbol compareSymbol, float leftValue, float rightValue) {
    return CompareValues(compareSymbol, leftValue, rightValue);
}

std::string ValueComparer::ToMyString(ComparisonSymbol comparisonSymbol) {
    using S = ComparisonSymbol;
    switch (comparisonSymbol) {
        case S::Greater:
            return ">";
        case S::GreaterEquals:
            return ">=";
        case S::Less:
            return "<";
        case S::LessEquals:
            return "<=";
        case S::Equals:
            return "=";
        case S::NotEquals:
            // Not ASCII, so the string's size in bytes is larger than its one visible character.
            return "≠";
    }
    ThrowSymbol("ToMyString", comparisonSymbol);
}

}  // namespace Quor::Data
