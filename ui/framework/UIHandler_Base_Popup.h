// The base of popups: a draggable window on the top layer that closes when the player taps beside it.
//
// A popup's template covers the whole canvas with a root that catches pointer hits, and holds the
// visible window as the child "DragWindow" with an event trigger. The base makes the window draggable
// (the pointer's travel in screen pixels moves it), turns the root into a button that closes the popup
// (a tap outside the window lands on the root; a tap on the window stops at its trigger), and puts the
// window back at its authored place on every opening. Subclasses call these overrides first.
#pragma once

#include "engine/core/Math.h"
#include "ui/framework/UIHandler_Base.h"

namespace Quor {

class UIHandler_Base_Popup : public UIHandler_Base {
  public:
    engine::RectTransform* dragWindow() const { return m_recT_dragWindow; }

  protected:
    UIHandler_Base_Popup();

    // Finds "DragWindow", adds its begin-drag and drag entries and remembers its position as built.
    void GetReference() override;
    // Adds the closing button to the root: interactable, no visual transition, no navigation.
    void RegisterEvent() override;
    // Puts the window back where it was built.
    void OnEvent_Open() override;

    // For popups that open where the pointer is: moves the window to `screenPosition` (pixels, origin
    // bottom-left) converted into the root's local space, with z 0.
    void PlaceDragWindowAt(engine::Vector2 screenPosition);

    engine::RectTransform* m_recT_dragWindow = nullptr;
    engine::Vector3 m_originPosition_dragWindow;
    engine::Vector3 m_lastPosition_dragWindow;
    engine::Vector2 m_beginPosition_dragWindow;
};

}  // namespace Quor
