// Member names of enumerations, registered once beside each enum and read by loaders, saves and messages.
//
// An enum class opts in by declaring, in its own namespace (or as a friend inside the class that declares
// a nested enum), a function `QuorEnumMembers(E)` that returns an array of EnumMember<E>; argument-dependent
// lookup finds it. EnumNames<E> then gives the members in ascending order of value, a member's name, and
// the parse from a name back to the value. Names are UTF-8 and may be Chinese. Example:
//
//     enum class SkillTag : std::uint16_t { 空 = 0, 伤害 = 1, 恢复 = 2 };
//     constexpr auto QuorEnumMembers(SkillTag) {
//         return std::array{QUOR_ENUM_MEMBER(SkillTag, 空), QUOR_ENUM_MEMBER(SkillTag, 伤害),
//                           QUOR_ENUM_MEMBER(SkillTag, 恢复)};
//     }
#pragma once

#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quor::Tools {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

// One table entry whose name is the member's own spelling.
#define QUOR_ENUM_MEMBER(Enum, member) \
    ::Quor::Tools::EnumMember<Enum> {  \
        Enum::member, #member          \
    }

// An enumeration that has registered its members.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    {QuorEnumMembers(e)};
};

template <NamedEnum E>
class EnumNames final {
  public:
    using Underlying = std::underlying_type_t<E>;

    EnumNames() = delete;

    // Every member, in ascending order of value (compared as unsigned bits); members sharing a value
    // keep their registration order.
    static std::span<const EnumMember<E>> Members() {
        static const std::vector<EnumMember<E>> sorted = [] {
            const auto table = QuorEnumMembers(E{});
            std::vector<EnumMember<E>> members(table.begin(), table.end());
            std::stable_sort(
                members.begin(), members.end(),
                [](const EnumMember<E>& a, const EnumMember<E>& b) { return Bits(a.value) < Bits(b.value); });
            return members;
        }();
        return sorted;
    }

    // The name of the first member with this value, or an empty view when no member has it.
    static std::string_view NameOf(E value) {
        for (const EnumMember<E>& member : Members()) {
            if (member.value == value) return member.name;
        }
        return {};
    }

    // The member's name, or the value as a decimal number when no member has it.
    static std::string ToString(E value) {
        const std::string_view name = NameOf(value);
        if (!name.empty()) return std::string(name);
        return std::to_string(static_cast<Underlying>(value));
    }

    // Reads a member name, or a decimal number of the underlying type; false (value untouched) otherwise.
    static bool TryParse(std::string_view text, E& value) {
        for (const EnumMember<E>& member : Members()) {
            if (member.name == text) {
                value = member.value;
                return true;
            }
        }
        Underlying number{};
        const char* end = text.data() + text.size();
        auto [last, error] = std::from_chars(text.data(), end, number);
        if (text.empty() || error != std::errc{} || last != end) return false;
        value = static_cast<E>(number);
        return true;
    }

    // The value's bits as an unsigned number of the enum's width.
    static constexpr std::make_unsigned_t<Underlying> Bits(E value) {
        return static_cast<std::make_unsigned_t<Underlying>>(static_cast<Underlying>(value));
    }
};

}  // namespace Quor::Tools
