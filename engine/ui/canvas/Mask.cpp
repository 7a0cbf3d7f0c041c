#include "engine/ui/canvas/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine::ui {

Graphic* Mask::graphic() const {
    Graphic* g = GetComponent<Graphic>();
    return g && g->enabled() ? g : nullptr;
}

}  // namespace engine::ui
