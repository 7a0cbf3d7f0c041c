// Pointer sequences against nested handlers: which object gets which event, in which order.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/canvas/ExecuteEvents.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/UiTestFixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using quor::test::UiTest;

using Log = std::vector<std::string>;

// Reacts like a button: enter, exit, down, up and click.
class ButtonLike : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
  public:
    // The log is borrowed, not owned. It has to outlive the component; the tests pass a member of
    // the fixture.
    explicit ButtonLike(Log* log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData& e) override {
        Add("click");
        // Kept apart from the log, whose entries carry just the object and the event name.
        lastClickCount = e.clickCount;
    }
    int lastClickCount = 0;

  private:
    // Entries read "object:event". All handlers of a test write to the same log, so it shows the
    // order across objects, and objects need different names to be told apart.
    void Add(const char* what) { log_->push_back(gameObject()->name() + ":" + what); }
    Log* log_;
};

// Reacts like a scroll view: only drags.
class DragLike : public Component,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    // Handles no enter, down or click, so in a list it adds nothing but drag entries; whatever
    // else happens in the log comes from the button inside.
    explicit DragLike(Log* log) : log_(log) {}
    void OnInitializePotentialDrag(PointerEventData&) override { Add("initDrag"); }
    void OnBeginDrag(PointerEventData&) override { Add("beginDrag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("endDrag"); }

  private:
    void Add(const char* what) { log_->push_back(gameObject()->name() + ":" + what); }
    Log* log_;
};

// How the handlers are nested for a case.
enum class Nesting {
    Nested,       // Button (click handler) > Icon (image only)
    InList,       // List (drag handler) > Button > Icon
    WithTrigger,  // Button > Window (event trigger with drag entries only) > Icon
};

// One action of the finger, played in the order of the case's list.
struct Step {
    enum Kind { Down, Move, Hold, Up } kind;
    // Screen point for Down, Move and Up; Hold does not read it.
    Vector2 at;
    // Read for Hold alone: how many frames pass without new input.
    int frames = 1;
};

// A nesting of handlers, the finger's actions and the complete log they must produce.
struct SequenceCase {
    const char* name;
    Nesting setup;
    std::vector<Step> steps;
    // Compared as a whole, so an extra, missing or swapped event fails the case.
    Log expected;
};
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

// Button covers 100 to 300 on both axes and Icon, placed 50 inside it, covers 150 to 250. This is
// the middle of both.
constexpr Vector2 kIcon{200, 200};     // inside Icon, Button and List
constexpr Vector2 kOutside{450, 150};  // on the plain "Outside" panel

class PointerSequenceTest : public UiTest, public ::testing::WithParamInterface<SequenceCase> {
  protected:
    // Builds from the outside in: `parent` moves to the newest object, so each optional layer
    // slips between its neighbours while the button and the icon keep the same place on screen in
    // every nesting.
    void Build(Nesting setup) {
        Transform* parent = root();
        if (setup == Nesting::InList) {
            GameObject* list = Panel("List", parent, {0, 0, 540, 600});
            list->AddComponent<DragLike>(&log_);
            parent = list->transform();
        }
        GameObject* button = Panel("Button", parent, {100, 100, 200, 200});
        button->AddComponent<ButtonLike>(&log_);
        parent = button->transform();
        if (setup == Nesting::WithTrigger) {
            // As large as the button and in front of it, so a press anywhere on the button meets
            // the window first.
            GameObject* window = Panel("Window", parent, {0, 0, 200, 200});
            auto* trigger = window->AddComponent<EventTrigger>();
            // `kind` is captured by value because the callbacks run long after the loop variable
            // is gone.
            for (auto kind : {EventTriggerType::BeginDrag, EventTriggerType::Drag, EventTriggerType::EndDrag})
                trigger->AddEntry(kind, [this, kind](BaseEventData& e) {
                    // The callback receives the base type. A fatal assertion is allowed here since
                    // the lambda returns void; it ends just this callback, not the test.
                    ASSERT_NE(dynamic_cast<PointerEventData*>(&e), nullptr);
                    // Same "object:event" form as the handler classes write, so both kinds of
                    // entries can be compared in one list.
                    log_.push_back(std::string("Window:") + (kind == EventTriggerType::BeginDrag ? "beginDrag"
                                                             : kind == EventTriggerType::Drag    ? "drag"
                                                                                              : "endDrag"));
                });
            parent = window->transform();
        }
        // The icon is what the pointer hits, but it has no handler. Every expected event must
        // therefore climb from here to an ancestor.
        Panel("Icon", parent, {50, 50, 100, 100});
        // A child of the root and not of the button, so moving onto it leaves the button's whole
        // chain.
        Panel("Outside", root(), {400, 100, 100, 100});
    }
    Log log_;
};

// Plays the steps one by one and compares the collected log once at the end.
TEST_P(PointerSequenceTest, DeliversEventsInOrderToTheRightObjects) {
    const SequenceCase& c = GetParam();
    Build(c.setup);
    for (const Step& s : c.steps) {
        switch (s.kind) {
            case Step::Down:
                Down(s.at);
                break;
            case Step::Move:
                Move(s.at);
                break;
            case Step::Hold:
                Frames(s.frames);
                break;
            case Step::Up:
                Up(s.at);
                break;
        }
    }
    // One more frame after the last step, so that an event arriving late still lands in the log
    // and spoils the comparison.
    Frames(1);
    EXPECT_EQ(log_, c.expected);
}

// Distances count from the press at (200, 200). A move by (5, 3) or (0, 5) starts no drag, while
// one of 30 or 40 units does, and the same move already delivers the first drag event. The lift at
// (200, 260) is still over the button, which is why its exit comes last, after the end of the
// drag.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerSequenceTest,
    ::testing::Values(
        SequenceCase{"Tap",
                     Nesting::Nested,
                     {{Step::Down, kIcon}, {Step::Up, kIcon}},
                     {"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}},
        // Sliding off: exit as the finger leaves, up at the lift, no click (no drag handler here).
        SequenceCase{"TapAndSlideOff",
                     Nesting::Nested,
                     {{Step::Down, kIcon}, {Step::Move, kOutside}, {Step::Up, kOutside}},
                     {"Button:enter", "Button:down", "Button:exit", "Button:up"}},
        // Sliding off and back before the lift: the press still ends in a click without a drag handler.
        SequenceCase{"SlideOffAndBack",
                     Nesting::Nested,
                     {{Step::Down, kIcon}, {Step::Move, kOutside}, {Step::Move, kIcon}, {Step::Up, kIcon}},
                     {"Button:enter", "Button:down", "Button:exit", "Button:enter", "Button:up",
                      "Button:click", "Button:exit"}},
        SequenceCase{"LongHold",
                     Nesting::Nested,
                     {{Step::Down, kIcon}, {Step::Hold, {}, 120}, {Step::Up, kIcon}},
                     {"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}},
        // Under the threshold nothing is dragged and the tap still clicks.
        SequenceCase{
            "WiggleBelowThreshold",
            Nesting::InList,
            {{Step::Down, kIcon}, {Step::Move, {205, 203}}, {Step::Up, {205, 203}}},
            {"Button:enter", "Button:down", "List:initDrag", "Button:up", "Button:click", "Button:exit"}},
        // Past the threshold the list takes the drag, the button is released at once, no click.
        SequenceCase{"DragPastThreshold",
                     Nesting::InList,
                     {{Step::Down, kIcon},
                      {Step::Move, {200, 205}},
                      {Step::Move, {200, 230}},
                      {Step::Move, {200, 260}},
                      {Step::Up, {200, 260}}},
                     {"Button:enter", "Button:down", "List:initDrag", "List:beginDrag", "Button:up",
                      "List:drag", "List:drag", "List:endDrag", "Button:exit"}},
        // The trigger in between takes every kind of event: the button behind never gets down or click.
        SequenceCase{"TriggerSwallowsClick",
                     Nesting::WithTrigger,
                     {{Step::Down, kIcon}, {Step::Up, kIcon}},
                     {"Button:enter", "Button:exit"}},
        SequenceCase{
            "TriggerDragsWithoutClick",
            Nesting::WithTrigger,
            {{Step::Down, kIcon}, {Step::Move, {200, 240}}, {Step::Move, {210, 250}}, {Step::Up, {210, 250}}},
            {"Button:enter", "Window:beginDrag", "Window:drag", "Window:drag", "Window:endDrag",
             "Button:exit"}}),
    quor::test::ByName());

// GoogleTest creates a new fixture for each test, so the log starts empty every time.
class PointerEventTest : public UiTest {
  protected:
    Log log_;
};

// Entering concerns every handler up the chain, while down, up and click go to the nearest one
// alone. Outer therefore logs an enter and an exit and nothing of the press.
TEST_F(PointerEventTest, EnterComesBeforeDownOnTheWholeChainInnermostFirst) {
    GameObject* outer = Panel("Outer", root(), {0, 0, 400, 400});
    outer->AddComponent<ButtonLike>(&log_);
    GameObject* inner = Panel("Inner", outer->transform(), {100, 100, 100, 100});
    inner->AddComponent<ButtonLike>(&log_);
    Down({150, 150});
    Up({150, 150});
    EXPECT_EQ(log_, (Log{"Inner:enter", "Outer:enter", "Inner:down", "Inner:up", "Inner:click", "Inner:exit",
                         "Outer:exit"}));
}

TEST_F(PointerEventTest, SlidingFromChildToParentExitsOnlyTheChild) {
    GameObject* outer = Panel("Outer", root(), {0, 0, 400, 400});
    outer->AddComponent<ButtonLike>(&log_);
    GameObject* inner = Panel("Inner", outer->transform(), {100, 100, 100, 100});
    inner->AddComponent<ButtonLike>(&log_);
    Down({150, 150});
    // Drops the enter and down entries, so that the next check sees just what the slide causes.
    log_.clear();
    // Still inside Outer but beyond Inner, which ends at 200. Outer stays entered and must log
    // neither an exit nor a second enter.
    Move({350, 350});
    EXPECT_EQ(log_, (Log{"Inner:exit"}));
    Up({350, 350});
    // The press belongs to Inner, the finger lifts over Outer: up to Inner, no click for anyone.
    EXPECT_EQ(log_, (Log{"Inner:exit", "Inner:up", "Outer:exit"}));
}

// A click needs the lift to be over the object that was pressed, and what lies under the finger
// can change without the finger moving.
TEST_F(PointerEventTest, PopupOpenedDuringHoldBlocksTheClick) {
    GameObject* cell = Panel("Cell", root(), {100, 100, 200, 200});
    cell->AddComponent<ButtonLike>(&log_);
    Down({200, 200});
    Frames(30);
    // A long press opens a popup whose full-screen root now lies under the finger.
    GameObject* popup = Panel("Popup", root(), {0, 0, 540, 1200});
    // Gives the popup handlers of its own, so that its enter and exit show in the log and a
    // wrongly delivered click would too.
    popup->AddComponent<ButtonLike>(&log_);
    // The finger rests, so it takes a frame for the new object under it to be noticed: Cell is
    // exited and Popup entered before the lift.
    Frames(1);
    // The up still goes to Cell, which took the press; Popup never saw a down and gets no click.
    Up({200, 200});
    EXPECT_EQ(log_, (Log{"Cell:enter", "Cell:down", "Cell:exit", "Popup:enter", "Cell:up", "Popup:exit"}));
}

// The pressed object is also the one the pointer is over, so both roles have to cope with its
// disappearance.
TEST_F(PointerEventTest, DestroyedPressedObjectGetsNothingAndNothingCrashes) {
    GameObject* cell = Panel("Cell", root(), {100, 100, 200, 200});
    cell->AddComponent<ButtonLike>(&log_);
    Down({200, 200});
    // Destroyed between press and lift. From here on the log must not grow: no exit, no up, no
    // click.
    GameObject::Destroy(cell);
    Frames(1);
    Move({210, 210});
    Up({210, 210});
    EXPECT_EQ(log_, (Log{"Cell:enter", "Cell:down"}));
}

// Throws on the click; a button next to it on the same object still gets it.
class BrokenClick : public Component, public IPointerClickHandler {
  public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("cell data missing"); }
};

TEST_F(PointerEventTest, AThrowingHandlerIsLoggedAndTheOthersStillGetTheEvent) {
    GameObject* cell = Panel("Cell", root(), {100, 100, 200, 200});
    // Added before the recording handler, so if handlers run in the order they were added, the
    // exception comes first and must not stop the delivery.
    cell->AddComponent<BrokenClick>();
    cell->AddComponent<ButtonLike>(&log_);
    // Has to exist before the click, since the message is written while the click is delivered.
    engine::LogCapture capture;
    Down({200, 200});
    Up({200, 200});
    Frames(1);
    EXPECT_EQ(log_, (Log{"Cell:enter", "Cell:down", "Cell:up", "Cell:click", "Cell:exit"}));
    // The message names the handler's type with its namespace, the object and the exception's
    // text. Renaming the class or moving it out of the anonymous namespace changes the expected
    // string.
    EXPECT_TRUE(
        capture.Contains("pointer event handler of (anonymous namespace)::BrokenClick on \"Cell\" "
                         "failed: cell data missing"));
}

// Counts must rise for clicks in quick succession and start over after a pause: 1, 2, then 1 again
// and not 3.
TEST_F(PointerEventTest, QuickSecondClickOnTheSameObjectCountsTwo) {
    GameObject* cell = Panel("Cell", root(), {100, 100, 200, 200});
    // The pointer is kept because the click count is read from the component, not from the log.
    auto* b = cell->AddComponent<ButtonLike>(&log_);
    Down({200, 200});
    Up({200, 200});
    EXPECT_EQ(b->lastClickCount, 1);
    Down({200, 200});
    Up({200, 200});
    EXPECT_EQ(b->lastClickCount, 2);
    Frames(30);  // half a second later
    Down({200, 200});
    Up({200, 200});
    EXPECT_EQ(b->lastClickCount, 1);
}

// A cancel ends the press like a lift, with up and exit, so a button does not stay pressed; just
// the click is missing.
TEST_F(PointerEventTest, CancelledTouchNeverClicks) {
    GameObject* cell = Panel("Cell", root(), {100, 100, 200, 200});
    cell->AddComponent<ButtonLike>(&log_);
    Down({200, 200});
    // Goes straight to the input, so a frame has to run before the result can be seen in the log.
    engine_->input().PointerCancel(0);
    Frames(1);
    EXPECT_EQ(log_, (Log{"Cell:enter", "Cell:down", "Cell:up", "Cell:exit"}));
}

// Each pointer id keeps its own press and its own hover, so the events of one finger must not end
// or redirect those of the other.
TEST_F(PointerEventTest, TwoFingersPressTwoButtonsIndependently) {
    Panel("A", root(), {0, 0, 200, 200})->AddComponent<ButtonLike>(&log_);
    Panel("B", root(), {300, 0, 200, 200})->AddComponent<ButtonLike>(&log_);
    // The ids are given explicitly, 0 and 1, and both presses fall into the same frame. They are
    // delivered one finger after the other.
    engine_->input().PointerDown(0, {100, 100});
    engine_->input().PointerDown(1, {400, 100});
    Frames(1);
    // The second finger lifts first. A single shared press would give the click to the wrong
    // button or lose one.
    engine_->input().PointerUp(1, {400, 100});
    Frames(1);
    engine_->input().PointerUp(0, {100, 100});
    Frames(1);
    EXPECT_EQ(log_, (Log{"A:enter", "A:down", "B:enter", "B:down", "B:up", "B:click", "B:exit", "A:up",
                         "A:click", "A:exit"}));
}

TEST_F(PointerEventTest, ScrollWheelGoesToTheNearestScrollHandlerUnderTheMouse) {
    GameObject* list = Panel("List", root(), {0, 0, 400, 400});
    auto* trigger = list->AddComponent<EventTrigger>();
    Vector2 got;
    // Writes to a local through a reference, which is fine because the event is delivered before
    // the test returns.
    trigger->AddEntry(EventTriggerType::Scroll,
                      [&](BaseEventData& e) { got = static_cast<PointerEventData&>(e).scrollDelta; });
    // Lies under the mouse in front of the list but handles nothing, so the scroll has to climb to
    // its parent.
    Panel("Row", list->transform(), {0, 0, 400, 100});
    // Scrolling carries no position of its own, so the mouse must be placed first.
    engine_->input().MouseMove({50, 50});
    engine_->input().Scroll({0, -2});
    Frames(1);
    EXPECT_EQ(got, (Vector2{0, -2}));
}

TEST_F(PointerEventTest, PointerDataCarriesPositionDeltaAndTheObjectUnderThePointer) {
    GameObject* cell = Panel("Cell", root(), {100, 100, 200, 200});
    GameObject* icon = Panel("Icon", cell->transform(), {0, 0, 50, 50});
    auto* trigger = cell->AddComponent<EventTrigger>();
    // Holds copies, so each entry keeps the values as they were when its event arrived.
    std::vector<PointerEventData> seen;
    trigger->AddEntry(EventTriggerType::Drag,
                      [&](BaseEventData& e) { seen.push_back(static_cast<PointerEventData&>(e)); });
    Down({110, 110});
    Move({130, 120});
    // Must be fatal since seen[0] is read next. One move past the threshold gives exactly one drag
    // event, and its delta covers the whole way from the press.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].position, (Vector2{130, 120}));
    EXPECT_EQ(seen[0].delta, (Vector2{20, 10}));
    EXPECT_EQ(seen[0].pressPosition, (Vector2{110, 110}));
    // Both points lie within the icon, which covers 100 to 150. The data tell apart the object
    // that is hit and the one that handles the drag.
    EXPECT_EQ(seen[0].pointerCurrentRaycast, icon);
    EXPECT_EQ(seen[0].pointerDrag, cell);
    Up({130, 120});
}

// The panel has no handler at all: being hit by the raycast is enough to count as being over an
// object.
TEST_F(PointerEventTest, IsPointerOverGameObjectFollowsTheRaycastOfTheFrame) {
    Panel("Button", root(), {0, 0, 100, 100});
    Down({50, 50});
    EXPECT_TRUE(events().IsPointerOverGameObject(0));
    EXPECT_TRUE(events().IsPointerOverGameObject());
    Up({50, 50});
    // After the lift a frame passes, and the finger must no longer count as being over the button
    // where it last was.
    Frames(1);
    EXPECT_FALSE(events().IsPointerOverGameObject(0));
    Down({300, 300});  // empty screen: the battlefield gets this touch
    EXPECT_FALSE(events().IsPointerOverGameObject(0));
    Up({300, 300});
}

TEST_F(PointerEventTest, ExecuteHierarchyFindsTheNearestHandler) {
    // Boxes are enough here, because the events are sent to an object directly and no raycast is
    // involved.
    GameObject* outer = Box("Outer", root(), {0, 0, 10, 10});
    outer->AddComponent<ButtonLike>(&log_);
    // A level without a handler, so the search has to go on past the first parent.
    GameObject* mid = Box("Mid", outer->transform(), {0, 0, 10, 10});
    GameObject* leaf = Box("Leaf", mid->transform(), {0, 0, 10, 10});
    // Left at its defaults; the handler called here reads just the click count.
    PointerEventData d;
    EXPECT_EQ(
        ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(leaf, d, &IPointerClickHandler::OnPointerClick),
        outer);
    EXPECT_EQ(log_, (Log{"Outer:click"}));
    // A disabled handler does not count, and with no other one further up the search ends in null.
    outer->GetComponent<ButtonLike>()->set_enabled(false);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf), nullptr);
}

}  // namespace
