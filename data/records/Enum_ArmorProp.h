// The ten random armour properties (health to toughness) with their display names.
//
// Enum_ArmorProp holds `Enum_ArmorProp::Enum` (0 none, 1 health ... 10 toughness) and the two conversions
// between a property and its display name, which is also its member name: the property texts, the property
// filter and the transform stones show them. The value ranges of the properties live in the system record
// (Data_Config_System). The holder is never instantiated.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Enum_ArmorProp final {
  public:
    Enum_ArmorProp() = delete;

    enum class Enum : std::uint8_t {
        无 = 0,
        生命值 = 1,
        攻击力 = 2,
        防御力 = 3,
        暴击率 = 4,
        暴击增幅 = 5,
        攻击速度 = 6,
        移动速度 = 7,
        冷却缩减 = 8,
        吟唱缩减 = 9,
        韧性 = 10,
    };

    friend constexpr auto QuorEnumMembers(Enum) {
        return std::array{QUOR_ENUM_MEMBER(Enum, 无),       QUOR_ENUM_MEMBER(Enum, 生命值),
                          QUOR_ENUM_MEMBER(Enum, 攻击力),   QUOR_ENUM_MEMBER(Enum, 防御力),
                          QUOR_ENUM_MEMBER(Enum, 暴击率),   QUOR_ENUM_MEMBER(Enum, 暴击增幅),
                          QUOR_ENUM_MEMBER(Enum, 攻击速度), QUOR_ENUM_MEMBER(Enum, 移动速度),
                          QUOR_ENUM_MEMBER(Enum, 冷却缩减), QUOR_ENUM_MEMBER(Enum, 吟唱缩减),
                          QUOR_ENUM_MEMBER(Enum, 韧性)};
    }

    // The display name ("暴击率"); a value of 11 or more raises NotImplementedError.
    static std::string ToGoodString(Enum value);
    // The property whose display name equals `text` exactly; any other text raises NotImplementedError.
    static Enum ToValue(std::string_view text);
};

}  // namespace Quor::Data
