// The casual-point counter of the home page: the points out of 10000 and the countdown to the next point.
//
// Made once by UItem from the template "UItem_CasualPoint" (texts "Text_CasualPoint" and
// "Text_CasualPointTimer"). It subscribes persistently to the casual-point change event and to the countdown
// event of the casual-point service, raising each once when made, and stays subscribed for the whole run.
// While PauseTimer is set (the home page sets it when it closes) the countdown text keeps what it shows;
// the next SetParent clears it. UItem owns the counter; main thread only.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/shared/UItem_Widget.h"

namespace engine::ui {
class TextGraphic;
}

namespace Quor {

class UItem_CasualPoint final : public UItem_Widget {
  public:
    // Makes the counter, subscribes and raises both events once. Needs an awake game root.
    UItem_CasualPoint();

    // Puts the counter under `parent` (null: detached) at anchored position (0, 0, 0), without keeping its
    // world position, and clears PauseTimer.
    void SetParent(engine::Transform* parent);

    // The countdown `seconds` as "mm:ss": minutes = floor(t / 60), seconds = min(floor(t mod 60), 59),
    // each at least two digits. A negative or not-a-number countdown shows 00:00.
    static std::string CountdownText(float seconds);

    engine::ui::TextGraphic* m_text_casualPoint() const { return m_text_casualPoint_.get(); }
    engine::ui::TextGraphic* m_text_casualPointTimer() const { return m_text_casualPointTimer_.get(); }

    // While true the countdown text is not updated.
    bool PauseTimer = false;

  private:
    // "points/10000" from the status store (nothing without a loaded store).
    void RefreshPoints();
    void RefreshTimer(float seconds);

    engine::Ref<engine::ui::TextGraphic> m_text_casualPoint_;
    engine::Ref<engine::ui::TextGraphic> m_text_casualPointTimer_;
};

}  // namespace Quor
