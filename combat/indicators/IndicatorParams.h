// What an aim indicator shows for one skill: which indicators, the range circle's radius and the shape's
// width and height. A plain value filled by IndicatorHelper::Get_IndicatorParams.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumNames.h"

namespace Quor {

struct IndicatorParams {
    // Which indicators show: the range circle alone, or the range circle with a circle, or a sector, a
    // rectangle or a direction arrow (the last three without the range circle).
    enum class IndicatorType : std::uint8_t {
        仅范围指示器 = 0,
        附加圆形 = 1,
        附加扇形 = 2,
        附加矩形 = 3,
        附加指向 = 4
    };
    friend constexpr auto QuorEnumMembers(IndicatorType) {
        using T = IndicatorType;
        return std::array{QUOR_ENUM_MEMBER(T, 仅范围指示器), QUOR_ENUM_MEMBER(T, 附加圆形),
                          QUOR_ENUM_MEMBER(T, 附加扇形), QUOR_ENUM_MEMBER(T, 附加矩形),
                          QUOR_ENUM_MEMBER(T, 附加指向)};
    }

    IndicatorType m_indicatorType = IndicatorType::仅范围指示器;
    float m_range = 0;
    float m_width = 1;
    float m_height = 1;
};

}  // namespace Quor
