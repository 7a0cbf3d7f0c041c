// ToggleGroup: makes the toggles that name it exclusive, so at most one of them is on.
//
// Toggles join the group while they are active and enabled. Turning one on turns the others off
// through their own setters, so their value-changed listeners run (or silently, when the toggle that
// came on was set without notification). Without allowSwitchOff the group keeps one toggle on: at
// start it turns the first one on if none is, and turning the last one off is refused. The object
// owns the component; toggles refer to it weakly.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
  public:
    ToggleGroup() = default;
    ~ToggleGroup() override;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void set_allowSwitchOff(bool on) { allowSwitchOff_ = on; }

    // Called by `toggle` when it came on: every other member goes off, notified when `sendCallback`.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool IsRegistered(const Toggle* toggle) const;

    bool AnyTogglesOn() const;
    // The members that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every member off (even without allowSwitchOff), notified when `sendCallback`.
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff: turns the first member on when none is; with several on, keeps the first.
    void EnsureValidState();
    int toggleCount() const { return static_cast<int>(toggles_.size()); }

    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

  private:
    std::vector<Ref<Toggle>> Members() const;

    std::vector<Toggle*> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine::ui
