// Places the children of a UI object in a grid of equal cells.
//
// Cells of cellSize with `spacing` between them fill rows (startAxis Horizontal) or columns from the
// startCorner; as many fit as the rect allows unless a constraint fixes the column or row count. The
// block of cells is aligned inside the padded rect by childAlignment. Every child is sized to the cell.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/ui/layout/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void set_startCorner(Corner c);
    Axis startAxis() const { return startAxis_; }
    void set_startAxis(Axis a);
    Vector2 cellSize() const { return cellSize_; }
    void set_cellSize(Vector2 s);
    Vector2 spacing() const { return spacing_; }
    void set_spacing(Vector2 s);
    Constraint constraint() const { return constraint_; }
    void set_constraint(Constraint c);
    // At least 1.
    int constraintCount() const { return constraintCount_; }
    void set_constraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

inline constexpr std::array<std::pair<GridLayoutGroup::Corner, std::string_view>, 4> kGridCornerNames{{
    {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
    {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
    {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
    {GridLayoutGroup::Corner::LowerRight, "LowerRight"},
}};
inline constexpr std::array<std::pair<GridLayoutGroup::Axis, std::string_view>, 2> kGridAxisNames{{
    {GridLayoutGroup::Axis::Horizontal, "Horizontal"},
    {GridLayoutGroup::Axis::Vertical, "Vertical"},
}};
inline constexpr std::array<std::pair<GridLayoutGroup::Constraint, std::string_view>, 3> kGridConstraintNames{
    {
        {GridLayoutGroup::Constraint::Flexible, "Flexible"},
        {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
        {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"},
    }};

}  // namespace engine::ui
