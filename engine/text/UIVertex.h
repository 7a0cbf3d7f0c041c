// One vertex of a UI mesh: position in the graphic's local rect space (y up), colour and texture coordinate.
//
// Texts build their glyph quads from these (four per quad: top-left, top-right, bottom-right, bottom-left)
// and hand the list to their mesh hook, so subclasses can read where each glyph landed.
#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

struct UIVertex {
    Vector2 position;  // local rect space, y up
    Color color;
    Vector2 uv;  // normalised over the quad's texture, (0, 0) at its top-left
};

}  // namespace engine::ui
