#include "ui/input/PointerHandler.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Extension.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

using engine::ui::EventTriggerType;
using engine::ui::PointerEventData;

// Runs a callback through a copy, so that a callback which destroys the handler (and with it the
// callback object) still finishes safely. Empty callbacks are skipped.
template <class Callback, class Data>
void Run(const Callback& callback, Data& data) {
    if (!callback) return;
    Callback copy = callback;
    copy(data);
}

// What an entry does before its callback runs.
enum class TimerStep { None, Start, Cancel };

}  // namespace

PointerHandler::PointerHandler(engine::ui::EventTrigger& eventTrigger, float longPressTime)
    : m_longPressTime(longPressTime), m_eventTrigger(&eventTrigger), m_alive(std::make_shared<bool>(true)) {
    // The entry of one event: the timer step, then the callback chosen by `callbackOf`.
    auto entry = [this](EventTriggerType type, TimerStep step, auto callbackOf) {
        Tools::Extension::CreateEntry(*m_eventTrigger.get(), type,
                                      [this, alive = m_alive, step, callbackOf](PointerEventData& data) {
                                          if (!*alive) return;
                                          if (step == TimerStep::Start) Register_LongPress();
                                          if (step == TimerStep::Cancel) Unregister_LongPress();
                                          Run(callbackOf(*this), data);
                                      });
    };
    entry(EventTriggerType::PointerEnter, TimerStep::Start,
          [](PointerHandler& h) -> const BaseCallback& { return h._onPointerEnter; });
    entry(EventTriggerType::PointerExit, TimerStep::Cancel,
          [](PointerHandler& h) -> const BaseCallback& { return h._onPointerExit; });
    entry(EventTriggerType::PointerDown, TimerStep::None,
          [](PointerHandler& h) -> const PointerCallback& { return h._onPointerDown; });
    // A finger lifted on the element is followed by the click, which cancels the timer then.
    entry(EventTriggerType::PointerUp, TimerStep::None,
          [](PointerHandler& h) -> const PointerCallback& { return h._onPointerUp; });
    entry(EventTriggerType::PointerClick, TimerStep::Cancel,
          [](PointerHandler& h) -> const PointerCallback& { return h._onPointerClick; });
    entry(EventTriggerType::BeginDrag, TimerStep::None,
          [](PointerHandler& h) -> const PointerCallback& { return h._onBeginDrag; });
    entry(EventTriggerType::Drag, TimerStep::None,
          [](PointerHandler& h) -> const PointerCallback& { return h._onDrag; });
    entry(EventTriggerType::EndDrag, TimerStep::None,
          [](PointerHandler& h) -> const PointerCallback& { return h._onEndDrag; });
}

PointerHandler::~PointerHandler() {
    *m_alive = false;
    Unregister_LongPress();
}

void PointerHandler::Register_LongPress() {
    if (m_timerActive) return;
    if (GameManager::Instance() == nullptr) return;
    m_timerActive = true;
    m_timer = 0;
    GameManager::EventHandler()._onTick_update_global.AddListener_NonPersistent(
        Tools::Listener(this, &PointerHandler::Tick));
}

void PointerHandler::Unregister_LongPress() {
    if (!m_timerActive) return;
    m_timerActive = false;
    // The hub goes with its game root; a listener in a hub that is gone needs no removal.
    if (GameManager::Instance() == nullptr) return;
    GameManager::EventHandler()._onTick_update_global.RemoveListener_NonPersistent(
        Tools::Listener(this, &PointerHandler::Tick));
}

void PointerHandler::Tick() {
    if (m_timer >= m_longPressTime) return;
    // The event system sends no exit to an element that was hidden or destroyed under the finger, so
    // the timer would otherwise fire for an element nobody sees any more.
    engine::ui::EventTrigger* trigger = m_eventTrigger.get();
    if (trigger == nullptr || !trigger->isActiveAndEnabled()) {
        Unregister_LongPress();
        return;
    }
    m_timer += engine::Time::unscaledDeltaTime();
    if (m_timer < m_longPressTime) return;
    Unregister_LongPress();
    if (!_onLongPress) return;
    std::function<void()> onLongPress = _onLongPress;
    onLongPress();
}

}  // namespace Quor
