// Button: a control that runs its onClick listeners when tapped.
//
// A tap (pointer down and up on the button without a drag in between) runs onClick when the button
// is active and interactable; the event system delivers it as a click, which bubbles from the touched
// graphic up to the nearest click handler, so a full-screen button behind a window catches taps
// outside it. Subclasses extend OnPointerClick (calling this one first). The object owns it.
#pragma once

#include "engine/ui/canvas/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
  public:
    using ButtonClickedEvent = UIEvent<>;

    Button() = default;

    ButtonClickedEvent& onClick() { return onClick_; }

    // Runs onClick as a tap would: only while the button is active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& e) override;

  private:
    ButtonClickedEvent onClick_;
};

}  // namespace engine::ui
