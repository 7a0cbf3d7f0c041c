// WidgetTemplates: the template schemas of the controls (Button, Toggle, ToggleGroup, Slider,
// Dropdown, InputField, ScrollRect), so that UI templates can carry them.
//
// Register adds them (and the text schemas they rely on) to the TemplateRegistry once; later calls
// do nothing. It must run before a template holding a control is instantiated (the dropdown also
// calls it before copying its list).
// Object references (a toggle's graphic and group, a slider's fill and handle, a scroll view's content
// and viewport, a dropdown's template and texts, an input field's text and placeholder) are paths
// within the template; listeners are code and are not part of templates.
#pragma once

namespace engine::ui {

class WidgetTemplates {
  public:
    static void Register();
};

}  // namespace engine::ui
