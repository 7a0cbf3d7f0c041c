/*
 * Arranges children in equal cells, in rows or columns that start from a chosen corner. The input
 * methods report the space the grid needs, width before height, because a flexible grid's row
 * count depends on the width it was given. SetCellsAlongAxis then sizes the cells on axis 0 and
 * positions them on axis 1.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {
// Rounds up: 7 children in rows of 3 need 3 rows.
int CeilDiv(int a, int b) {
    return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : a;
}
}  // namespace

void GridLayoutGroup::set_startCorner(Corner c) {
    if (c == startCorner_) return;
    startCorner_ = c;
    SetDirty();
}
void GridLayoutGroup::set_startAxis(Axis a) {
    if (a == startAxis_) return;
    startAxis_ = a;
    SetDirty();
}
void GridLayoutGroup::set_cellSize(Vector2 s) {
    if (s == cellSize_) return;
    cellSize_ = s;
    SetDirty();
}
void GridLayoutGroup::set_spacing(Vector2 s) {
    if (s == spacing_) return;
    spacing_ = s;
    SetDirty();
}
void GridLayoutGroup::set_constraint(Constraint c) {
    if (c == constraint_) return;
    constraint_ = c;
    SetDirty();
}
void GridLayoutGroup::set_constraintCount(int n) {
    // At least 1, because the count is used as a divisor and as a number of rows or columns.
    n = std::max(1, n);
    if (n == constraintCount_) return;
    constraintCount_ = n;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren_.size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // Prefers a nearly square grid: 7 children give a root of about 2.65, so 3 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding().horizontal());
    // Each column brings one spacing and the last is taken off again. Three columns of 100 with
    // spacing 10 and padding 20 ask for 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren_.size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Uses the current width, so the horizontal pass must have been applied before this runs.
        float width = rectSize().x;
        // One spacing is added to the width because n cells have only n - 1 gaps: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding errors from
        // losing a column that fits exactly.
        int cellsX =
            std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                    (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(count, cellsX);
    }
    float space =
        static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // The horizontal pass only sizes the cells; positions need both axes and come next.
        for (Transform* c : rectChildren_) {
            // Both anchors sit at the parent's upper-left corner, so sizeDelta is the cell size.
            c->set_anchorMin({0, 1});
            c->set_anchorMax({0, 1});
            c->set_sizeDelta(cellSize_);
        }
        return;
    }
    if (count == 0) return;
    Vector2 size = rectSize();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = CeilDiv(count, cellsY);
    } else {
        // A cell step of zero or less can't be divided by, so the number of cells is unlimited
        // here and the clamps below bring it down to what the children need.
        cellsX =
            cellSize_.x + spacing_.x <= 0
                ? INT_MAX
                : std::max(
                      1, static_cast<int>(std::floor((size.x - padding().horizontal() + spacing_.x + 0.001f) /
                                                     (cellSize_.x + spacing_.x))));
        cellsY =
            cellSize_.y + spacing_.y <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor((size.y - padding().vertical() + spacing_.y + 0.001f) /
                                                       (cellSize_.y + spacing_.y))));
    }
    // The corner's value holds the column in its remainder and the row in its half: 3 gives right
    // and lower.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the cells in use, so that the block is aligned by its real extent. The early
        // return for no children keeps the upper limit at 1 or more, as std::clamp requires.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            // With 3 per row, child 4 lands in column 1 of row 1.
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Mirrors within the used columns: of 3, column 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(rectChildren_[static_cast<size_t>(i)], 0, start.x + (cellSize_.x + spacing_.x) * px,
                          cellSize_.x);
        SetChildAlongAxis(rectChildren_[static_cast<size_t>(i)], 1, start.y + (cellSize_.y + spacing_.y) * py,
                          cellSize_.y);
    }
}

}  // namespace engine::ui
