// MaxMinSlider: a range picker of two sliders, a low and a high one, that cannot cross.
//
// The skill build editor and the skill catalogue filter skills by energy cost with it. Both sliders
// share the range [m_minValue, m_maxValue] set in the template; a fill drawn between the handles shows
// the chosen span. A slider pushed past the other is put back on the other's value and drawn above it,
// so the callbacks only ever see low ≤ high. Each handle carries a child "Text" that the screens write
// from the callbacks. The template's root object owns the component; the sliders and the fill are
// objects of its tree.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine::ui {
class Slider;
}

namespace Quor {

class MaxMinSlider : public engine::Component {
  public:
    // Low slider to m_minValue, then high slider to m_maxValue, through the sliders' own setters: the
    // change handling runs for each value that changes.
    void Init();

    float MinSlider_Value() const;
    float MaxSlider_Value() const;
    engine::RectTransform* MinSlider_HandleRect() const;
    engine::RectTransform* MaxSlider_HandleRect() const;

    // Gives both sliders the range, draws the fill for their current values and starts following them.
    void Awake() override;

    // Makes templates able to carry the component as "MaxMinSlider" with the fields "m_slider_min",
    // "m_slider_max" (paths of the two sliders), "m_recT_fill" (path of the fill), "m_minValue" and
    // "m_maxValue".
    static void RegisterTemplateType();

  private:
    void OnMinChanged(float x);
    void OnMaxChanged(float x);
    // Where `x` lies in the range, 0 to 1 (0 for an empty range).
    float Fraction(float x) const;
    void SetFillMin(float x);
    void SetFillMax(float x);

  public:
    // ---- Set in the template ----
    engine::ui::Slider* m_slider_min = nullptr;
    engine::ui::Slider* m_slider_max = nullptr;
    engine::RectTransform* m_recT_fill = nullptr;
    float m_minValue = 0;
    float m_maxValue = 1;

    // ---- Set by the screen ----
    std::function<void(float)> _onValueChanged_minSlider;
    std::function<void(float)> _onValueChanged_maxSlider;
};

}  // namespace Quor
