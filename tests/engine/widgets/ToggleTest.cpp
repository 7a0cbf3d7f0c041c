// Toggles and toggle groups: notifying against silent setters, group exclusivity and the order in
// which listeners hear about it, refused switch-off, taps, and the check-mark graphic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "tests/engine/widgets/WidgetFixture.h"

namespace widgettest {
namespace {

// Checks single toggles and toggles joined in a group, through setters, taps and listeners that
// answer back. The toggles made here write their name and new state to one shared log, so a test
// can check the order of notifications across several toggles as well as their number. Group tests
// let a frame pass after building, so that the group has settled its starting state, and then
// clear the log before the step they examine.
class ToggleTest : public WidgetTest {
  protected:
    Toggle* MakeToggle(const std::string& name, Rect r, bool on, ToggleGroup* group = nullptr) {
        GameObject* go = Panel(name, root(), r);
        GameObject* check = Panel(name + "_Check", go->transform(), {5, 5, 20, 20});
        auto* t = go->AddComponent<Toggle>();
        // The starting state is set silently and the logging listener is attached last, so
        // building a toggle does not itself write to the log.
        t->SetIsOnWithoutNotify(on);
        t->set_graphic(check->GetComponent<UiImage>());
        t->set_group(group);
        // The name is captured by value because the parameter it comes from ends with this call,
        // while the listener lives on.
        t->onValueChanged().AddListener(
            [this, name](bool v) { log_.push_back(name + (v ? ":on" : ":off")); });
        return t;
    }
    ToggleGroup* MakeGroup(bool allowSwitchOff) {
        // The group sits on an object of its own beside the toggles: membership comes from
        // set_group, not from being a child.
        auto* g = Box("Group", root(), {0, 0, 10, 10})->AddComponent<ToggleGroup>();
        g->set_allowSwitchOff(allowSwitchOff);
        return g;
    }
    std::vector<std::string> log_;
};

TEST_F(ToggleTest, TheSetterNotifiesOnlyOnChangeAndTheSilentSetterNever) {
    Toggle* t = MakeToggle("T", {0, 0, 50, 50}, false);
    t->set_isOn(false);
    t->set_isOn(true);
    t->set_isOn(true);
    t->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(t->isOn());
    // This counts as a change only because the silent setter really turned the toggle off; hence
    // the second "T:on" in the log.
    t->set_isOn(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"T:on", "T:on"}));
}

TEST_F(ToggleTest, ATapFlipsItAndTheGraphicShowsTheState) {
    Toggle* t = MakeToggle("T", {100, 100, 50, 50}, false);
    // The cast holds because MakeToggle assigned a UiImage as the graphic.
    UiImage* check = static_cast<UiImage*>(t->graphic());
    Frames(1);
    EXPECT_EQ(check->color().a, 0.f);
    // The check mark covers 105 to 125 on both axes, so the point lies on the child and not on the
    // bare toggle.
    Tap({110, 110});  // on the check mark: the tap bubbles to the toggle
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(check->color().a, 1.f);
    t->set_interactable(false);
    Tap({110, 110});
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(log_, (std::vector<std::string>{"T:on"}));
}

TEST_F(ToggleTest, TurningOneOnInAGroupTurnsTheOthersOffBeforeItsOwnListenersRun) {
    ToggleGroup* g = MakeGroup(false);
    Toggle* a = MakeToggle("A", {0, 0, 50, 50}, true, g);
    Toggle* b = MakeToggle("B", {60, 0, 50, 50}, false, g);
    Toggle* c = MakeToggle("C", {120, 0, 50, 50}, false, g);
    Frames(1);
    log_.clear();
    c->set_isOn(true);
    // A is already off when C's listeners run, so they see a group with one toggle on. B was off
    // before and reports nothing.
    EXPECT_EQ(log_, (std::vector<std::string>{"A:off", "C:on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(g->GetFirstActiveToggle(), c);

    // The silent setter keeps the group exclusive but tells nobody.
    log_.clear();
    b->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(g->ActiveToggles(), std::vector<Toggle*>{b});
}

TEST_F(ToggleTest, AGroupWithoutSwitchOffKeepsItsLastToggleOnAndSaysSoOnce) {
    ToggleGroup* g = MakeGroup(false);
    Toggle* a = MakeToggle("A", {0, 0, 50, 50}, true, g);
    MakeToggle("B", {60, 0, 50, 50}, false, g);
    Frames(1);
    log_.clear();
    // A is the only toggle on, so the group refuses. Listeners still hear "on" once, which tells
    // them the state that stands after the request.
    a->set_isOn(false);
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(log_, (std::vector<std::string>{"A:on"}));
    Tap({10, 10});
    EXPECT_TRUE(a->isOn());

    g->set_allowSwitchOff(true);
    log_.clear();
    a->set_isOn(false);
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(g->AnyTogglesOn());
    EXPECT_EQ(log_, (std::vector<std::string>{"A:off"}));
}

TEST_F(ToggleTest, AtStartAGroupTurnsOnItsFirstToggleWhenNoneIsOnAndKeepsOnlyOneOn) {
    ToggleGroup* g = MakeGroup(false);
    Toggle* a = MakeToggle("A", {0, 0, 50, 50}, false, g);
    Toggle* b = MakeToggle("B", {60, 0, 50, 50}, false, g);
    // The group picks its starting toggle during this frame; A wins because it was added first.
    Frames(1);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());

    // A group that allows switch-off may start with nothing on, so it leaves C alone.
    ToggleGroup* g2 = MakeGroup(true);
    Toggle* c = MakeToggle("C", {0, 60, 50, 50}, false, g2);
    Frames(1);
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(g2->toggleCount(), 1);
}

TEST_F(ToggleTest, SetAllTogglesOffNotifiesEachOneThatWasOn) {
    ToggleGroup* g = MakeGroup(false);
    MakeToggle("A", {0, 0, 50, 50}, false, g);
    MakeToggle("B", {60, 0, 50, 50}, true, g);
    Frames(1);
    log_.clear();
    // This call may empty the group even though switching off is not allowed, and it leaves that
    // setting as it was. A was already off, so only B is heard.
    g->SetAllTogglesOff();
    EXPECT_EQ(log_, (std::vector<std::string>{"B:off"}));
    EXPECT_FALSE(g->AnyTogglesOn());
    EXPECT_FALSE(g->allowSwitchOff());
}

TEST_F(ToggleTest, AnInactiveToggleLeavesItsGroupAndADestroyedGroupIsForgotten) {
    ToggleGroup* g = MakeGroup(false);
    Toggle* a = MakeToggle("A", {0, 0, 50, 50}, true, g);
    Toggle* b = MakeToggle("B", {60, 0, 50, 50}, false, g);
    Frames(1);
    a->gameObject()->SetActive(false);
    // Checked without a frame in between: the toggle has to leave the group as soon as it is
    // deactivated.
    EXPECT_EQ(g->toggleCount(), 1);
    // Not in the group while inactive: coming on there does not touch a.
    b->set_isOn(true);
    EXPECT_TRUE(a->isOn());
    GameObject::Destroy(g->gameObject());
    // Destruction is given a frame to take effect before the toggle's group pointer is read.
    Frames(1);
    EXPECT_EQ(b->group(), nullptr);
    // As the last toggle on in its old group B would have been refused; with the group gone it can
    // be switched off.
    b->set_isOn(false);
    EXPECT_FALSE(b->isOn());
}

TEST_F(ToggleTest, AListenerThatSetsTheToggleAgainSupersedesTheNotificationInProgress) {
    Toggle* t = MakeToggle("T", {0, 0, 50, 50}, false);
    t->onValueChanged().RemoveAllListeners();
    // A guard first: it refuses "on" by turning the toggle straight back off.
    t->onValueChanged().AddListener([&](bool v) {
        // The nested call comes back here with false and does nothing, so the recursion ends after
        // one step. It has also told the second listener "off" by then, and the outer round must
        // not follow with "on".
        if (v) t->set_isOn(false);
    });
    std::vector<std::string> second;
    t->onValueChanged().AddListener([&](bool v) { second.push_back(v ? "on" : "off"); });
    t->set_isOn(true);
    EXPECT_FALSE(t->isOn());
    // The later listener heard only the final state.
    EXPECT_EQ(second, (std::vector<std::string>{"off"}));
}

}  // namespace
}  // namespace widgettest
