// The shared algorithm of the horizontal and vertical layout groups: children in one row or column.
//
// Along the main axis children follow each other with `spacing` between them; sizes come from the
// children's layout elements when the group controls that size (childControlWidth/Height), else from
// their own sizeDelta. Space left over goes to flexible children, or to all children with
// childForceExpand, or else shifts the row by childAlignment. Across the main axis each child fills the
// inner size when flexible, otherwise keeps its preferred size and is aligned.
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void set_spacing(float s);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void set_childForceExpandWidth(bool on) { SetFlag(forceExpand_[0], on); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void set_childForceExpandHeight(bool on) { SetFlag(forceExpand_[1], on); }
    bool childControlWidth() const { return control_[0]; }
    void set_childControlWidth(bool on) { SetFlag(control_[0], on); }
    bool childControlHeight() const { return control_[1]; }
    void set_childControlHeight(bool on) { SetFlag(control_[1], on); }
    // Whether the children's scales count in their sizes.
    bool childScaleWidth() const { return useScale_[0]; }
    void set_childScaleWidth(bool on) { SetFlag(useScale_[0], on); }
    bool childScaleHeight() const { return useScale_[1]; }
    void set_childScaleHeight(bool on) { SetFlag(useScale_[1], on); }
    // Lays the children out in reverse order (last child first).
    bool reverseArrangement() const { return reverse_; }
    void set_reverseArrangement(bool on) { SetFlag(reverse_, on); }

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

  private:
    void SetFlag(bool& flag, bool on);
    void GetChildSizes(const Transform& child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool useScale_[2] = {false, false};
    bool reverse_ = false;
    bool vertical_;
};

}  // namespace engine::ui
