/*
 * Turns changes to the element into layout rebuild requests while it has an object.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine::ui {

void LayoutElement::SetDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(transform());
}

}  // namespace engine::ui
