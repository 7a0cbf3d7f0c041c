/*
 * Measures the children into the group's totals for an axis, then divides the rect's actual size
 * among them. CalcAlongAxis must run before SetChildrenAlongAxis on the same axis, since main-axis
 * placement compares the rect with the stored totals to shrink, grow or shift the row. Both get
 * child sizes from GetChildSizes, so measuring and placing agree.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::set_spacing(float s) {
    if (s == spacing_) return;
    spacing_ = s;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool on) {
    if (flag == on) return;
    flag = on;
    SetDirty();
}

// With control off, min and preferred both equal the child's sizeDelta, so its slot cannot shrink;
// force expand can still widen the slot.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const Transform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (!control_[axis]) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True on the cross axis: a column measured along axis 0 gives true, along axis 1 false.
    bool alongOtherAxis = vertical_ != (axis == 1);
    for (Transform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float scale = useScale_[axis] ? (axis == 0 ? child->localScale().x : child->localScale().y) : 1.f;
        if (alongOtherAxis) {
            totalMin = std::max(min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(preferred * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min * scale + spacing_;
            totalPreferred += preferred * scale + spacing_;
            totalFlexible += flexible;
        }
    }
    // Each child added one spacing, but n children have n - 1 gaps. Padding 20 in total, two
    // children of min 50 and spacing 5 sum to 130, corrected to 125.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    float size = axis == 0 ? rectSize().x : rectSize().y;
    bool alongOtherAxis = vertical_ != (axis == 1);
    float alignment = GetAlignmentOnAxis(axis);
    std::vector<Transform*> children = rectChildren_;
    // Reversing a copy leaves rectChildren_ in sibling order for later passes.
    if (reverse_) std::reverse(children.begin(), children.end());
    if (alongOtherAxis) {
        float innerSize =
            size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        for (Transform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            float scale = useScale_[axis] ? (axis == 0 ? child->localScale().x : child->localScale().y) : 1.f;
            // With inner size 80, min 20 and preferred 50, a rigid child gets 50 and a flexible
            // one 80. The inner std::max keeps the upper bound from falling below min, which
            // std::clamp requires.
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required * scale);
            if (control_[axis]) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // Own size 30 in a slot of 80, centred, shifts the child by 25; the -1 leaves its
                // size alone.
                SetChildAlongAxis(child, axis, start + (required - own) * alignment, -1, scale);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // The preferred total includes padding, which GetStartOffset adds again, so it is taken
        // off first. When children are flexible, a surplus of 60 over flexible sizes 1 and 2 gives
        // 20 per unit, so 20 and 40.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Totals of min 100 and preferred 200 in a rect of 150 give 0.5, so a child between 20 and 60
    // gets 40. Below the min total the factor stays 0. Equal totals skip the division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (Transform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float scale = useScale_[axis] ? (axis == 0 ? child->localScale().x : child->localScale().y) : 1.f;
        float childSize = mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment, -1, scale);
        }
        pos += childSize * scale + spacing_;
    }
}

}  // namespace engine::ui
