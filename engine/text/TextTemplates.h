// Registers the text components with the UI template registry, so templates can hold them.
//
// Templates name them "Text" and "RichTextLabel"; their fields are the components' properties (text,
// fontSize, color, alignment, horizontalOverflow, verticalOverflow, lineSpacing, supportRichText,
// raycastTarget; the label adds outlineColor and outlineWidth). The default font is used. Call
// Register() once at start-up, before the first template is instantiated; calling it again is harmless.
#pragma once

namespace engine::ui {

class TextTemplates {
  public:
    static void Register();
};

}  // namespace engine::ui
