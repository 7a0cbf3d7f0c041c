/*
 * Holds an on/off state, shows it through the alpha of a graphic and lets a ToggleGroup overrule
 * it. Clicks and the setters run through Set, which stores the state, settles it with the group,
 * redraws and then notifies. The group holds plain pointers, so the toggle unregisters on disable,
 * on destroy and in the destructor.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine::ui {

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::set_graphic(Graphic* graphic) {
    if (graphic_.get() == graphic) return;
    // The graphic that leaves is shown again as it was.
    if (Graphic* old = graphic_.get(); old && old->color().a <= 0)
        old->set_color(old->color().WithAlpha(shownAlpha_));
    graphic_ = graphic;
    shownAlpha_ = graphic && graphic->color().a > 0 ? graphic->color().a : 1.f;
    PlayEffect();
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Stored before the group is asked, since AnyTogglesOn counts this toggle too; when the last
    // one goes off, it answers false and the state returns to on.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // Coming on turns the others off; going off is refused when it would leave the group empty.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect();
    // Reads isOn_ again, because listeners of other members may have changed it meanwhile.
    if (sendCallback) Notify(isOn_);
}

void Toggle::Notify(bool value) {
    uint64_t generation = ++notifyGeneration_;
    onValueChanged_.InvokeWhile([this, generation] { return notifyGeneration_ == generation; }, value);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    if (setMember) group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(this);
    }
}

void Toggle::PlayEffect() {
    Graphic* g = graphic_.get();
    if (!g) return;
    Color c = g->color();
    if (isOn_) {
        if (c.a > 0) {
            shownAlpha_ = c.a;
            return;
        }
        g->set_color(c.WithAlpha(shownAlpha_));
    } else {
        if (c.a <= 0) return;
        // An alpha of 0.8 is remembered here, so coming on again restores 0.8 rather than full
        // opacity.
        shownAlpha_ = c.a;
        g->set_color(c.WithAlpha(0));
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // OnDisable leaves group_ set, so enabling registers the toggle again, at the end of the
    // member list.
    SetToggleGroup(group_.get(), false);
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace engine::ui
