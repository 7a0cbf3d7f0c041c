// Widgets in UI templates: fields and object references read from JSON, and saving gives them back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/text/Text.h"
#include "engine/text/TextTemplates.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateError.h"
#include "engine/ui/templates/WidgetTemplates.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "tests/engine/widgets/WidgetFixture.h"

namespace widgettest {
namespace {

using nlohmann::json;

// Builds a panel from a JSON template and checks that the widgets come up with the fields and
// references it gives, that saving and reading again is stable, and that a malformed field is
// reported by name. The panel below has one object per widget kind, with object references written
// as paths under the panel. Several values are chosen so that the widget must change them while
// reading, such as a fractional value for a whole-number slider and a text longer than its limit.
// The template types are registered before each test, since instantiating looks them up.
const char* kPanel = R"({
  "name": "Panel_Widgets",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "ToggleGroup", "allowSwitchOff": true}],
  "children": [
    {"name": "Button_Back", "components": [
       {"type": "Image"},
       {"type": "Button", "transition": "SpriteSwap", "targetGraphic": "Button_Back", "navigation": "None",
        "pressedColor": [0.5, 0.5, 0.5, 1]}]},
    {"name": "Toggle_Auto", "components": [
       {"type": "Image"},
       {"type": "Toggle", "isOn": false, "graphic": "Toggle_Auto/Checkmark", "group": "", "interactable": false}],
     "children": [{"name": "Checkmark", "components": [{"type": "Image"}]}]},
    {"name": "Slider_Volume",
     "rect": {"sizeDelta": [300, 40]},
     "components": [
       {"type": "Slider", "fillRect": "Slider_Volume/Fill", "handleRect": "Slider_Volume/Handle",
        "direction": "BottomToTop", "minValue": 10, "maxValue": 20, "wholeNumbers": true, "value": 14.6}],
     "children": [{"name": "Fill", "components": [{"type": "Image"}]},
                  {"name": "Handle", "components": [{"type": "Image"}]}]},
    {"name": "Scroll View",
     "components": [{"type": "ScrollRect", "content": "Scroll View/Viewport/Content", "viewport": "Scroll View/Viewport",
                     "horizontal": false, "movementType": "Clamped", "scrollSensitivity": 25, "inertia": false}],
     "children": [{"name": "Viewport", "children": [{"name": "Content"}]}]},
    {"name": "InputField",
     "components": [{"type": "InputField", "textComponent": "InputField/Text", "placeholder": "InputField/Placeholder",
                     "contentType": "IntegerNumber", "characterLimit": 3, "text": "12345"}],
     "children": [{"name": "Text", "components": [{"type": "Text"}]},
                  {"name": "Placeholder", "components": [{"type": "Text", "text": "等级"}]}]},
    {"name": "Dropdown",
     "components": [{"type": "Dropdown", "captionText": "Dropdown/Label", "options": ["无", {"text": "生命值"}], "value": 1}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]}]}
  ]
})";

class WidgetTemplateTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Both registrations are needed, as the panel mixes Text components with widgets. They run
        // again for each test in the same process, so repeated calls have to be accepted.
        TextTemplates::Register();
        WidgetTemplates::Register();
    }
};

TEST_F(WidgetTemplateTest, FieldsAndReferencesAreReadAndTheWidgetsWakeWithThem) {
    GameObject* panel = Template::Instantiate(json::parse(kPanel), root(), "UH_Test");
    Transform* t = panel->transform();

    auto* button = t->Find("Button_Back")->gameObject()->GetComponent<Button>();
    EXPECT_EQ(button->transition(), Transition::SpriteSwap);
    // The path names an object, while the button wants a graphic: the reference has to resolve to
    // the Image component on that object.
    EXPECT_EQ(button->targetGraphic(), t->Find("Button_Back")->gameObject()->GetComponent<UiImage>());
    EXPECT_EQ(button->navigation().mode, NavigationMode::None);
    EXPECT_EQ(button->colors().pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));

    auto* toggle = t->Find("Toggle_Auto")->gameObject()->GetComponent<Toggle>();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->interactable());
    EXPECT_EQ(toggle->group(), panel->GetComponent<ToggleGroup>());
    EXPECT_EQ(panel->GetComponent<ToggleGroup>()->toggleCount(), 1);
    // No frame has run since the panel was built, so the check mark must already have been hidden
    // while the toggle was waking.
    EXPECT_EQ(t->Find("Toggle_Auto/Checkmark")->gameObject()->GetComponent<UiImage>()->color().a, 0.f);

    auto* slider = t->Find("Slider_Volume")->gameObject()->GetComponent<Slider>();
    EXPECT_EQ(slider->direction(), Slider::Direction::BottomToTop);
    // 14.6 rounds to 15 within 10 to 20. The limits have to be in force before the value is
    // applied: clamped to the default 0 to 1 range first, it would be lost and end at the minimum
    // of 10.
    EXPECT_FLOAT_EQ(slider->value(), 15);
    EXPECT_EQ(slider->handleRect(), t->Find("Slider_Volume/Handle"));
    // (15 - 10) / (20 - 10) = 0.5, and BottomToTop puts it on the y axis.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().y, 0.5f);

    auto* scroll = t->Find("Scroll View")->gameObject()->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->content(), t->Find("Scroll View/Viewport/Content"));
    EXPECT_EQ(scroll->viewport(), t->Find("Scroll View/Viewport"));
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->scrollSensitivity(), 25);

    auto* field = t->Find("InputField")->gameObject()->GetComponent<InputField>();
    // The limit of 3 characters also applies to text from the template, so "12345" is cut to its
    // first three.
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(field->textComponent()->text(), "123");
    // The field holds text, so its placeholder must be hidden from the start.
    EXPECT_FALSE(field->placeholder()->enabled());

    auto* dropdown = t->Find("Dropdown")->gameObject()->GetComponent<Dropdown>();
    // One option is a bare string and the other an object with a text field; both forms must be
    // read. This is an ASSERT because the checks below need the second option to exist.
    ASSERT_EQ(dropdown->options().size(), 2u);
    EXPECT_EQ(dropdown->value(), 1);
    // The value is a zero-based index, so 1 selects the second option, and the caption must show
    // it without any further call.
    EXPECT_EQ(dropdown->captionText()->text(), "生命值");
}

TEST_F(WidgetTemplateTest, SavingAndReadingAgainGivesTheSameTree) {
    GameObject* panel = Template::Instantiate(json::parse(kPanel), root(), "UH_Test");
    json saved = Template::Serialize(*panel);
    GameObject* copy = Template::Instantiate(saved, root(), "copy");
    // The second save is compared with the first, not with kPanel, because reading already altered
    // some values: 14.6 became 15. The differing last arguments, "UH_Test" and "copy", must not
    // show up in the saved tree either.
    EXPECT_EQ(Template::Serialize(*copy), saved);
    auto* slider = copy->transform()->Find("Slider_Volume")->gameObject()->GetComponent<Slider>();
    // Both panels now hang under the same root with the same object names. The reference must
    // point into the copy's own tree and not at the fill of the first panel.
    EXPECT_EQ(slider->fillRect(), copy->transform()->Find("Slider_Volume/Fill"));
    EXPECT_FLOAT_EQ(slider->value(), 15);
}

TEST_F(WidgetTemplateTest, AFieldOfTheWrongShapeNamesWhereItIs) {
    json bad = json::parse(R"({"name": "P", "components": [{"type": "Slider", "minValue": "low"}]})");
    try {
        Template::Instantiate(bad, root(), "UH_Bad");
        // Reached only if nothing was thrown. An exception of another type passes the handler
        // below and gtest reports it as a failure too.
        FAIL() << "expected a TemplateError";
    } catch (const TemplateError& e) {
        // The message must name the component as well as the field, so that an author can find the
        // spot in a large template.
        EXPECT_NE(std::string(e.what()).find("Slider.minValue"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace widgettest
