// Where content sits inside a rectangle: nine positions from upper-left to lower-right.
//
// Layout groups align their children with it and texts align their lines with it. The values count
// row by row from the top, so value % 3 is the column (left, centre, right) and value / 3 the row
// (upper, middle, lower); the name table beside it serves templates and messages.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace engine::ui {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

inline constexpr std::array<std::pair<TextAnchor, std::string_view>, 9> kTextAnchorNames{{
    {TextAnchor::UpperLeft, "UpperLeft"},
    {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},
    {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"},
    {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},
    {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"},
}};

// 0 for the left column, 0.5 for the centre, 1 for the right.
constexpr float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 for the upper row, 0.5 for the middle, 1 for the lower (measured downwards from the top).
constexpr float VerticalFractionFromTop(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine::ui
