// The base of screens that go back to the screen they were opened from (always on the middle layer).
//
// A back screen remembers the panel it was opened from when it opens with Open(lastPanel), closes that
// panel, and on Back() closes itself, reopens the remembered one and runs its own OnEvent_Back. The
// remembered panel is another handler of the registry (UIHelper owns both); it is kept after Back, so
// a second Back after reopening with plain Open goes to the same place.
#pragma once

#include "ui/framework/UIHandler_Base.h"

namespace Quor {

class UIHandler_Base_Back : public UIHandler_Base {
  public:
    using UIHandler_Base::Open;
    // If this screen is open: nothing (the remembered panel stays). Otherwise remembers `lastPanel`
    // (may be null), closes it when given, then opens this screen.
    void Open(UIHandler_Base* lastPanel);
    // If this screen is closed: nothing. Otherwise closes it, opens the remembered panel when there is
    // one, then runs OnEvent_Back.
    void Back();

    UIHandler_Base* lastPanel() const { return m_lastPanel; }

  protected:
    UIHandler_Base_Back();

    // The screen's own reaction to going back.
    virtual void OnEvent_Back() = 0;

    UIHandler_Base* m_lastPanel = nullptr;
};

}  // namespace Quor
