/*
 * Sets the object's width and height from its layout elements, one axis per layout pass. Changing
 * a mode or switching the fitter on or off marks the object for rebuilding.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/UISystem.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::set_horizontalFit(FitMode m) {
    if (m == fit_[0]) return;
    fit_[0] = m;
    SetDirty();
}

void ContentSizeFitter::set_verticalFit(FitMode m) {
    if (m == fit_[1]) return;
    fit_[1] = m;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    if (fit_[axis] == FitMode::Unconstrained) return;
    Transform& t = *transform();
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(t, axis)
                                                : LayoutUtility::GetPreferredSize(t, axis);
    t.SetSizeWithCurrentAnchors(axis == 0 ? Transform::Axis::Horizontal : Transform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void ContentSizeFitter::OnEnable() {
    system_ = UISystem::JoinLayout(this);
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    // Marked while the fitter still holds the system, since leaving may release its last user and
    // retire it.
    SetDirty();
    UISystem::LeaveLayout(system_, this);
}

}  // namespace engine::ui
