#include "engine/ui/canvas/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine::ui {

Graphic* Mask::graphic() const {
    // The first graphic that is not being destroyed, as GetComponent<Graphic> would find it.
    if (!gameObject()) return nullptr;
    for (const auto& c : gameObject()->components()) {
        if (!c->hasDrawRole(kGraphic) || c->destroyed()) continue;
        auto* g = static_cast<Graphic*>(c.get());
        return g->enabled() ? g : nullptr;
    }
    return nullptr;
}

}  // namespace engine::ui
