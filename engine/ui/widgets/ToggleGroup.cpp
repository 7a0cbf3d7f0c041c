/*
 * Keeps a list of plain Toggle pointers and switches the other members off when one comes on.
 * Changes go through the toggles' own setters, which call back into this group, so NotifyToggleOn
 * expects its toggle to be on already. Loops that may run listeners walk copies made of Refs and
 * skip those that have become null.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine::ui {

ToggleGroup::~ToggleGroup() = default;

std::vector<Ref<Toggle>> ToggleGroup::Members() const {
    // Listeners run while we walk the members and may make toggles join or leave: walk a copy.
    return std::vector<Ref<Toggle>>(toggles_.begin(), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (!IsRegistered(toggle)) {
        Log::Error("ToggleGroup \"" + (gameObject() ? gameObject()->name() : std::string()) +
                   "\": NotifyToggleOn with a toggle that is not a member");
        return;
    }
    for (auto& ref : Members()) {
        Toggle* t = ref.get();
        if (!t || t == toggle) continue;
        // The toggle that came on counts in AnyTogglesOn, so the group does not refuse to let the
        // others go off.
        if (sendCallback)
            t->set_isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle && !IsRegistered(toggle)) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

bool ToggleGroup::IsRegistered(const Toggle* toggle) const {
    return std::find(toggles_.begin(), toggles_.end(), toggle) != toggles_.end();
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff_;
    // Toggle::Set would otherwise refuse to turn the last member off; the old setting comes back
    // after the loop.
    allowSwitchOff_ = true;
    for (auto& ref : Members()) {
        Toggle* t = ref.get();
        if (!t) continue;
        if (sendCallback)
            t->set_isOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->set_isOn(true);
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        // With A off and B and C on, B stays on and C goes off. The pointers become Refs first,
        // because a listener may destroy a later toggle.
        std::vector<Ref<Toggle>> extra(on.begin() + 1, on.end());
        for (auto& ref : extra)
            if (Toggle* t = ref.get()) t->set_isOn(false);
    }
}

}  // namespace engine::ui
