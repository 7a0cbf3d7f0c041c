/*
 * Turns one frame of touches and wheel movement into handler calls. Process raycasts each touch,
 * then Press, Drag, Release and UpdateHover work on that finger's entry in pointers_, which lasts
 * until the finger lifts or vanishes. Between frames objects are kept as weak references, so Load
 * must run before the event data is used and Store after it. Double clicks are counted in clicks_,
 * which outlives the entries.
 */
#include "engine/ui/canvas/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ExecuteEvents.h"
#include "engine/ui/canvas/UISystem.h"

namespace engine::ui {
namespace {

// The hit object and its parents, innermost first.
std::vector<GameObject*> Chain(GameObject* target) {
    std::vector<GameObject*> out;
    for (GameObject* o = target; o; o = o->parent()) out.push_back(o);
    return out;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* obj) {
    return std::find(list.begin(), list.end(), obj) != list.end();
}

}  // namespace

EventSystem::EventSystem(UISystem& ui) : ui_(&ui) {
    ui.engine().AddSystem(this);
}

EventSystem::~EventSystem() {
    Unregister();
}

void EventSystem::Unregister() {
    // The flag starts true to match AddSystem in the constructor. After an explicit Unregister,
    // the destructor's call returns here without touching ui_.
    if (!registered_) return;
    registered_ = false;
    ui_->engine().RemoveSystem(this);
}

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::current();
    return ui ? &ui->eventSystem() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId < 0) pointerId = 0;
    auto it = lastHit_.find(pointerId);
    // A touch that hit nothing still has an entry, holding null, so finding the id is not enough.
    // The reference also reads null once the object hit is destroyed.
    return it != lastHit_.end() && it->second.get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId < 0 ? 0 : pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& results) const {
    results.clear();
    std::vector<Canvas*> canvases = ui_->RootCanvasesInDrawOrder();
    // Canvases come in draw order, so walking them backwards tests the one drawn last, on top,
    // first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
        if (raycaster) raycaster->Raycast(screen, results, false);
    }
}

GameObject* EventSystem::RaycastFirst(Vector2 screen) const {
    std::vector<RaycastResult> hits;
    std::vector<Canvas*> canvases = ui_->RootCanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
        if (raycaster && raycaster->Raycast(screen, hits, true)) return hits.front().gameObject;
    }
    return nullptr;
}

void EventSystem::PreUpdate() {
    if (Engine* e = Engine::current()) Process(e->input());
}

void EventSystem::Process(const InputState& input) {
    ui_->PlaceCanvases();
    lastHit_.clear();
    std::vector<int> seen;
    for (const Touch& t : input.touches()) {
        seen.push_back(t.fingerId);
        ProcessTouch(t);
    }
    // A finger that vanished without an Ended phase (the input was reset) counts as cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        PointerState& s = it->second;
        // The raw pointers in the data date from an earlier frame, so they are refreshed before
        // Release sends events through them. The null hit and the canceled flag both rule out a
        // click.
        Load(s);
        Release(s, nullptr, true);
        it = pointers_.erase(it);
    }
    ProcessScroll(input);
}

void EventSystem::ProcessTouch(const Touch& touch) {
    bool began = touch.phase == TouchPhase::Began;
    auto found = pointers_.find(touch.fingerId);
    if (found == pointers_.end()) {
        // A finger first seen after its press (the UI appeared mid-touch) only hovers until it lifts.
        found = pointers_.emplace(touch.fingerId, PointerState{}).first;
        // Seeding the position makes the first delta zero. Unless the phase is Began, pressed
        // stays false, so Drag does nothing for this finger and Release sends it only exits.
        found->second.data.pointerId = touch.fingerId;
        found->second.data.position = touch.position;
    }
    PointerState& s = found->second;
    Load(s);
    PointerEventData& d = s.data;
    d.delta = began ? Vector2{} : touch.position - d.position;
    d.position = touch.position;
    d.scrollDelta = {};
    GameObject* hit = RaycastFirst(touch.position);
    d.pointerCurrentRaycast = hit;
    lastHit_[touch.fingerId] = hit;

    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (began) Press(s, hit);
    if (released) {
        Release(s, hit, touch.phase == TouchPhase::Canceled);
        pointers_.erase(found);
        return;
    }
    UpdateHover(s, hit);
    Drag(s);
    Store(s);
}

void EventSystem::Press(PointerState& s, GameObject* hit) {
    PointerEventData& d = s.data;
    d.eligibleForClick = true;
    d.dragging = false;
    d.delta = {};
    d.pressPosition = d.position;
    d.pointerPressRaycast = hit;
    s.pressed = true;
    // Down handlers see the count of the last finished click, not the one under way: during the
    // second press of a double click it is still 1, and Release raises it to 2.
    if (auto m = clicks_.find(d.pointerId); m != clicks_.end()) {
        d.clickTime = m->second.time;
        d.clickCount = m->second.count;
    }
    UpdateHover(s, hit);  // touch: enter comes with the finger, before down

    // An object with a down handler takes the press even if it has no click handler. A clickable
    // parent then gets no click, because Release requires the pressed object and the click handler
    // to be the same.
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, d, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (d.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            d.pointerDrag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Drag(PointerState& s) {
    PointerEventData& d = s.data;
    if (!s.pressed || !d.pointerDrag) return;
    if (d.delta.sqrMagnitude() <= 0) return;  // drag events only come with movement
    if (!d.dragging) {
        float threshold = static_cast<float>(dragThreshold_);
        // Squared lengths are compared, which avoids a square root. With the default threshold of
        // 10, an offset of (6, 7) gives 85 and waits, while (6, 8) gives 100 and starts the drag.
        if ((d.position - d.pressPosition).sqrMagnitude() < threshold * threshold) return;
        // The begin handler still sees dragging as false. Control then falls through, so the first
        // OnDrag follows in the same frame, with that frame's delta rather than the whole way from
        // the press.
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag, d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
        // A drag is not a tap: the press can no longer end in a click, and a pressed object that does
        // not take the drag is released now (a button under a scrolling list).
        d.eligibleForClick = false;
        if (d.pointerPress && d.pointerPress != d.pointerDrag) {
            ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
        if (!d.pointerDrag) return;  // the begin-drag handler went away
    }
    ExecuteEvents::Execute<IDragHandler>(d.pointerDrag, d, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerState& s, GameObject* hit, bool canceled) {
    PointerEventData& d = s.data;
    if (s.pressed) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress, d, &IPointerUpHandler::OnPointerUp);
        // Looked up after the up event, so an up handler that disables the click component
        // prevents the click. Sliding to another child of the same button still matches, since
        // both lead up to one handler.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        if (!canceled && d.pointerPress && d.pointerPress == clickHandler && d.eligibleForClick) {
            ClickMemory& m = clicks_[d.pointerId];
            double now = Time::unscaledTime();
            // The old m.time must be read before it is overwritten. Clicks on one object at 1.0,
            // 1.2 and 1.6 seconds count 1, 2, 1, as the last gap of 0.4 is over the limit. A
            // destroyed handler reads as null, so counting restarts at 1.
            m.count = m.handler.get() == clickHandler && now - m.time < kDoubleClickTime ? m.count + 1 : 1;
            m.time = now;
            m.handler = clickHandler;
            d.clickCount = m.count;
            d.clickTime = m.time;
            ExecuteEvents::Execute<IPointerClickHandler>(d.pointerPress, d,
                                                         &IPointerClickHandler::OnPointerClick);
        }
        if (d.pointerDrag && d.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag, d, &IEndDragHandler::OnEndDrag);
    }
    // The press state is cleared before the exits go out, so exit handlers see no pressed or
    // dragged object.
    s.pressed = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    UpdateHover(s, nullptr);  // touch: exit comes when the finger lifts
}

void EventSystem::UpdateHover(PointerState& s, GameObject* target) {
    PointerEventData& d = s.data;
    // Going from label, button, panel to icon, panel sends exit to label and button, then enter to
    // icon; panel is in both chains and hears nothing.
    std::vector<GameObject*> chain = Chain(target);
    // Exit first, innermost first, to the objects no longer under the pointer.
    std::vector<Ref<GameObject>> previous = std::move(s.hovered);
    s.hovered.clear();
    std::vector<GameObject*> kept;
    for (auto& h : previous) {
        GameObject* o = h.get();
        if (!o) continue;
        if (Contains(chain, o)) {
            kept.push_back(o);
            continue;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(o, d, &IPointerExitHandler::OnPointerExit);
    }
    // Changed between the two passes: exit handlers still read the old target, enter handlers the
    // new one.
    d.pointerEnter = target;
    // Then enter, innermost first, to the objects newly under it.
    for (GameObject* o : chain) {
        s.hovered.emplace_back(o);
        if (!Contains(kept, o))
            ExecuteEvents::Execute<IPointerEnterHandler>(o, d, &IPointerEnterHandler::OnPointerEnter);
    }
}

void EventSystem::ProcessScroll(const InputState& input) {
    Vector2 delta = input.mouseScrollDelta();
    if (delta.sqrMagnitude() <= 0) return;
    PointerEventData& d = scrollData_;
    d.pointerId = -1;
    d.position = input.mousePosition();
    d.scrollDelta = delta;
    GameObject* hit = RaycastFirst(d.position);
    d.pointerCurrentRaycast = hit;
    d.pointerEnter = hit;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, d, &IScrollHandler::OnScroll);
    // These pointers are raw and scrollData_ outlives the frame, so they are dropped once the
    // event is sent.
    d.pointerCurrentRaycast = nullptr;
    d.pointerEnter = nullptr;
}

// A GameObject pointer added to PointerEventData needs a weak counterpart in PointerState and a
// line in both Load and Store; otherwise it could dangle in the next frame.
void EventSystem::Load(PointerState& s) {
    PointerEventData& d = s.data;
    d.pointerEnter = s.enter.get();
    d.pointerPress = s.press.get();
    d.rawPointerPress = s.rawPress.get();
    d.pointerDrag = s.drag.get();
    d.pointerCurrentRaycast = s.current.get();
    d.pointerPressRaycast = s.pressRaycast.get();
}

void EventSystem::Store(PointerState& s) {
    const PointerEventData& d = s.data;
    s.enter = d.pointerEnter;
    s.press = d.pointerPress;
    s.rawPress = d.rawPointerPress;
    s.drag = d.pointerDrag;
    s.current = d.pointerCurrentRaycast;
    s.pressRaycast = d.pointerPressRaycast;
}

}  // namespace engine::ui
