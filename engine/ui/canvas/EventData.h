// Pointer event data and the handler interfaces of the UI event system.
//
// The event system (engine/ui/EventSystem.h) raycasts the pointer against raycast-target graphics and
// sends each kind of event to the nearest object, from the one hit up through its parents, that has a
// component implementing that kind's handler. Components implement only the kinds they need.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

// Polymorphic so that a handler given base data can tell pointer data apart (dynamic_cast).
struct BaseEventData {
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
};

struct PointerEventData : BaseEventData {
    int pointerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // movement since the last event
    Vector2 pressPosition;  // where the press started
    Vector2 scrollDelta;
    double clickTime = 0;  // unscaled time of the last click
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerEnter = nullptr;           // object under the pointer that got enter
    GameObject* pointerPress = nullptr;           // object that handles the press
    GameObject* rawPointerPress = nullptr;        // object hit at press time
    GameObject* pointerDrag = nullptr;            // object that handles the drag
    GameObject* pointerCurrentRaycast = nullptr;  // object under the pointer now
    GameObject* pointerPressRaycast = nullptr;    // object under the pointer at press time
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine::ui
