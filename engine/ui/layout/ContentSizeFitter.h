// Sizes its own UI object to what its content asks for (a text's preferred size, a group's total).
//
// A component on the object to be sized; each axis is left alone (Unconstrained) or set to the min or
// preferred size of the object's layout elements, keeping the anchors. Typical use: a dialog box whose
// height follows its text, or a list content that grows with its rows. The object owns it.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine::ui {

class UISystem;

class ContentSizeFitter : public Component, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return fit_[0]; }
    void set_horizontalFit(FitMode m);
    FitMode verticalFit() const { return fit_[1]; }
    void set_verticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void SetDirty();
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Fit(int axis);

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
    UISystem* system_ = nullptr;
};

inline constexpr std::array<std::pair<ContentSizeFitter::FitMode, std::string_view>, 3> kFitModeNames{{
    {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
    {ContentSizeFitter::FitMode::MinSize, "MinSize"},
    {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"},
}};

}  // namespace engine::ui
