/*
 * Turns pointer events and the interactable setting into one visual state and shows it on a target
 * graphic. Handlers and setters change flags, then EvaluateAndTransitionToSelectionState derives
 * the state and calls DoStateTransition only if nothing is shown yet or the state differs.
 * Clearing shown_ therefore forces a repaint. The look is built from a remembered base colour or
 * sprite, which RestoreBaseLook puts back before the target or transition changes and on disable.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Image.h"

namespace engine::ui {

Selectable::~Selectable() = default;

void Selectable::set_interactable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Forgets the press, so a control switched back on while the pointer is held does not show as
    // pressed. The hover flag is kept.
    if (!on) pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    GameObject* go = gameObject();
    return go && CanvasGroup::AllowsInteraction(*go);
}

void Selectable::set_transition(Transition t) {
    if (transition_ == t) return;
    // Has to come first: it undoes what the old transition applied, before the new one records its
    // base.
    RestoreBaseLook();
    transition_ = t;
    shown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::set_targetGraphic(Graphic* graphic) {
    if (targetGraphic_.get() == graphic) return;
    // Must run while targetGraphic_ still refers to the old graphic, or that one would keep its
    // tint or swapped sprite.
    RestoreBaseLook();
    targetGraphic_ = graphic;
    shown_ = false;
    EvaluateAndTransitionToSelectionState();
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_.get());
}

void Selectable::set_colors(const ColorBlock& colors) {
    colors_ = colors;
    // No restore is needed, since ApplyTint starts from the stored base and not from the colour on
    // screen.
    shown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::set_spriteState(const SpriteState& state) {
    spriteState_ = state;
    shown_ = false;
    EvaluateAndTransitionToSelectionState();
}

// The order of the tests is the priority: Disabled beats Pressed, which beats Highlighted. A held
// pointer that slides off shows Normal, and Pressed again on return, because pointerDown_ stays
// set. Selected is not produced here.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

const Camera* Selectable::eventCamera() const {
    GameObject* go = gameObject();
    Canvas* canvas = go ? go->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return nullptr;
    Canvas* root = canvas->rootCanvas();
    return root ? root->eventCamera() : canvas->eventCamera();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

// Runs even when the control is not interactable, so a press cannot outlast its release.
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() {
    shown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
    // Called directly because the evaluation step returns early for an inactive component.
    // OnEnable paints the state anew.
    RestoreBaseLook();
    shown_ = false;
}

// Polls because a canvas group above can change the answer of IsInteractable without any call to
// this object.
void Selectable::Update() {
    if (!shown_ || currentSelectionState() != shownState_) EvaluateAndTransitionToSelectionState();
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!isActiveAndEnabled()) return;
    SelectionState state = currentSelectionState();
    if (shown_ && state == shownState_) return;
    // Recorded before the transition runs, so a nested evaluation that finds the same state
    // returns at once.
    shown_ = true;
    shownState_ = state;
    DoStateTransition(state);
}

void Selectable::DoStateTransition(SelectionState state) {
    switch (transition_) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            Color tint = colors_.normalColor;
            switch (state) {
                case SelectionState::Normal:
                    tint = colors_.normalColor;
                    break;
                case SelectionState::Highlighted:
                    tint = colors_.highlightedColor;
                    break;
                case SelectionState::Pressed:
                    tint = colors_.pressedColor;
                    break;
                case SelectionState::Selected:
                    tint = colors_.selectedColor;
                    break;
                case SelectionState::Disabled:
                    tint = colors_.disabledColor;
                    break;
            }
            float m = colors_.colorMultiplier;
            // Clamping keeps a multiplier above 1 in range: 0.7843 * 2 becomes 1. Alpha is scaled
            // as well.
            auto ch = [m](float v) { return mathf::Clamp01(v * m); };
            ApplyTint({ch(tint.r), ch(tint.g), ch(tint.b), ch(tint.a)});
            break;
        }
        case Transition::SpriteSwap: {
            std::shared_ptr<Sprite> sprite;
            switch (state) {
                // The sprite stays empty, which ApplySprite takes as a return to the base sprite.
                case SelectionState::Normal:
                    break;
                case SelectionState::Highlighted:
                    sprite = spriteState_.highlightedSprite;
                    break;
                case SelectionState::Pressed:
                    sprite = spriteState_.pressedSprite;
                    break;
                case SelectionState::Selected:
                    sprite = spriteState_.selectedSprite;
                    break;
                case SelectionState::Disabled:
                    sprite = spriteState_.disabledSprite;
                    break;
            }
            ApplySprite(sprite);
            break;
        }
    }
}

void Selectable::ApplyTint(Color tint) {
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    // A colour different from the one last applied was set by someone else: it is the new base.
    if (!tinted_ || g->color() != appliedColor_) baseColor_ = g->color();
    // Multiplying the base keeps tints from piling up: a 0.5 grey shows 0.392 when pressed and
    // 0.480 when then highlighted, not 0.377.
    appliedColor_ = baseColor_ * tint;
    tinted_ = true;
    g->set_color(appliedColor_);
}

// Does nothing unless the target is an Image. As with tints, a sprite that differs from the last
// applied one becomes the new base.
void Selectable::ApplySprite(const std::shared_ptr<Sprite>& sprite) {
    Image* img = image();
    if (!img) return;
    if (!swapped_ || img->sprite() != appliedSprite_) baseSprite_ = img->sprite();
    appliedSprite_ = sprite ? sprite : baseSprite_;
    swapped_ = true;
    img->set_sprite(appliedSprite_);
}

// Resets colour and sprite only where the graphic still shows what was applied here, so a value
// set by other code survives. The flags are cleared even if the graphic is gone, and the next
// apply then captures a fresh base.
void Selectable::RestoreBaseLook() {
    Graphic* g = targetGraphic_.get();
    if (tinted_) {
        if (g && g->color() == appliedColor_) g->set_color(baseColor_);
        tinted_ = false;
    }
    if (swapped_) {
        Image* img = image();
        if (img && img->sprite() == appliedSprite_) img->set_sprite(baseSprite_);
        swapped_ = false;
        // Drops the shared ownership, so this control does not keep unused sprites alive.
        baseSprite_.reset();
        appliedSprite_.reset();
    }
}

}  // namespace engine::ui
