/*
 * Open and Back both close the panel being left before they open the other, and do nothing when
 * this screen is already in the wanted state.
 */
#include "ui/framework/UIHandler_Base_Back.h"

namespace Quor {

UIHandler_Base_Back::UIHandler_Base_Back() : UIHandler_Base(CanvasLayer::CameraMid) {}

void UIHandler_Base_Back::Open(UIHandler_Base* lastPanel) {
    if (IsOpened()) return;
    m_lastPanel = lastPanel;
    if (lastPanel != nullptr) lastPanel->Close();
    Open();
}

void UIHandler_Base_Back::Back() {
    if (!IsOpened()) return;
    Close();
    if (m_lastPanel != nullptr) m_lastPanel->Open();
    OnEvent_Back();
}

}  // namespace Quor
