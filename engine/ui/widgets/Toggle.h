// Toggle: an on/off control with a graphic (a check mark) shown while it is on, optionally in a group.
//
// A tap flips it. The isOn setter notifies onValueChanged when the value changes; SetIsOnWithoutNotify
// changes it silently. In a ToggleGroup, a toggle that comes on turns the other members off first
// (their listeners run before its own), and a group that forbids switching off refuses to turn its
// last toggle off: the toggle stays on and its listeners hear "on" once, so a caller that sets a value
// and expects its listeners to run is answered. A listener that sets the toggle again supersedes the
// notification in progress (listeners not yet called hear only the newer value). The object owns it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/canvas/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

enum class ToggleTransition { None = 0, Fade = 1 };

inline constexpr std::array<std::pair<ToggleTransition, std::string_view>, 2> kToggleTransitionNames{{
    {ToggleTransition::None, "None"},
    {ToggleTransition::Fade, "Fade"},
}};

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    using ToggleEvent = UIEvent<bool>;

    Toggle() = default;
    ~Toggle() override;

    bool isOn() const { return isOn_; }
    void set_isOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleEvent& onValueChanged() { return onValueChanged_; }

    // Shown (its colour's alpha restored) while on, hidden (alpha 0) while off; both at once.
    Graphic* graphic() const { return graphic_.get(); }
    void set_graphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void set_toggleTransition(ToggleTransition t) { toggleTransition_ = t; }
    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* group) { SetToggleGroup(group, true); }

    // A tap flips the toggle (when active and interactable).
    void OnPointerClick(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Set(bool value, bool sendCallback);
    void Notify(bool value);
    void SetToggleGroup(ToggleGroup* group, bool setMember);
    void PlayEffect();

    ToggleEvent onValueChanged_;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    bool isOn_ = true;
    float shownAlpha_ = 1;  // the graphic's alpha while on
    uint64_t notifyGeneration_ = 0;
};

}  // namespace engine::ui
