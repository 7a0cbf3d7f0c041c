// Turns touches (the mouse is touch 0) into pointer events on UI objects, once per frame.
//
// One EventSystem belongs to each engine's UISystem and runs in the frame's PreUpdate step. For every
// touch it raycasts the canvases (topmost graphic first, see Canvas.h) and sends events; each kind goes
// to the nearest object, from the one hit up through its parents, with a handler for that kind.
//
// Order of events for one finger:
//  - touch-down: enter (to every object from the hit up to the root, innermost first), then down
//    (nearest down handler; the pressed object is that one, else the nearest click handler), then
//    initialize-potential-drag on the nearest drag handler;
//  - while held: when the finger slides off an object, exit to the objects it left (innermost first) and
//    enter to the ones it reached; once it has moved pixelDragThreshold pixels from the press, begin-drag
//    then drag (every later movement: drag) to the drag handler; a drag ends any chance of a click, and
//    a pressed object other than the drag handler gets its up at that moment;
//  - lift: up (to the pressed object), click (only if the nearest click handler under the finger is the
//    pressed object and no drag started), end-drag (if dragging), then exit to every entered object.
//  - a cancelled touch: up, end-drag and exit, never a click.
// The scroll wheel sends scroll at the mouse position. Objects remembered between frames are held
// weakly: an object destroyed mid-press just stops getting events.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/canvas/EventData.h"
#include "engine/ui/canvas/GraphicRaycaster.h"

namespace engine {
class GameObject;
class InputState;
struct Touch;
}  // namespace engine

namespace engine::ui {

class UISystem;

class EventSystem final : public EngineSystem {
  public:
    explicit EventSystem(UISystem& ui);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the current engine; null while no UI component exists.
    static EventSystem* current();

    int pixelDragThreshold() const { return dragThreshold_; }
    void set_pixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }
    // Seconds within which a second click on the same object counts as a double click.
    static constexpr double kDoubleClickTime = 0.3;

    // Whether the pointer with this id (a finger id; -1 means touch 0, the mouse) is over a UI object,
    // as found by this frame's raycast.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The live data of a pointer that is down (null when it is not).
    const PointerEventData* GetPointerData(int pointerId) const;

    // Every hit at `screenPosition`, topmost first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    // The topmost hit object at `screenPosition`, or null.
    GameObject* RaycastFirst(Vector2 screenPosition) const;

    // Dispatches one frame of input. PreUpdate does this with the engine's input.
    void Process(const InputState& input);
    void PreUpdate() override;
    // Takes the system out of its engine's frame loop (its UISystem is retiring).
    void Unregister();

  private:
    // What the system remembers of one finger between frames; the objects are weak references.
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> enter, press, rawPress, drag, current, pressRaycast;
        std::vector<Ref<GameObject>> hovered;
        bool pressed = false;
    };
    // The last click of a finger id, kept across presses for counting double clicks.
    struct ClickMemory {
        Ref<GameObject> handler;
        double time = 0;
        int count = 0;
    };

    void ProcessTouch(const Touch& touch);
    void Press(PointerState& s, GameObject* hit);
    void Release(PointerState& s, GameObject* hit, bool canceled);
    void Drag(PointerState& s);
    // Sends exit to the entered objects no longer above `target` and enter to the new ones.
    void UpdateHover(PointerState& s, GameObject* target);
    void ProcessScroll(const InputState& input);
    // Copies the weak references into the event data (null for objects gone) and back.
    static void Load(PointerState& s);
    static void Store(PointerState& s);

    UISystem* ui_;
    std::map<int, PointerState> pointers_;
    std::map<int, ClickMemory> clicks_;
    // Each finger's raycast of this frame, also for a finger that lifted in it.
    std::map<int, Ref<GameObject>> lastHit_;
    PointerEventData scrollData_;
    int dragThreshold_ = 10;
    bool registered_ = true;
};

}  // namespace engine::ui
