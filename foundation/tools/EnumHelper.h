// Tests and text for flag enumerations (skill tags, damage-record flags).
//
// Match_AllValue is the "has every selected flag" filter of skill lists and event filters; Get_FlagsString
// names the flags of a value for messages and detail texts. The names come from the enum's registered
// member table (EnumNames). QUOR_FLAG_OPERATORS gives a flag enum class its bitwise operators.
#pragma once

#include <string>
#include <type_traits>

#include "foundation/tools/EnumNames.h"

// Declares |, &, ^, ~ and the compound assignments for a flag enum class. Use it at namespace scope, in the
// namespace that declares the enum (for an enum nested in a class, right after the class).
#define QUOR_FLAG_OPERATORS(Enum)                                                        \
    constexpr Enum operator|(Enum a, Enum b) {                                           \
        using U = std::underlying_type_t<Enum>;                                          \
        return static_cast<Enum>(static_cast<U>(static_cast<U>(a) | static_cast<U>(b))); \
    }                                                                                    \
    constexpr Enum operator&(Enum a, Enum b) {                                           \
        using U = std::underlying_type_t<Enum>;                                          \
        return static_cast<Enum>(static_cast<U>(static_cast<U>(a) & static_cast<U>(b))); \
    }                                                                                    \
    constexpr Enum operator^(Enum a, Enum b) {                                           \
        using U = std::underlying_type_t<Enum>;                                          \
        return static_cast<Enum>(static_cast<U>(static_cast<U>(a) ^ static_cast<U>(b))); \
    }                                                                                    \
    constexpr Enum operator~(Enum a) {                                                   \
        using U = std::underlying_type_t<Enum>;                                          \
        return static_cast<Enum>(static_cast<U>(~static_cast<U>(a)));                    \
    }                                                                                    \
    constexpr Enum& operator|=(Enum& a, Enum b) {                                        \
        return a = a | b;                                                                \
    }                                                                                    \
    constexpr Enum& operator&=(Enum& a, Enum b) {                                        \
        return a = a & b;                                                                \
    }                                                                                    \
    constexpr Enum& operator^=(Enum& a, Enum b) {                                        \
        return a = a ^ b;                                                                \
    }

namespace Quor::Tools {

template <typename T>
requires std::is_enum_v<T>
class EnumHelper final {
  public:
    EnumHelper() = delete;

    // True when every bit set in value2 is also set in value1 (always true for value2 == 0).
    static constexpr bool Match_AllValue(T value1, T value2) {
        const auto bits1 = Bits(value1);
        const auto bits2 = Bits(value2);
        return (bits1 & bits2) == bits2;
    }

    // The names of the flags in `value`. Zero gives the name of the member of value 0, or "0" when the
    // enum has none. Otherwise every member, in ascending order of value, whose bits are all set in
    // `value` is named, joined by ", ". A member of value 0 passes that test for every value, so it
    // heads every non-zero list ("空, 伤害, 控制" for the skill tags 伤害 | 控制); readers expect it.
    static std::string Get_FlagsString(T value) requires NamedEnum<T> {
        if (Bits(value) == 0) return EnumNames<T>::ToString(value);
        std::string text;
        for (const EnumMember<T>& member : EnumNames<T>::Members()) {
            if (!Match_AllValue(value, member.value)) continue;
            if (!text.empty()) text += ", ";
            text += member.name;
        }
        return text;
    }

  private:
    static constexpr auto Bits(T value) {
        using U = std::underlying_type_t<T>;
        return static_cast<std::make_unsigned_t<U>>(static_cast<U>(value));
    }
};

}  // namespace Quor::Tools
