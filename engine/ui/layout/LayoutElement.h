// Overrides the sizes a UI object reports to layout groups, or takes it out of the layout.
//
// A component on a child of a layout group. Each size left at -1 keeps what the object's other layout
// elements report; any other value wins over them (priority 1). With ignoreLayout the parent group
// leaves the object where it is. The object owns the component.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
  public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void set_ignoreLayout(bool on) { Set(ignoreLayout_, on); }
    float minWidth() const override { return min_[0]; }
    void set_minWidth(float v) { Set(min_[0], v); }
    float minHeight() const override { return min_[1]; }
    void set_minHeight(float v) { Set(min_[1], v); }
    float preferredWidth() const override { return preferred_[0]; }
    void set_preferredWidth(float v) { Set(preferred_[0], v); }
    float preferredHeight() const override { return preferred_[1]; }
    void set_preferredHeight(float v) { Set(preferred_[1], v); }
    float flexibleWidth() const override { return flexible_[0]; }
    void set_flexibleWidth(float v) { Set(flexible_[0], v); }
    float flexibleHeight() const override { return flexible_[1]; }
    void set_flexibleHeight(float v) { Set(flexible_[1], v); }
    int layoutPriority() const override { return priority_; }
    void set_layoutPriority(int p) { Set(priority_, p); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

  private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    float min_[2] = {-1, -1};
    float preferred_[2] = {-1, -1};
    float flexible_[2] = {-1, -1};
    int priority_ = 1;
    bool ignoreLayout_ = false;
};

}  // namespace engine::ui
