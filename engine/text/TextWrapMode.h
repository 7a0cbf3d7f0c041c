// How a text treats lines wider than its rect and lines below its bottom edge.
//
// HorizontalWrapMode::Wrap breaks lines at the rect's width (between words, and between any two CJK
// characters); Overflow lets them run past it. VerticalWrapMode::Truncate drops every line that does not
// fit entirely inside the rect's height (its glyphs produce no quads); Overflow keeps them all.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace engine::ui {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

inline constexpr std::array<std::pair<HorizontalWrapMode, std::string_view>, 2> kHorizontalWrapModeNames{{
    {HorizontalWrapMode::Wrap, "Wrap"},
    {HorizontalWrapMode::Overflow, "Overflow"},
}};

inline constexpr std::array<std::pair<VerticalWrapMode, std::string_view>, 2> kVerticalWrapModeNames{{
    {VerticalWrapMode::Truncate, "Truncate"},
    {VerticalWrapMode::Overflow, "Overflow"},
}};

}  // namespace engine::ui
