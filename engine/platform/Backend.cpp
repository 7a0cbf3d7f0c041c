/*
 * Screenshots go through the renderer's ReadScreen, and its result is passed on.
 */
#include "engine/platform/Backend.h"

#include "engine/render/Renderer.h"

namespace engine {

bool Backend::Screenshot(PixelBuffer& out) {
    return renderer().ReadScreen(out);
}

}  // namespace engine
