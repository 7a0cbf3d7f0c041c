// The UI text: a string with <b>, <i>, <color> and <size> tags drawn in a rect with a CJK font.
//
// Screens and widgets put it on UI objects for labels, numbers and descriptions; the keyword-link text
// derives from it, overriding the text property and reading the glyph quads in OnPopulateMesh (four
// vertices per character other than '\n', in text order, none for tags; see TextLayout.h). Defaults:
// size 14, upper-left, wrapping, truncating lines below the rect. The object owns the component.
#pragma once

#include "engine/text/TextGraphic.h"

namespace engine::ui {

class Text : public TextGraphic {
  public:
    Text() = default;

    // Font size in UI units (whole numbers, at least 0).
    int fontSize() const { return static_cast<int>(fontSizeValue()); }
    void set_fontSize(int size) { set_fontSizeValue(static_cast<float>(size < 0 ? 0 : size)); }
};

}  // namespace engine::ui
