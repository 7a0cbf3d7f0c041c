/*
 * Ties two sliders into one range and stretches a fill between their values. Awake sets the range,
 * draws the fill and then attaches the listeners; from there each change either redraws one edge
 * and runs that side's callback, or is pushed back to the other slider's value.
 */
#include "ui/input/MaxMinSlider.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/templates/WidgetTemplates.h"
#include "engine/ui/widgets/Slider.h"

namespace Quor {

// With m_minValue not above m_maxValue, neither end can cross the other slider, so no push-back
// happens here.
void MaxMinSlider::Init() {
    m_slider_min->set_value(m_minValue);
    m_slider_max->set_value(m_maxValue);
}

float MaxMinSlider::MinSlider_Value() const {
    return m_slider_min->value();
}
float MaxMinSlider::MaxSlider_Value() const {
    return m_slider_max->value();
}
engine::RectTransform* MaxMinSlider::MinSlider_HandleRect() const {
    return m_slider_min->handleRect();
}
engine::RectTransform* MaxMinSlider::MaxSlider_HandleRect() const {
    return m_slider_max->handleRect();
}

void MaxMinSlider::Awake() {
    // The other methods use these pointers unchecked and rely on this test.
    if (!m_slider_min || !m_slider_max || !m_recT_fill)
        throw std::logic_error("MaxMinSlider \"" + gameObject()->name() +
                               "\": the template must give m_slider_min, m_slider_max and m_recT_fill");
    // The range first; the sliders re-fit their values before anyone listens.
    for (engine::ui::Slider* slider : {m_slider_min, m_slider_max}) {
        slider->set_minValue(m_minValue);
        slider->set_maxValue(m_maxValue);
    }
    // Drawn directly because no listener is attached yet; the screen's callbacks do not run for
    // these starting values.
    SetFillMin(m_slider_min->value());
    SetFillMax(m_slider_max->value());
    m_slider_min->onValueChanged().AddListener([this](float x) { OnMinChanged(x); });
    m_slider_max->onValueChanged().AddListener([this](float x) { OnMaxChanged(x); });
}

float MaxMinSlider::Fraction(float x) const {
    const float length = m_maxValue - m_minValue;
    // In a range of 2 to 10, 4 gives 2 / 8 = 0.25. The result is not clamped.
    return length > 0 ? (x - m_minValue) / length : 0.f;
}

void MaxMinSlider::SetFillMin(float x) {
    m_recT_fill->set_anchorMin({Fraction(x), 0});
    // A zero offset keeps the edge exactly on its anchor.
    m_recT_fill->set_offsetMin({0, 0});
}

void MaxMinSlider::SetFillMax(float x) {
    m_recT_fill->set_anchorMax({Fraction(x), 1});
    m_recT_fill->set_offsetMax({0, 0});
}

void MaxMinSlider::OnMinChanged(float x) {
    if (x > m_slider_max->value()) {
        // Pushed against the high slider: back onto its value (this handler runs again with it) and
        // drawn on top, so the player can pull it back.
        m_slider_min->set_value(m_slider_max->value());
        m_slider_min->transform()->SetAsLastSibling();
        return;
    }
    // Equal values pass the strict test above. Low moved to 7 with high at 5 is set to 5, and that
    // nested run draws and reports 5; the outer call returns without reporting 7.
    SetFillMin(x);
    if (_onValueChanged_minSlider) _onValueChanged_minSlider(x);
}

void MaxMinSlider::OnMaxChanged(float x) {
    if (x < m_slider_min->value()) {
        m_slider_max->set_value(m_slider_min->value());
        m_slider_max->transform()->SetAsLastSibling();
        return;
    }
    SetFillMax(x);
    if (_onValueChanged_maxSlider) _onValueChanged_maxSlider(x);
}

void MaxMinSlider::RegisterTemplateType() {
    using engine::ui::Slider;
    engine::ui::WidgetTemplates::Register();
    engine::ui::TemplateRegistry::Register<MaxMinSlider>("MaxMinSlider", [](auto& s, MaxMinSlider& m) {
        s.template RefProp<Slider>(
            "m_slider_min", m, [](MaxMinSlider& c) { return c.m_slider_min; },
            [](MaxMinSlider& c, Slider* v) { c.m_slider_min = v; });
        s.template RefProp<Slider>(
            "m_slider_max", m, [](MaxMinSlider& c) { return c.m_slider_max; },
            [](MaxMinSlider& c, Slider* v) { c.m_slider_max = v; });
        s.template RefProp<engine::Transform>(
            "m_recT_fill", m, [](MaxMinSlider& c) { return c.m_recT_fill; },
            [](MaxMinSlider& c, engine::Transform* v) { c.m_recT_fill = v; });
        // Both bounds must be set before Awake, which hands them to the sliders once; later
        // changes reach only Init and Fraction.
        s.Prop(
            "m_minValue", m, [](MaxMinSlider& c) { return c.m_minValue; },
            [](MaxMinSlider& c, float v) { c.m_minValue = v; });
        s.Prop(
            "m_maxValue", m, [](MaxMinSlider& c) { return c.m_maxValue; },
            [](MaxMinSlider& c, float v) { c.m_maxValue = v; });
    });
}

}  // namespace Quor
