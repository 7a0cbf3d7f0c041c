// The consumable type codes (1001 to 1009), whose member names are also their display names.
//
// The consumables registry and the saved stacks key consumables by these numbers; what using one does is
// the item instance's business. The holder is never instantiated.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Enum_ConsumableType final {
  public:
    Enum_ConsumableType() = delete;

    enum class ConsumableType : std::int32_t {
        获取金币 = 1001,
        获取能源币 = 1002,
        获取休闲点 = 1003,
        获取高能碎片 = 1004,
        获取提取器 = 1005,
        获取橙色装备 = 1006,
        获取橙色改造石 = 1007,
        升十级 = 1008,
        降十级 = 1009,
    };

    friend constexpr auto QuorEnumMembers(ConsumableType) {
        using C = ConsumableType;
        return std::array{QUOR_ENUM_MEMBER(C, 获取金币),       QUOR_ENUM_MEMBER(C, 获取能源币),
                          QUOR_ENUM_MEMBER(C, 获取休闲点),     QUOR_ENUM_MEMBER(C, 获取高能碎片),
                          QUOR_ENUM_MEMBER(C, 获取提取器),     QUOR_ENUM_MEMBER(C, 获取橙色装备),
                          QUOR_ENUM_MEMBER(C, 获取橙色改造石), QUOR_ENUM_MEMBER(C, 升十级),
                          QUOR_ENUM_MEMBER(C, 降十级)};
    }

    // The code itself, the key of the consumables registry.
    static constexpr int Id(ConsumableType consumableType) { return static_cast<int>(consumableType); }
};

}  // namespace Quor::Data
