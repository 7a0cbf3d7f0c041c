// Base of the components that place and size the children of a rect transform automatically.
//
// A layout group sits on a UI object and arranges its active children (those without a LayoutElement
// that ignores layout) inside its rect less the padding, aligned by childAlignment. Positions are
// measured from the top-left corner: children get point anchors at the parent's upper-left. As a layout
// element it reports the sizes its children need, so groups nest and fitters can size them. Any
// setter marks the layout dirty; the UI system rebuilds it in the frame's Layout step.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/canvas/RectOffset.h"
#include "engine/ui/canvas/TextAnchor.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {
class Transform;
}

namespace engine::ui {

class UISystem;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
  public:
    const RectOffset& padding() const { return padding_; }
    void set_padding(RectOffset p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void set_childAlignment(TextAnchor a);

    // The children taking part in the last calculation, in sibling order.
    const std::vector<Transform*>& rectChildren() const { return rectChildren_; }

    // ILayoutElement: the totals computed by the last CalculateLayoutInput* calls.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // Queues a rebuild of the layout this group belongs to.
    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Collects the children that take part (active, rect transform, not ignoring layout).
    void CollectChildren();
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // 0 for left/top, 0.5 centre, 1 for right/bottom.
    float GetAlignmentOnAxis(int axis) const;
    // Where content of `requiredSpaceWithoutPadding` starts along the axis, from the left or top edge.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    Vector2 rectSize() const;
    // Places `child` at `pos` (from the left, or down from the top) along `axis`; with `size` >= 0 also
    // sizes it. `scaleFactor` is the child's scale along the axis when scales count.
    static void SetChildAlongAxis(Transform* child, int axis, float pos, float size = -1,
                                  float scaleFactor = 1);

    std::vector<Transform*> rectChildren_;

  private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    UISystem* system_ = nullptr;
};

}  // namespace engine::ui
