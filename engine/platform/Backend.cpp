#include "engine/platform/Backend.h"

#include "engine/render/Renderer.h"

namespace engine {

bool Backend::Screenshot(Image& out) { return renderer().ReadScreen(out); }

}  // namespace engine
