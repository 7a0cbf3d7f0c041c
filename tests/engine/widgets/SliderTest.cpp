// Sliders: notifying against silent setters, clamping and whole numbers, range changes, a listener
// that sets the value again, the fill and handle rects, and values taken from the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/widgets/Slider.h"
#include "tests/engine/widgets/WidgetFixture.h"
#include "tests/support/CaseNames.h"

namespace widgettest {
namespace {

// Exercises one slider, built fresh for each test inside the fixture's canvas, through its setters
// and through simulated pointer input. The set-up builds the fill and handle objects first, hands
// their rects to the slider, and hooks up a recorder, so a test can compare both the final value
// and the exact list of notifications. The two parameterised fixtures derive from this one and run
// the same slider over tables of ranges and directions. Pointer tests rely on the track running
// from x = 100 to x = 400.
class SliderTest : public WidgetTest {
  protected:
    // A 300 x 40 slider at (100, 100): track image, fill area with fill, handle area with a 20-wide handle.
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* go = Panel("Slider", root(), {100, 100, 300, 40});
        GameObject* fillArea = Box("Fill Area", go->transform(), {});
        fillArea->transform()->StretchToParent();
        fill_ = Panel("Fill", fillArea->transform(), {});
        // With no extra size the fill covers exactly the span between its anchors, so moving the
        // anchors is enough to resize it.
        fill_->transform()->set_sizeDelta({0, 0});
        GameObject* handleArea = Box("Handle Slide Area", go->transform(), {});
        handleArea->transform()->StretchToParent();
        handle_ = Panel("Handle", handleArea->transform(), {});
        // A centred pivot puts the middle of the handle on its anchor: at 0.75 that is 100 + 0.75
        // * 300 = 325. The drag test counts on this position.
        handle_->transform()->set_pivot({0.5f, 0.5f});
        handle_->transform()->set_sizeDelta({20, 0});
        slider_ = go->AddComponent<Slider>();
        slider_->set_fillRect(fill_->transform());
        slider_->set_handleRect(handle_->transform());
        // The listener keeps a pointer to heard_, so the recorder has to stay in place for as long
        // as the slider can notify.
        slider_->onValueChanged().AddListener(heard_());
        Frames(1);
    }
    Slider* slider_ = nullptr;
    GameObject* fill_ = nullptr;
    GameObject* handle_ = nullptr;
    Recorder<float> heard_;
};

TEST_F(SliderTest, TheSetterNotifiesChangesOnlyAndTheSilentSetterNever) {
    slider_->set_value(0.5f);
    // Setting the value it already has must add nothing to the record.
    slider_->set_value(0.5f);
    slider_->SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(slider_->value(), 0.25f);
    slider_->set_value(7);  // kept inside the range
    // NaN compares false with everything, so ordinary range comparisons do not catch it. The value
    // has to stay at 1 and no listener may hear of it.
    slider_->set_value(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(heard_.values, (std::vector<float>{0.5f, 1.f}));
    EXPECT_FLOAT_EQ(slider_->value(), 1.f);
}

struct RoundCase {
    float min, max, input, expected;
};
// The expected value is not part of the name, so two rows with the same range and input would
// clash; gtest wants each name in a suite to be unique.
std::string RoundName(const RoundCase& c) {
    using quor::test::NumberName;
    return "From" + NumberName(c.min) + "To" + NumberName(c.max) + "Set" + NumberName(c.input);
}
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of RoundCase.
void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.input << " in [" << c.min << ", " << c.max << "]";
}

class SliderWholeNumbersTest : public SliderTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(SliderWholeNumbersTest, ValuesAreClampedAndRoundedHalfToEven) {
    const RoundCase& c = GetParam();
    // The limits are set one at a time, so the range can be backwards for a moment even in
    // ordinary use; in the rows with min 10 and max 0 it stays that way.
    slider_->set_minValue(c.min);
    slider_->set_maxValue(c.max);
    slider_->set_wholeNumbers(true);
    // Ties go to the even neighbour: 2.5 gives 2 while 3.5 gives 4. Input outside the range ends
    // on the nearer limit, as 12 does on 10.
    slider_->set_value(c.input);
    EXPECT_FLOAT_EQ(slider_->value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderWholeNumbersTest,
                         ::testing::Values(RoundCase{0, 10, 2.4f, 2}, RoundCase{0, 10, 2.5f, 2},
                                           RoundCase{0, 10, 3.5f, 4}, RoundCase{0, 10, 9.6f, 10},
                                           RoundCase{0, 10, 12, 10}, RoundCase{-5, 5, -7, -5},
                                           // a range given backwards still bounds the value
                                           RoundCase{10, 0, 12, 10}, RoundCase{10, 0, -3, 0}),
                         quor::test::NameBy(RoundName));

TEST_F(SliderTest, ChangingTheRangeRefitsTheValueWithNotification) {
    slider_->set_maxValue(100);
    slider_->set_value(80);
    // Drops what was heard while setting up, so that only the range changes below are counted.
    heard_.values.clear();
    // 80 no longer fits under 50, so the value moves to 50 and listeners are told.
    slider_->set_maxValue(50);
    EXPECT_FLOAT_EQ(slider_->value(), 50);
    slider_->set_maxValue(100);  // the value fits: nothing to tell
    slider_->set_minValue(70);   // min above the value: the value follows
    EXPECT_FLOAT_EQ(slider_->value(), 70);
    EXPECT_EQ(heard_.values, (std::vector<float>{50, 70}));
}

TEST_F(SliderTest, AListenerThatPushesTheValueBackSupersedesTheNotificationInProgress) {
    // Two sliders that must not cross, as a range picker does: the low one is pushed back to the high.
    slider_->onValueChanged().RemoveAllListeners();
    slider_->set_maxValue(100);
    float high = 60;
    std::vector<float> accepted, later;
    // Setting 80 calls this with 80, which sets 60 from inside the notification. The nested round
    // accepts 60, since 60 > 60 is false, and passes it to the second listener. The outer round
    // must then stop instead of delivering 80.
    slider_->onValueChanged().AddListener([&](float x) {
        if (x > high)
            slider_->set_value(high);
        else
            accepted.push_back(x);
    });
    // Added after the guard on purpose: listeners run in order, so one placed before it would hear
    // 80 first.
    slider_->onValueChanged().AddListener([&](float x) { later.push_back(x); });
    slider_->set_value(80);
    EXPECT_FLOAT_EQ(slider_->value(), 60);
    EXPECT_EQ(accepted, (std::vector<float>{60}));
    EXPECT_EQ(later, (std::vector<float>{60}));  // never the stale 80
    // An accepted value still reaches both listeners after a round was cut short.
    slider_->set_value(30);
    EXPECT_EQ(accepted, (std::vector<float>{60, 30}));
    EXPECT_EQ(later, (std::vector<float>{60, 30}));
}

struct VisualCase {
    Slider::Direction direction;
    Vector2 fillMin, fillMax, handleMin, handleMax;
};
std::string VisualName(const VisualCase& c) {
    return quor::test::NameIn(kSliderDirectionNames, c.direction);
}
void PrintTo(const VisualCase& c, std::ostream* os) {
    *os << VisualName(c);
}

class SliderVisualTest : public SliderTest, public ::testing::WithParamInterface<VisualCase> {};

TEST_P(SliderVisualTest, FillAndHandleAnchorsFollowTheValue) {
    const VisualCase& c = GetParam();
    slider_->set_direction(c.direction);
    slider_->set_maxValue(100);
    // 25 of 0 to 100 is a quarter of the way. The reversed directions measure from the far end, so
    // their edge lies at 1 - 0.25 = 0.75. Both fractions are exact in float, which lets the
    // anchors be compared for equality.
    slider_->set_value(25);
    EXPECT_EQ(fill_->transform()->anchorMin(), c.fillMin);
    EXPECT_EQ(fill_->transform()->anchorMax(), c.fillMax);
    // Along the sliding axis both handle anchors coincide, so its length there comes from its own
    // size; across it they span the whole area.
    EXPECT_EQ(handle_->transform()->anchorMin(), c.handleMin);
    EXPECT_EQ(handle_->transform()->anchorMax(), c.handleMax);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, SliderVisualTest,
    ::testing::Values(VisualCase{Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
                      VisualCase{Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}},
                      VisualCase{Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
                      VisualCase{Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}}),
    quor::test::NameBy(VisualName));

TEST_F(SliderTest, AFilledFillImageTakesTheValueAsItsFillAmount) {
    UiImage* img = fill_->GetComponent<UiImage>();
    // The image becomes Filled only after the slider was given its rect, so the slider has to act
    // on the type in force when the value changes.
    img->set_type(UiImage::Type::Filled);
    img->set_fillMethod(UiImage::FillMethod::Horizontal);
    slider_->set_value(0.4f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.4f);
}

TEST_F(SliderTest, PressingTheTrackJumpsThereAndDraggingTheHandleFollowsTheFinger) {
    // (325 - 100) / 300 = 0.75. The handle still sits at the left end, so this press lands on the
    // track and not on the handle.
    Down({325, 120});  // three quarters along the track
    EXPECT_NEAR(slider_->value(), 0.75f, 1e-4f);
    Up({325, 120});
    // Grab the handle 5 px right of its centre: the value follows the finger without a jump.
    Drag({330, 120}, {180, 120});
    // The 5 px grab offset is kept, so the handle's centre ends at 175 and the value is 75 / 300 =
    // 0.25. Without the offset it would be 80 / 300, about 0.267.
    EXPECT_NEAR(slider_->value(), 0.25f, 1e-4f);
    EXPECT_NEAR(handle_->transform()->anchorMin().x, 0.25f, 1e-4f);

    slider_->set_interactable(false);
    // On an interactable slider this press would give about 0.97.
    Tap({390, 120});
    EXPECT_NEAR(slider_->value(), 0.25f, 1e-4f);
}

}  // namespace
}  // namespace widgettest
