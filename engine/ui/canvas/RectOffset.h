// Integer margins on the four sides of a rectangle, as layout groups use them for their padding.
//
// A plain value owned by whoever holds it (a layout group's padding). Game code reads and writes the
// four sides directly (a snap picker moves its strip by changing the left or top padding).
#pragma once

namespace engine::ui {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr int horizontal() const { return left + right; }
    constexpr int vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace engine::ui
