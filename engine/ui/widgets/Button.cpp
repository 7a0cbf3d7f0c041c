/*
 * Sends pointer clicks and direct Press calls through one check before invoking the listeners.
 */
#include "engine/ui/widgets/Button.h"

namespace engine::ui {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine::ui
