// Item quality (armour star, material and goods quality): white 0 to orange 4, with its member names.
//
// Enum_ItemQuality holds the enumeration `Enum_ItemQuality::Enum` and the name table the frame sprites,
// texts and loaders read ("方形_" + member name). The holder itself is never instantiated.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Enum_ItemQuality final {
  public:
    Enum_ItemQuality() = delete;

    enum class Enum : std::uint8_t { 白色 = 0, 绿色 = 1, 蓝色 = 2, 紫色 = 3, 橙色 = 4 };

    friend constexpr auto QuorEnumMembers(Enum) {
        return std::array{QUOR_ENUM_MEMBER(Enum, 白色), QUOR_ENUM_MEMBER(Enum, 绿色),
                          QUOR_ENUM_MEMBER(Enum, 蓝色), QUOR_ENUM_MEMBER(Enum, 紫色),
                          QUOR_ENUM_MEMBER(Enum, 橙色)};
    }

    // Number of qualities (white to orange).
    static constexpr int kCount = 5;

    // The member name ("紫色"); an empty view for a value outside the table.
    static std::string_view Name(Enum quality) { return Tools::EnumNames<Enum>::NameOf(quality); }
    // True for white to orange.
    static constexpr bool IsValid(Enum quality) { return static_cast<int>(quality) < kCount; }
};

}  // namespace Quor::Data
