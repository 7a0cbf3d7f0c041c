// The pointer handler under real touches: which callbacks each gesture reaches and in what order, the
// long press (once, after 0.6 s of unscaled time, not for taps or slides, also at time scale 0), and
// the timer's life: restarts, the global-tick listener, a hidden element, a destroyed handler.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "tests/support/CaseNames.h"
#include "tests/support/ui/UiFrameworkFixture.h"
#include "ui/input/PointerHandler.h"

namespace {

using quor::test::UiFrameworkTest;

using Journal = std::vector<std::string>;

constexpr float kLongPressTime = 0.6f;
// The screen is 540 × 1200 pixels, half a unit of the 1080-wide canvas per pixel; the element is a
// 300-unit square in the middle.
constexpr engine::Vector2 kOn{270, 600};
// Each is 20 pixels sideways from kOn, so moving from one to the other starts a drag while the
// finger stays on the element. kOff is 400 pixels away vertically, so reaching it leaves the
// element.
constexpr engine::Vector2 kOnRight{290, 600};  // still on it, past the drag threshold
constexpr engine::Vector2 kOnLeft{250, 600};
constexpr engine::Vector2 kOff{270, 1000};

// Takes a frame as 1/60 s. Adding 0.5 before the cast rounds to the nearest frame, so a float
// product just under a whole number does not lose one: 0.55 s gives 33 frames and the 0.6 s long
// press takes 36.
int FramesOf(float seconds) {
    return static_cast<int>(seconds * 60 + 0.5f);
}

// Shared setup for every test here: one element with an event trigger, a handler on it, and a
// journal that records callbacks in the order they run. Tests drive it with Down, Move, Up and
// Frames from the base fixture.
class PointerHandlerTest : public UiFrameworkTest {
  protected:
    void SetUp() override {
        MakeEngine(540, 1200);
        seams.data.tutorialComplete = true;
        {
            engine::LogCapture quiet;  // the bare game root misses the scene's canvases
            gameRoot_ = engine::GameObject::Create("GameManager");
            gameRoot_->AddComponent<quor::test::TestGameRoot>(&services);
        }
        element_ = engine::GameObject::CreateUI("Element", mid_->transform());
        element_->rectTransform()->set_sizeDelta({300, 300});
        element_->AddComponent<engine::ui::Image>();
        trigger_ = element_->AddComponent<engine::ui::EventTrigger>();
        // Counted after the game root exists and before any timer runs, so tests can compare
        // against it and see just the listener the handler adds or removes.
        baseListeners_ = GlobalTickListeners();
        handler_ = MakeHandler();
    }
    // The handler refers to the trigger, so it goes before the base fixture tears down. The time
    // scale is global and some tests set it to 0, which would otherwise carry over into later
    // tests.
    void TearDown() override {
        handler_.reset();
        engine::Time::set_timeScale(1);
        UiFrameworkTest::TearDown();
    }

    // A handler on the element whose every callback writes its name into the journal.
    std::unique_ptr<Quor::PointerHandler> MakeHandler() {
        auto h = std::make_unique<Quor::PointerHandler>(*trigger_, kLongPressTime);
        // Enter and exit are given plain event data with no pointer id to check, hence two
        // factories. Both lambdas keep the bare name pointer, so pass string literals.
        auto base = [this](const char* name) {
            return [this, name](engine::ui::BaseEventData&) { journal_.push_back(name); };
        };
        auto pointer = [this](const char* name) {
            return [this, name](engine::ui::PointerEventData& e) {
                EXPECT_EQ(e.pointerId, 0) << name;
                journal_.push_back(name);
            };
        };
        h->_onPointerEnter = base("enter");
        h->_onPointerExit = base("exit");
        h->_onPointerDown = pointer("down");
        h->_onPointerUp = pointer("up");
        h->_onPointerClick = pointer("click");
        h->_onBeginDrag = pointer("beginDrag");
        h->_onDrag = pointer("drag");
        h->_onEndDrag = pointer("endDrag");
        h->_onLongPress = [this] { journal_.push_back("longPress"); };
        return h;
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const std::string& entry : journal_) n += entry == name ? 1 : 0;
        return n;
    }
    static int GlobalTickListeners() {
        return Quor::GameManager::EventHandler()._onTick_update_global.NonPersistentActionCount();
    }
    // Keeps the finger where it is for `seconds` (the press frame itself counts as the first).
    void Hold(float seconds, int framesAlreadyHeld = 1) { Frames(FramesOf(seconds) - framesAlreadyHeld); }

    engine::GameObject* gameRoot_ = nullptr;
    engine::GameObject* element_ = nullptr;
    engine::ui::EventTrigger* trigger_ = nullptr;
    // Held by pointer so a test can destroy the handler in the middle of a gesture while the
    // trigger lives on.
    std::unique_ptr<Quor::PointerHandler> handler_;
    Journal journal_;
    int baseListeners_ = 0;
};

// ---- Routing ----

enum class Op { Down, Move, Up };
struct Step {
    Op op;
    engine::Vector2 at;
};
// One row of the routing table: touches to replay, and the whole journal they must produce, order
// included.
struct Gesture {
    const char* name;
    std::vector<Step> steps;
    Journal expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes.
void PrintTo(const Gesture& g, std::ostream* os) {
    *os << g.name;
}

class PointerRoutingTest : public PointerHandlerTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(PointerRoutingTest, EachGestureReachesTheCallbacksInEventOrder) {
    for (const Step& step : GetParam().steps) {
        if (step.op == Op::Down) Down(step.at);
        if (step.op == Op::Move) Move(step.at);
        if (step.op == Op::Up) Up(step.at);
    }
    EXPECT_EQ(journal_, GetParam().expected);
    // The check holds for the drags too: beginDrag, drag and endDrag leave the timer alone, so it
    // is the exit that stops it.
    EXPECT_FALSE(handler_->TimerActive()) << "every gesture ends with a click or an exit";
    EXPECT_EQ(GlobalTickListeners(), baseListeners_);
}

// A drag takes the place of the click, even when the finger lifts on the element. In SlideOff the
// exit comes before beginDrag and is not repeated at the lift, yet the pressed element still gets
// drag, up and endDrag.
INSTANTIATE_TEST_SUITE_P(
    Gestures, PointerRoutingTest,
    ::testing::Values(
        Gesture{"Tap", {{Op::Down, kOn}, {Op::Up, kOn}}, {"enter", "down", "up", "click", "exit"}},
        Gesture{"DragOnTheElement",
                {{Op::Down, kOn}, {Op::Move, kOnRight}, {Op::Move, kOnLeft}, {Op::Up, kOnLeft}},
                {"enter", "down", "beginDrag", "drag", "drag", "up", "endDrag", "exit"}},
        Gesture{"SlideOff",
                {{Op::Down, kOn}, {Op::Move, kOff}, {Op::Up, kOff}},
                {"enter", "down", "exit", "beginDrag", "drag", "up", "endDrag"}},
        Gesture{"PressBesideTheElement", {{Op::Down, kOff}, {Op::Up, kOff}}, {}}),
    quor::test::ByName());

// What each event does to a running timer, whatever order a pointer device sends them in.
TEST_F(PointerHandlerTest, EnterStartsTheTimerExitAndClickCancelItOthersLeaveIt) {
    using Send = void (engine::ui::EventTrigger::*)(engine::ui::PointerEventData&);
    // Pointer to a trigger method, so each row can call its event directly, without a touch and in
    // an order real input might not give.
    struct Row {
        const char* event;
        Send send;
        bool runsAfter;
    };
    const Row rows[] = {
        {"exit", &engine::ui::EventTrigger::OnPointerExit, false},
        {"down", &engine::ui::EventTrigger::OnPointerDown, true},
        {"up", &engine::ui::EventTrigger::OnPointerUp, true},
        {"click", &engine::ui::EventTrigger::OnPointerClick, false},
        {"beginDrag", &engine::ui::EventTrigger::OnBeginDrag, true},
        {"drag", &engine::ui::EventTrigger::OnDrag, true},
        {"endDrag", &engine::ui::EventTrigger::OnEndDrag, true},
    };
    engine::ui::PointerEventData data;
    for (const Row& row : rows) {
        journal_.clear();
        trigger_->OnPointerEnter(data);
        ASSERT_TRUE(handler_->TimerActive());
        (trigger_->*row.send)(data);
        EXPECT_EQ(handler_->TimerActive(), row.runsAfter) << row.event;
        EXPECT_EQ(journal_, (Journal{"enter", row.event}));
        // Rows such as "down" leave the timer running. Stopping it here makes the next row's enter
        // start from an idle timer.
        handler_->Unregister_LongPress();
    }
}

// The fixture's handler listens on the same trigger, so it is dropped before the press to keep its
// callbacks out of the journal. Holding for a second also takes the timer past 0.6 s, which
// reaches the empty long-press callback; the drag begun by the move does not stop it.
TEST_F(PointerHandlerTest, EmptyCallbacksAreSkipped) {
    Quor::PointerHandler bare(*trigger_, kLongPressTime);
    handler_.reset();
    Down(kOn);
    Move(kOnRight);
    Hold(1);
    Up(kOnRight);
    EXPECT_TRUE(journal_.empty());
    EXPECT_FALSE(bare.TimerActive());
}

// ---- Long press ----

enum class End { LiftOnElement, SlideOffThenLift };
struct Press {
    const char* name;
    float timeScale;
    float heldSeconds;  // from touch-down to the end of the press
    End end;
    // Independent of click: a long press does not suppress the click at the lift, so a row can
    // expect both.
    int longPresses;
    bool click;
};
void PrintTo(const Press& p, std::ostream* os) {
    *os << p.name;
}

class LongPressTest : public PointerHandlerTest, public ::testing::WithParamInterface<Press> {};

TEST_P(LongPressTest, FiresOnceForATouchThatStaysAndNeverForTapsOrSlides) {
    const Press& p = GetParam();
    engine::Time::set_timeScale(p.timeScale);
    Down(kOn);
    // The press frame is already counted, so 0.3 s means 18 frames in total, 17 of them run here.
    Hold(p.heldSeconds);
    if (p.end == End::LiftOnElement) {
        Up(kOn);
    } else {
        Move(kOff);
        // Long enough to expose a timer that survived the exit: 0.3 s before the slide plus this
        // second would be well past 0.6 s.
        Hold(1, 0);
        Up(kOff);
    }
    Hold(2, 0);  // long after the end, nothing more happens
    EXPECT_EQ(Count("longPress"), p.longPresses);
    EXPECT_EQ(Count("click"), p.click ? 1 : 0);
    EXPECT_FALSE(handler_->TimerActive());
    EXPECT_EQ(GlobalTickListeners(), baseListeners_);
}

// The rows at time scale 0 expect the same results as their partners at scale 1. In the last row
// the press fires during the hold, and sliding off afterwards neither fires it again nor gives a
// click.
INSTANTIATE_TEST_SUITE_P(
    Presses, LongPressTest,
    ::testing::Values(Press{"HeldTwoSecondsThenLifted", 1, 2, End::LiftOnElement, 1, true},
                      Press{"HeldTwoSecondsAtTimeScaleZero", 0, 2, End::LiftOnElement, 1, true},
                      Press{"TapOfAThirdOfASecond", 1, 0.3f, End::LiftOnElement, 0, true},
                      Press{"TapAtTimeScaleZero", 0, 0.3f, End::LiftOnElement, 0, true},
                      Press{"SlidOffAfterAThirdOfASecond", 1, 0.3f, End::SlideOffThenLift, 0, false},
                      Press{"SlidOffAfterTheLongPress", 1, 1, End::SlideOffThenLift, 1, false}),
    quor::test::ByName());

TEST_F(PointerHandlerTest, LongPressComesAfterSixTenthsOfASecondOfUnscaledTimeThenTheClick) {
    engine::Time::set_timeScale(0);
    Down(kOn);
    // 33 frames, three short of the 36 needed. The 6 frames added below make 39, three past it.
    Hold(0.55f);
    EXPECT_EQ(Count("longPress"), 0);
    EXPECT_TRUE(handler_->TimerActive());
    EXPECT_EQ(GlobalTickListeners(), baseListeners_ + 1);
    Frames(FramesOf(0.1f));  // 0.65 s held
    EXPECT_EQ(Count("longPress"), 1);
    EXPECT_FALSE(handler_->TimerActive());
    EXPECT_GE(handler_->Timer(), kLongPressTime);
    // The timer keeps the value it had when it fired. Had it run on to the end of the hold it
    // would read about 0.65, above this limit of roughly 0.617. The 1e-4 allows for float error
    // summed over the frames.
    EXPECT_LT(handler_->Timer(), kLongPressTime + 1.f / 60 + 1e-4f)
        << "fired on the first tick that reached it";
    EXPECT_EQ(GlobalTickListeners(), baseListeners_) << "the tick listener goes when it fires";
    Up(kOn);
    EXPECT_EQ(journal_, (Journal{"enter", "down", "longPress", "up", "click", "exit"}));
}

TEST_F(PointerHandlerTest, EachNewEnterStartsTheTimerFromZero) {
    // A second press after a long press fires again.
    Down(kOn);
    Hold(1);
    Up(kOn);
    Down(kOn);
    Hold(1);
    Up(kOn);
    EXPECT_EQ(Count("longPress"), 2);

    // Sliding off and back on restarts the count at the return.
    journal_.clear();
    Down(kOn);
    // 24 frames. Without a restart at the return, these and the next 0.45 s would add up to 0.85 s
    // and fire too early.
    Hold(0.4f);
    Move(kOff);
    Move(kOnRight);  // enters again
    Hold(0.45f);     // 0.85 s since touch-down, 0.45 s since the return
    EXPECT_EQ(Count("longPress"), 0);
    Hold(0.25f, 0);  // 0.7 s since the return
    EXPECT_EQ(Count("longPress"), 1);
    Up(kOnRight);
}

TEST_F(PointerHandlerTest, RegisterAndUnregisterAreIdempotent) {
    // Called directly, with no touch, so only the timer is under test. The second call must not
    // add a second listener.
    handler_->Register_LongPress();
    handler_->Register_LongPress();
    EXPECT_EQ(GlobalTickListeners(), baseListeners_ + 1);
    Frames(FramesOf(0.3f));
    handler_->Register_LongPress();  // does not restart a running timer
    // No frame runs between the repeated call and this check, so a restarted timer would read
    // about zero instead of 0.3.
    EXPECT_GT(handler_->Timer(), 0.25f);
    handler_->Unregister_LongPress();
    handler_->Unregister_LongPress();
    EXPECT_EQ(GlobalTickListeners(), baseListeners_);
    Frames(FramesOf(1));
    EXPECT_EQ(Count("longPress"), 0);
}

TEST_F(PointerHandlerTest, WithoutAGameRootTheTimerDoesNotStart) {
    engine::GameObject::DestroyImmediate(gameRoot_);
    // Confirms the precondition: the instance is gone at once, before the press. Callbacks still
    // arrive without it; only the long press is lost.
    ASSERT_EQ(Quor::GameManager::Instance(), nullptr);
    Down(kOn);
    Hold(1);
    Up(kOn);
    EXPECT_EQ(journal_, (Journal{"enter", "down", "up", "click", "exit"}));
    EXPECT_FALSE(handler_->TimerActive());
}

TEST_F(PointerHandlerTest, ElementHiddenUnderTheFingerFiresNoLongPress) {
    Down(kOn);
    Hold(0.3f);
    // Hidden halfway to the long press. The second that follows brings the total to 1.3 s, so a
    // timer still running would have fired.
    element_->SetActive(false);
    Hold(1, 0);
    EXPECT_EQ(Count("longPress"), 0);
    EXPECT_FALSE(handler_->TimerActive());
    EXPECT_EQ(GlobalTickListeners(), baseListeners_);
    Up(kOn);

    // Shown again, it works as before.
    element_->SetActive(true);
    // Drops the entries of the first, interrupted press so that the journal below covers just the
    // new one.
    journal_.clear();
    Down(kOn);
    Hold(1);
    Up(kOn);
    EXPECT_EQ(journal_, (Journal{"enter", "down", "longPress", "up", "click", "exit"}));
}

TEST_F(PointerHandlerTest, DestroyedHandlerStopsItsTimerAndItsEntriesDoNothing) {
    Down(kOn);
    Hold(0.3f);
    // Makes sure the timer is running when the handler goes; otherwise the listener check after
    // the reset would prove nothing.
    ASSERT_EQ(GlobalTickListeners(), baseListeners_ + 1);
    handler_.reset();
    EXPECT_EQ(GlobalTickListeners(), baseListeners_);
    Hold(1, 0);
    Up(kOn);
    Down(kOn);
    Up(kOn);
    // The end of the touch in progress and the whole second tap still reach the trigger, but add
    // nothing.
    EXPECT_EQ(journal_, (Journal{"enter", "down"}));
    EXPECT_EQ(GlobalTickListeners(), baseListeners_);
}

TEST_F(PointerHandlerTest, LongPressMayDestroyItsOwnHandler) {
    // The reset destroys the handler that owns this callback, so it comes last and nothing
    // captured may be used after it. The handler in turn must not touch its own members once the
    // callback returns.
    handler_->_onLongPress = [this] {
        journal_.push_back("longPress");
        handler_.reset();
    };
    Down(kOn);
    Hold(1);
    Up(kOn);
    // The lift comes after the handler is gone, so up, click and exit are not recorded.
    EXPECT_EQ(journal_, (Journal{"enter", "down", "longPress"}));
    EXPECT_EQ(GlobalTickListeners(), baseListeners_);
}

}  // namespace
