// Buttons and their base: taps, interactability (own flag and canvas groups), state transitions,
// and the listener list every widget event uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/UIEvent.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/widgets/WidgetFixture.h"
#include "tests/support/CaseNames.h"

namespace widgettest {
namespace {

// ---- UIEvent ----

TEST(UIEventTest, ListenersRunInOrderAndRemovalByTokenLeavesTheOthers) {
    UIEvent<int> evt;
    std::vector<std::string> log;
    evt.AddListener([&](int v) { log.push_back("a" + std::to_string(v)); });
    auto b = evt.AddListener([&](int v) { log.push_back("b" + std::to_string(v)); });
    evt.AddListener([&](int v) { log.push_back("c" + std::to_string(v)); });
    evt.Invoke(1);
    EXPECT_TRUE(evt.RemoveListener(b));
    EXPECT_FALSE(evt.RemoveListener(b));
    evt.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));
    EXPECT_EQ(evt.listenerCount(), 2);
}

TEST(UIEventTest, ChangesMadeByARunningListenerTakeEffectSafely) {
    UIEvent<> evt;
    std::vector<std::string> log;
    UIEvent<>::ListenerId later = 0;
    evt.AddListener([&] {
        log.push_back("first");
        // Added now: runs from the next invoke on. Removing a listener whose turn has not come skips it.
        evt.AddListener([&] { log.push_back("added"); });
        evt.RemoveListener(later);
    });
    later = evt.AddListener([&] { log.push_back("removed"); });
    evt.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    evt.RemoveAllListeners();
    evt.AddListener([&] {
        log.push_back("clears");
        evt.RemoveAllListeners();  // destroys nothing that is still running
    });
    evt.AddListener([&] { log.push_back("never"); });
    evt.Invoke();
    evt.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"clears"}));
}

// ---- Button ----

class ButtonTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        go_ = Panel("Button", root(), {100, 100, 200, 80});
        image_ = go_->GetComponent<UiImage>();
        button_ = go_->AddComponent<Button>();
        button_->set_targetGraphic(image_);
        button_->onClick().AddListener([this] { ++clicks_; });
        Frames(1);
    }
    GameObject* go_ = nullptr;
    UiImage* image_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ButtonTest, ATapOnAChildGraphicClicksOnceAndADragDoesNot) {
    Panel("Icon", go_->transform(), {10, 10, 40, 40});
    Tap({120, 120});
    EXPECT_EQ(clicks_, 1);
    // Sliding off before lifting is no tap.
    Drag({150, 140}, {450, 900});
    EXPECT_EQ(clicks_, 1);
}

struct InteractCase {
    const char* name;
    bool buttonInteractable;
    bool groupInteractable;
    bool ignoreParentGroups;  // on a second group between the outer group and the button
    int expectedClicks;
};
void PrintTo(const InteractCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonInteractableTest : public ButtonTest, public ::testing::WithParamInterface<InteractCase> {};

TEST_P(ButtonInteractableTest, ClicksOnlyWhenItAndEveryGroupAboveAllowIt) {
    const InteractCase& c = GetParam();
    // Put the button under a panel with a canvas group.
    GameObject* panel = Box("Panel", root(), {0, 0, 540, 1200});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->set_interactable(c.groupInteractable);
    GameObject* inner = Box("Inner", panel->transform(), {0, 0, 540, 1200});
    if (c.ignoreParentGroups) inner->AddComponent<CanvasGroup>()->set_ignoreParentGroups(true);
    go_->transform()->SetParent(inner->transform(), true);
    button_->set_interactable(c.buttonInteractable);
    Frames(1);
    Tap({150, 140});
    EXPECT_EQ(clicks_, c.expectedClicks);
    EXPECT_EQ(button_->IsInteractable(), c.expectedClicks == 1);
    button_->Press();  // the code path obeys the same rule
    EXPECT_EQ(clicks_, c.expectedClicks * 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonInteractableTest,
                         ::testing::Values(InteractCase{"AllOn", true, true, false, 1},
                                           InteractCase{"ButtonOff", false, true, false, 0},
                                           InteractCase{"GroupOff", true, false, false, 0},
                                           InteractCase{"GroupOffButIgnored", true, false, true, 1}),
                         quor::test::ByName());

TEST_F(ButtonTest, ColourTintFollowsPressAndDisabledAndKeepsTheGraphicsOwnColour) {
    image_->set_color({1, 0, 0, 1});  // the authored colour is the base of every tint
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {1, 1, 1, 0.5f};
    button_->set_colors(colors);
    Down({150, 140});
    EXPECT_EQ(image_->color(), (Color{0.5f, 0, 0, 1}));
    Up({150, 140});
    EXPECT_EQ(image_->color(), (Color{1, 0, 0, 1}));

    // A group turning interaction off is noticed without any pointer event.
    auto* group = go_->AddComponent<CanvasGroup>();
    group->set_interactable(false);
    Frames(1);
    EXPECT_EQ(button_->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(image_->color(), (Color{1, 0, 0, 0.5f}));

    // Code that recolours the graphic sets a new base.
    image_->set_color({0, 0, 1, 1});
    group->set_interactable(true);
    Frames(1);
    EXPECT_EQ(image_->color(), (Color{0, 0, 1, 1}));
}

TEST_F(ButtonTest, SpriteSwapShowsThePressedSpriteOnlyWhileHeld) {
    auto normal = MakeSprite("normal");
    auto pressed = MakeSprite("pressed");
    image_->set_sprite(normal);
    button_->set_transition(Transition::SpriteSwap);
    SpriteState s;
    s.pressedSprite = pressed;
    button_->set_spriteState(s);
    Down({150, 140});
    EXPECT_EQ(image_->sprite(), pressed);
    Up({150, 140});
    EXPECT_EQ(image_->sprite(), normal);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, AButtonAddedAtRunTimeWithoutTransitionLeavesItsGraphicAlone) {
    GameObject* full = Panel("FullScreen", root(), {0, 0, 540, 1200}, Color::clear());
    full->transform()->SetAsFirstSibling();
    auto* b = full->AddComponent<Button>();
    b->set_interactable(true);
    b->set_transition(Transition::None);
    b->set_navigation({NavigationMode::None});
    b->set_targetGraphic(full->GetComponent<UiImage>());
    int outside = 0;
    b->onClick().AddListener([&] { ++outside; });
    Frames(1);
    Down({500, 1000});
    EXPECT_EQ(full->GetComponent<UiImage>()->color(), Color::clear());
    Up({500, 1000});
    EXPECT_EQ(outside, 1);
    // A tap on the window in front reaches the window's own button, not the one behind.
    Tap({150, 140});
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(clicks_, 1);
}

}  // namespace
}  // namespace widgettest
