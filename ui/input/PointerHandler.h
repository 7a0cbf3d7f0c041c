// Eight plain pointer callbacks and a long press for one UI element, fed by the element's event trigger.
//
// List cells and the battle HUD's skill buttons make one PointerHandler for the event trigger of the
// element that receives their presses, then assign the callbacks they need (any may stay empty). A long
// press is a touch that stays on the element for m_longPressTime seconds of unscaled time, counted on the
// game-wide global tick so that it also works while the game's time scale is 0. The owner (the cell)
// keeps the handler for as long as the element; a handler destroyed first leaves its trigger entries
// doing nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/canvas/EventData.h"

namespace engine::ui {
class EventTrigger;
}

namespace Quor {

class PointerHandler final {
  public:
    using BaseCallback = std::function<void(engine::ui::BaseEventData&)>;
    using PointerCallback = std::function<void(engine::ui::PointerEventData&)>;

    // Stores the time and appends eight entries to `eventTrigger`, in this order: pointer enter, exit,
    // down, up, click, begin drag, drag, end drag. Enter starts the long-press timer, exit and click
    // cancel it; every entry then runs its callback.
    PointerHandler(engine::ui::EventTrigger& eventTrigger, float longPressTime);
    // Stops a running timer; the trigger's entries do nothing from then on.
    ~PointerHandler();
    // The trigger's entries point at this object.
    PointerHandler(const PointerHandler&) = delete;
    PointerHandler& operator=(const PointerHandler&) = delete;

    // Starts the timer from 0 and listens to the global tick; nothing while it already runs. Without an
    // awake game root there is no global tick and the timer does not start.
    void Register_LongPress();
    // Stops the timer and the tick listener; nothing while it does not run.
    void Unregister_LongPress();
    // One global tick: adds the unscaled frame time and, on reaching m_longPressTime, stops the timer
    // and runs _onLongPress once. A timer whose element has been hidden or destroyed stops unfired.
    void Tick();

    // Whether the long-press timer runs, and the unscaled seconds it has gathered since it started.
    bool TimerActive() const { return m_timerActive; }
    float Timer() const { return m_timer; }

    // Seconds a press must last to count as a long press.
    float m_longPressTime;
    BaseCallback _onPointerEnter;
    BaseCallback _onPointerExit;
    PointerCallback _onPointerDown;
    PointerCallback _onPointerUp;
    PointerCallback _onPointerClick;
    PointerCallback _onBeginDrag;
    PointerCallback _onDrag;
    PointerCallback _onEndDrag;
    std::function<void()> _onLongPress;

  private:
    engine::Ref<engine::ui::EventTrigger> m_eventTrigger;
    // Shared with the trigger's entries; false once this handler is gone.
    std::shared_ptr<bool> m_alive;
    bool m_timerActive = false;
    float m_timer = 0;
};

}  // namespace Quor
