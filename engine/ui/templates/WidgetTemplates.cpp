/*
 * Describes to the TemplateRegistry how seven UI controls are stored in templates, with one
 * generic schema lambda per control. Each schema is compiled for a TemplateReader and for a
 * TemplateWriter, so a single list of fields drives both loading and saving. The schemas of the
 * Selectable controls first run SelectableFields, whose small accessor structs split the grouped
 * colour and sprite settings into single fields. Fields are handled in the order listed, so
 * settings that a value depends on stand before the value. The string keys are the saved format:
 * renaming one breaks templates already written with it.
 */
#include "engine/ui/templates/WidgetTemplates.h"

#include <nlohmann/json.hpp>

#include "engine/text/Text.h"
#include "engine/text/TextTemplates.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine::ui {
namespace {

// Getters and setters of the grouped Selectable settings, one field each in the template.
template <auto Member>
struct ColorField {
    static Color get(Selectable& s) { return s.colors().*Member; }
    // Selectable takes its colours only as a whole block, so the setter copies the current block,
    // changes one member and stores it back. The other members keep their values, and the colour
    // fields can therefore arrive in any order.
    static void set(Selectable& s, Color c) {
        ColorBlock b = s.colors();
        b.*Member = c;
        s.set_colors(b);
    }
};

// The same copy, change and store for the plain numbers that share the ColorBlock with the
// colours.
template <auto Member>
struct FloatField {
    static float get(Selectable& s) { return s.colors().*Member; }
    static void set(Selectable& s, float v) {
        ColorBlock b = s.colors();
        b.*Member = v;
        s.set_colors(b);
    }
};

template <auto Member>
struct SpriteField {
    static std::shared_ptr<Sprite> get(Selectable& s) { return s.spriteState().*Member; }
    // The three other sprites of the state survive, because the new one is placed in a copy of the
    // current state. Assigning a fresh SpriteState here would wipe the sprites read just before.
    static void set(Selectable& s, std::shared_ptr<Sprite> sprite) {
        SpriteState st = s.spriteState();
        st.*Member = std::move(sprite);
        s.set_spriteState(st);
    }
};

NavigationMode GetNavigation(Selectable& s) {
    return s.navigation().mode;
}
// Only the mode passes through the template; the setter replaces the whole navigation setting with
// one built from that mode.
void SetNavigation(Selectable& s, NavigationMode m) {
    s.set_navigation({m});
}

// The fields shared by the Selectable controls, called at the start of their schemas so that the
// keys are the same in each. With a writer, a field is stored whatever its value, defaults
// included.
template <class S, class C>
void SelectableFields(S& s, C& c) {
    // The upcast lets the accessors below, which take a Selectable&, serve every control, and
    // makes the schema calls deduce Selectable instead of the concrete class.
    Selectable& sel = c;
    s.Prop("interactable", sel, &Selectable::interactable, &Selectable::set_interactable);
    // When writing, an enum value found in the name table is stored as its name, and one without a
    // name as its number.
    s.EnumProp("transition", sel, &Selectable::transition, &Selectable::set_transition, kTransitionNames);
    // The word `template` is required because the type of `s` depends on a template parameter;
    // without it the `<` would be parsed as a comparison.
    s.template RefProp<Graphic>("targetGraphic", sel, &Selectable::targetGraphic,
                                &Selectable::set_targetGraphic);
    s.Prop("normalColor", sel, &ColorField<&ColorBlock::normalColor>::get,
           &ColorField<&ColorBlock::normalColor>::set);
    s.Prop("highlightedColor", sel, &ColorField<&ColorBlock::highlightedColor>::get,
           &ColorField<&ColorBlock::highlightedColor>::set);
    s.Prop("pressedColor", sel, &ColorField<&ColorBlock::pressedColor>::get,
           &ColorField<&ColorBlock::pressedColor>::set);
    s.Prop("selectedColor", sel, &ColorField<&ColorBlock::selectedColor>::get,
           &ColorField<&ColorBlock::selectedColor>::set);
    s.Prop("disabledColor", sel, &ColorField<&ColorBlock::disabledColor>::get,
           &ColorField<&ColorBlock::disabledColor>::set);
    s.Prop("colorMultiplier", sel, &FloatField<&ColorBlock::colorMultiplier>::get,
           &FloatField<&ColorBlock::colorMultiplier>::set);
    s.Prop("fadeDuration", sel, &FloatField<&ColorBlock::fadeDuration>::get,
           &FloatField<&ColorBlock::fadeDuration>::set);
    // A sprite is saved as the reference it was once read from. One assigned by code has no such
    // reference and is written as null.
    s.SpriteProp("highlightedSprite", sel, &SpriteField<&SpriteState::highlightedSprite>::get,
                 &SpriteField<&SpriteState::highlightedSprite>::set);
    s.SpriteProp("pressedSprite", sel, &SpriteField<&SpriteState::pressedSprite>::get,
                 &SpriteField<&SpriteState::pressedSprite>::set);
    s.SpriteProp("selectedSprite", sel, &SpriteField<&SpriteState::selectedSprite>::get,
                 &SpriteField<&SpriteState::selectedSprite>::set);
    s.SpriteProp("disabledSprite", sel, &SpriteField<&SpriteState::disabledSprite>::get,
                 &SpriteField<&SpriteState::disabledSprite>::set);
    s.EnumProp("navigation", sel, &GetNavigation, &SetNavigation, kNavigationModeNames);
}

// Dropdown options: a list of texts, or of {"text": ...} objects.
template <class S>
void DropdownOptions(S& s, Dropdown& d) {
    // The choice is made at compile time and the other branch is discarded, so the writer needs no
    // Raw and the reader no SetRaw.
    if constexpr (S::kReading) {
        const nlohmann::json* j = s.Raw("options");
        // A template without the key leaves the dropdown's present options untouched, while an
        // empty list replaces them with none.
        if (!j) return;
        if (!j->is_array()) s.Fail("options", "expected a list of option texts");
        std::vector<Dropdown::OptionData> options;
        for (size_t i = 0; i < j->size(); ++i) {
            const nlohmann::json& o = (*j)[i];
            // Both forms give the same option: "Low" and {"text": "Low"} each become the text Low
            // with no image.
            if (o.is_string()) {
                options.push_back({o.get<std::string>(), nullptr});
            } else if (o.is_object() && o.contains("text") && o["text"].is_string()) {
                options.push_back({o["text"].get<std::string>(), nullptr});
            } else {
                s.Fail("options", "item " + std::to_string(i) + ": expected a text or {\"text\": ...}");
            }
        }
        // Handed over in one go after the loop, so the caption is refreshed once and not for each
        // option.
        d.set_options(std::move(options));
    } else {
        nlohmann::json list = nlohmann::json::array();
        // Written in the object form even if the template used plain texts. An option's image is
        // not stored.
        for (const auto& o : d.options()) list.push_back({{"text", o.text}});
        s.SetRaw("options", std::move(list));
    }
}

}  // namespace

void WidgetTemplates::Register() {
    static bool done = false;
    if (done) return;
    // Set before anything is registered, because registering runs EnsureBuiltins, which calls this
    // method again. The nested call has to return here, or the two would keep calling each other.
    done = true;
    // The controls' parts are texts: a template with a control needs the text schemas too.
    TextTemplates::Register();

    // The lambda's `auto& s` is what lets one schema accept both the reader and the writer.
    TemplateRegistry::Register<Button>("Button", [](auto& s, Button& b) { SelectableFields(s, b); });

    TemplateRegistry::Register<Toggle>("Toggle", [](auto& s, Toggle& t) {
        SelectableFields(s, t);
        s.EnumProp("toggleTransition", t, &Toggle::toggleTransition, &Toggle::set_toggleTransition,
                   kToggleTransitionNames);
        s.template RefProp<Graphic>("graphic", t, &Toggle::graphic, &Toggle::set_graphic);
        s.template RefProp<ToggleGroup>("group", t, &Toggle::group, &Toggle::set_group);
        // Stands after the group and uses the setter without notification, so that loading a
        // template does not act like a user's tap.
        s.Prop("isOn", t, &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
    });

    // Membership is not listed here: each Toggle names its group through its own "group" field.
    TemplateRegistry::Register<ToggleGroup>("ToggleGroup", [](auto& s, ToggleGroup& g) {
        s.Prop("allowSwitchOff", g, &ToggleGroup::allowSwitchOff, &ToggleGroup::set_allowSwitchOff);
    });

    TemplateRegistry::Register<Slider>("Slider", [](auto& s, Slider& sl) {
        SelectableFields(s, sl);
        s.template RefProp<Transform>("fillRect", sl, &Slider::fillRect, &Slider::set_fillRect);
        s.template RefProp<Transform>("handleRect", sl, &Slider::handleRect, &Slider::set_handleRect);
        s.EnumProp("direction", sl, &Slider::direction, &Slider::set_direction, kSliderDirectionNames);
        // The range first, so that the value is kept within the right one.
        s.Prop("minValue", sl, &Slider::minValue, &Slider::set_minValue);
        s.Prop("maxValue", sl, &Slider::maxValue, &Slider::set_maxValue);
        s.Prop("wholeNumbers", sl, &Slider::wholeNumbers, &Slider::set_wholeNumbers);
        // Comes after wholeNumbers as well as the range, so the value meets the finished settings.
        s.Prop("value", sl, &Slider::value, &Slider::SetValueWithoutNotify);
    });

    TemplateRegistry::Register<Dropdown>("Dropdown", [](auto& s, Dropdown& d) {
        SelectableFields(s, d);
        s.template RefProp<Transform>("template", d, &Dropdown::templateRect, &Dropdown::set_template);
        s.template RefProp<Text>("captionText", d, &Dropdown::captionText, &Dropdown::set_captionText);
        s.template RefProp<Image>("captionImage", d, &Dropdown::captionImage, &Dropdown::set_captionImage);
        s.template RefProp<Text>("itemText", d, &Dropdown::itemText, &Dropdown::set_itemText);
        s.template RefProp<Image>("itemImage", d, &Dropdown::itemImage, &Dropdown::set_itemImage);
        s.Prop("alphaFadeSpeed", d, &Dropdown::alphaFadeSpeed, &Dropdown::set_alphaFadeSpeed);
        DropdownOptions(s, d);
        // Must follow the options: Dropdown's Set clamps to the option count and ignores a value
        // while there are none, so a value of 2 applied first would be lost.
        s.Prop("value", d, &Dropdown::value, &Dropdown::SetValueWithoutNotify);
    });

    TemplateRegistry::Register<InputField>("InputField", [](auto& s, InputField& f) {
        SelectableFields(s, f);
        s.template RefProp<Text>("textComponent", f, &InputField::textComponent,
                                 &InputField::set_textComponent);
        // Typed as Graphic and not as Text, so the reference is not tied to a text component.
        s.template RefProp<Graphic>("placeholder", f, &InputField::placeholder, &InputField::set_placeholder);
        s.EnumProp("contentType", f, &InputField::contentType, &InputField::set_contentType,
                   kContentTypeNames);
        s.Prop("characterLimit", f, &InputField::characterLimit, &InputField::set_characterLimit);
        s.Prop("readOnly", f, &InputField::readOnly, &InputField::set_readOnly);
        // Last, when the content type and character limit are already in place.
        s.Prop("text", f, &InputField::text, &InputField::SetTextWithoutNotify);
    });

    // Has no SelectableFields call, so a ScrollRect carries only the fields below and none of the
    // shared colours or transitions.
    TemplateRegistry::Register<ScrollRect>("ScrollRect", [](auto& s, ScrollRect& r) {
        using R = ScrollRect;
        s.template RefProp<Transform>("content", r, &R::content, &R::set_content);
        s.template RefProp<Transform>("viewport", r, &R::viewport, &R::set_viewport);
        s.Prop("horizontal", r, &R::horizontal, &R::set_horizontal);
        s.Prop("vertical", r, &R::vertical, &R::set_vertical);
        s.EnumProp("movementType", r, &R::movementType, &R::set_movementType, kMovementTypeNames);
        s.Prop("elasticity", r, &R::elasticity, &R::set_elasticity);
        s.Prop("inertia", r, &R::inertia, &R::set_inertia);
        s.Prop("decelerationRate", r, &R::decelerationRate, &R::set_decelerationRate);
        s.Prop("scrollSensitivity", r, &R::scrollSensitivity, &R::set_scrollSensitivity);
    });
}

}  // namespace engine::ui
