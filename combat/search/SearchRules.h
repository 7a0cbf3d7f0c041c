// How a target search ranks its candidates: by distance, by health, or by the share of health left.
//
// Single-target searches pick the best candidate by one rule; multi-target searches cut an over-long list
// down by one (SearchTargetHelper holds the rule operations and their tie-breaks).
#pragma once

#include <array>
#include <cstdint>

#include "foundation/tools/EnumNames.h"

namespace Quor {

enum class SearchRules : std::uint8_t {
    距离最近 = 0,
    生命值最小 = 1,
    生命值最大 = 2,
    剩余生命值比例最小 = 3,
    剩余生命值比例最大 = 4,
};
constexpr auto QuorEnumMembers(SearchRules) {
    using R = SearchRules;
    return std::array{QUOR_ENUM_MEMBER(R, 距离最近), QUOR_ENUM_MEMBER(R, 生命值最小),
                      QUOR_ENUM_MEMBER(R, 生命值最大), QUOR_ENUM_MEMBER(R, 剩余生命值比例最小),
                      QUOR_ENUM_MEMBER(R, 剩余生命值比例最大)};
}

}  // namespace Quor
