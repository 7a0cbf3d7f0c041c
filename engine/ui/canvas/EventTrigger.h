// Lets code attach callbacks to any pointer event of one UI object through a list of typed entries.
//
// EventTrigger implements every pointer handler, so it receives every kind of event that reaches its
// object even when it has no entry for that kind: a click on a draggable popup window with only drag
// entries stops at the window and never bubbles to the popup's close button behind it. Entries are
// appended at run time (entries of one kind run in list order; each entry's listeners in the order
// added). Handlers get the event data as BaseEventData; pointer events carry PointerEventData.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/canvas/EventData.h"

namespace engine::ui {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
  public:
    using Callback = std::function<void(BaseEventData&)>;

    // The listeners of one entry.
    class TriggerEvent {
      public:
        void AddListener(Callback callback) { listeners_.push_back(std::move(callback)); }
        void RemoveAllListeners() { listeners_.clear(); }
        int listenerCount() const { return static_cast<int>(listeners_.size()); }
        void Invoke(BaseEventData& data) const;

      private:
        std::vector<Callback> listeners_;
    };

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    std::vector<Entry> triggers;

    // Appends an entry of kind `id` with one listener.
    Entry& AddEntry(EventTriggerType id, Callback callback);

    void OnPointerEnter(PointerEventData& e) override { Dispatch(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Dispatch(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Dispatch(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Dispatch(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Dispatch(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override {
        Dispatch(EventTriggerType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(PointerEventData& e) override { Dispatch(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Dispatch(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Dispatch(EventTriggerType::EndDrag, e); }
    void OnScroll(PointerEventData& e) override { Dispatch(EventTriggerType::Scroll, e); }

  private:
    // Runs the entries of kind `id`. Entries added by a listener run from the next event on.
    void Dispatch(EventTriggerType id, BaseEventData& data);
};

}  // namespace engine::ui
