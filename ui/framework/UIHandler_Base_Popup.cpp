/*
 * Gives a popup its draggable window and the tap beside it that closes it. GetReference hooks the
 * drag entries to the window and stores its origin, RegisterEvent puts the closing button on the
 * root, and OnEvent_Open returns the window to that origin. The callbacks capture `this`, so the
 * handler must live as long as its panel can send events.
 */
#include "ui/framework/UIHandler_Base_Popup.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/tools/Extension.h"

namespace Quor {
UIHandler_Base_Popup::UIHandler_Base_Popup() : UIHandler_Base(CanvasLayer::CameraHigh) {}

void UIHandler_Base_Popup::GetReference() {
    m_recT_dragWindow = m_recT->Find("DragWindow");
    if (m_recT_dragWindow == nullptr) {
        throw std::logic_error("UIHandler_Base_Popup: the popup \"" + m_recT->gameObject()->name() +
                               "\" has no child \"DragWindow\"");
    }
    auto* trigger = m_recT_dragWindow->gameObject()->GetComponent<engine::ui::EventTrigger>();
    if (trigger == nullptr) {
        throw std::logic_error("UIHandler_Base_Popup: the window of the popup \"" +
                               m_recT->gameObject()->name() + "\" has no event trigger");
    }
    // Both start points are stored once per drag, and each move is computed from them, so no error
    // builds up. A pointer going from (300, 500) to (340, 480) takes a window from (10, 20) to
    // (50, 0).
    Tools::Extension::CreateEntry(*trigger, engine::ui::EventTriggerType::BeginDrag,
                                  [this](engine::ui::PointerEventData& pointer) {
                                      m_beginPosition_dragWindow = pointer.position;
                                      m_lastPosition_dragWindow = m_recT_dragWindow->localPosition();
                                  });
    Tools::Extension::CreateEntry(
        *trigger, engine::ui::EventTriggerType::Drag, [this](engine::ui::PointerEventData& pointer) {
            // The pointer's travel in screen pixels is added to the local position unconverted, with no
            // bound: the window may leave the screen partly, and the next opening puts it back.
            m_recT_dragWindow->set_localPosition(
                {m_lastPosition_dragWindow.x + (pointer.position.x - m_beginPosition_dragWindow.x),
                 m_lastPosition_dragWindow.y + (pointer.position.y - m_beginPosition_dragWindow.y),
                 m_lastPosition_dragWindow.z});
        });
    // Build has already run Adaptive, so this is the adapted position, not the raw one in the
    // template.
    m_originPosition_dragWindow = m_recT_dragWindow->localPosition();
}

void UIHandler_Base_Popup::RegisterEvent() {
    // Each call adds a button and a listener, so this belongs to the one-time set-up.
    auto* button = m_recT->gameObject()->AddComponent<engine::ui::Button>();
    button->set_interactable(true);
    button->set_transition(engine::ui::Transition::None);
    button->set_navigation({engine::ui::NavigationMode::None});
    button->onClick().AddListener([this] { Close(); });
}

// A subclass that places its window on opening must do so after this call, or the reset overrides
// it.
void UIHandler_Base_Popup::OnEvent_Open() {
    m_recT_dragWindow->set_localPosition(m_originPosition_dragWindow);
}

void UIHandler_Base_Popup::PlaceDragWindowAt(engine::Vector2 screenPosition) {
    const engine::Camera* camera = nullptr;
    if (auto* canvas = m_recT->gameObject()->GetComponentInParent<engine::ui::Canvas>()) {
        camera = canvas->rootCanvas()->eventCamera();
    }
    engine::Vector2 local;
    // A point that cannot be mapped leaves the window where it is.
    if (!engine::ScreenPointToLocalPointInRectangle(*m_recT, screenPosition, camera, local)) return;
    // The point is in the root's space, which fits as a local position because the window is a
    // child of the root.
    m_recT_dragWindow->set_localPosition({local.x, local.y, 0});
}

}  // namespace Quor
