// UI extension helpers: listeners that always run, canvas-group visibility, trigger entries, the first
// touch over UI.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "foundation/tools/Extension.h"
#include "foundation/tools/PlatformHelper.h"
#include "tests/support/engine/UiTestFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Quor::Tools::PlatformHelper;
namespace Extension = Quor::Tools::Extension;

// The fixture adds nothing of its own; root, Panel, Down and Up come from UiTest.
class ExtensionTest : public quor::test::UiTest {};

TEST_F(ExtensionTest, SetValueAndInvokeRunsListenersWhetherOrNotTheValueChanges) {
    auto* slider = GameObject::CreateUI("Slider", root())->AddComponent<engine::ui::Slider>();
    // The upper limit is set first so that 3 lies inside the slider's range.
    slider->set_maxValue(10);
    std::vector<float> heard;
    slider->onValueChanged().AddListener([&](float v) { heard.push_back(v); });
    Extension::SetValueAndInvoke(*slider, 3);
    // A plain setter may stay silent when the value is the same, so the helper has to make sure
    // that the listeners are called, and called once only: two calls give two entries.
    Extension::SetValueAndInvoke(*slider, 3);  // unchanged: the listeners still run
    EXPECT_EQ(heard, (std::vector<float>{3, 3}));
    EXPECT_FLOAT_EQ(slider->value(), 3);

    auto* group = GameObject::CreateUI("Group", root())->AddComponent<engine::ui::ToggleGroup>();
    auto* a = GameObject::CreateUI("A", root())->AddComponent<engine::ui::Toggle>();
    auto* b = GameObject::CreateUI("B", root())->AddComponent<engine::ui::Toggle>();
    a->set_group(group);
    b->set_group(group);
    // Toggle a starts switched on without raising its event, which sets up the case where setting
    // true changes nothing.
    a->SetIsOnWithoutNotify(true);
    std::vector<std::string> log;
    a->onValueChanged().AddListener([&](bool on) { log.push_back(std::string("a:") + (on ? "on" : "off")); });
    b->onValueChanged().AddListener([&](bool on) { log.push_back(std::string("b:") + (on ? "on" : "off")); });
    Extension::SetValueAndInvoke(*a, true);  // already on: called directly
    // The group allows one toggle to be on, and a is told to go off before b reports that it is
    // on. The log fixes that order.
    Extension::SetValueAndInvoke(*b, true);  // through the setter: the group turns a off
    EXPECT_EQ(log, (std::vector<std::string>{"a:on", "a:off", "b:on"}));
}

TEST_F(ExtensionTest, CanvasGroupShowsAndHidesWithoutTouchingInteractable) {
    auto* group = GameObject::CreateUI("Panel", root())->AddComponent<engine::ui::CanvasGroup>();
    group->set_interactable(false);
    // Alpha and raycast blocking change together: 1 with true, 0 with false. If a hidden panel
    // kept blocking, it would swallow touches while invisible.
    Extension::SetActive(*group, true);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->blocksRaycasts());
    Extension::SetActive(*group, false);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(group->interactable());
}

TEST_F(ExtensionTest, TriggerEntriesChainAndTheFirstTouchKnowsWhetherItIsOverUi) {
    // The touch at 150, 150 falls on this panel and the one at 400, 800 misses it.
    GameObject* button = Panel("Button", root(), {100, 100, 200, 100});
    auto* trigger = button->AddComponent<engine::ui::EventTrigger>();
    std::vector<std::string> got;
    // CreateEntry returns something that further entries can be chained to, so one trigger serves
    // both events. The cast to int keeps the text at 150, as to_string on a float would add
    // decimals.
    Extension::CreateEntry(
        *trigger, engine::ui::EventTriggerType::PointerDown,
        [&](engine::ui::PointerEventData& e) { got.push_back("down@" + std::to_string(int(e.position.x))); })
        .AddEntry(engine::ui::EventTriggerType::PointerUp,
                  [&](engine::ui::BaseEventData&) { got.push_back("up"); });
    // There is no first touch yet, so the question has no answer and raises an error. Callers must
    // ask only while a touch exists, which is why each check below sits between Down and Up.
    EXPECT_THROW(PlatformHelper::IsPointerOverGameObject(), std::out_of_range);
    Down({150, 150});
    EXPECT_TRUE(PlatformHelper::IsPointerOverGameObject());
    Up({150, 150});
    EXPECT_EQ(got, (std::vector<std::string>{"down@150", "up"}));
    Down({400, 800});
    EXPECT_FALSE(PlatformHelper::IsPointerOverGameObject());
    Up({400, 800});
}

}  // namespace
