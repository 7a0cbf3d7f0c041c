/*
 * Keeps a pressed flag and derives the button's two visible sprites from it. A click flips the
 * flag through set_Press, which stores it, raises the event and redraws; ReState and template
 * loading change the flag without the event. ShowState reads only the current flag, so it must run
 * after each change.
 */
#include "ui/input/TFButton.h"

#include <type_traits>
#include <utility>

#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/templates/WidgetTemplates.h"

namespace Quor {

void TFButton::set_Press(bool press) {
    if (press == m_press) return;
    // Stored before the event, so a listener that asks Press() gets the new state. If a listener
    // changes the state again, the final ShowState still draws the latest flag.
    m_press = press;
    m_pressEvent.Invoke(press);
    ShowState();
}

void TFButton::ReState() {
    m_press = false;
    ShowState();
}

void TFButton::ShowState() {
    const auto& idle = m_press ? m_sprite_press_normal : m_sprite_release_normal;
    const auto& held = m_press ? m_sprite_press_press : m_sprite_release_press;
    // The image first: a sprite set while a state is shown becomes the button's idle look.
    if (engine::ui::Image* img = image()) img->set_sprite(idle);
    // A copy is changed and written back, so the other sprites of the state are kept.
    engine::ui::SpriteState state = spriteState();
    state.pressedSprite = held;
    set_spriteState(state);
}

void TFButton::Awake() {
    Button::Awake();
    onClick().AddListener([this] { set_Press(!m_press); });
    // The template writes m_press directly, so nothing has drawn that state yet.
    ShowState();
}

void TFButton::RegisterTemplateType() {
    engine::ui::WidgetTemplates::Register();
    engine::ui::TemplateRegistry::Register<TFButton>("TFButton", [](auto& s, TFButton& b) {
        // The engine button's own fields come first, read and written by its schema.
        if (const auto* button = engine::ui::TemplateRegistry::Find("Button")) {
            // One schema serves loading and saving; the type of `s` decides at compile time which
            // call is built.
            if constexpr (std::decay_t<decltype(s)>::kReading)
                button->read(b, s);
            else
                button->write(b, s);
        }
        s.SpriteProp(
            "m_sprite_press_normal", b, [](TFButton& t) { return t.m_sprite_press_normal; },
            [](TFButton& t, std::shared_ptr<engine::Sprite> v) { t.m_sprite_press_normal = std::move(v); });
        s.SpriteProp(
            "m_sprite_press_press", b, [](TFButton& t) { return t.m_sprite_press_press; },
            [](TFButton& t, std::shared_ptr<engine::Sprite> v) { t.m_sprite_press_press = std::move(v); });
        s.SpriteProp(
            "m_sprite_release_normal", b, [](TFButton& t) { return t.m_sprite_release_normal; },
            [](TFButton& t, std::shared_ptr<engine::Sprite> v) { t.m_sprite_release_normal = std::move(v); });
        s.SpriteProp(
            "m_sprite_release_press", b, [](TFButton& t) { return t.m_sprite_release_press; },
            [](TFButton& t, std::shared_ptr<engine::Sprite> v) { t.m_sprite_release_press = std::move(v); });
        s.Prop(
            "m_press", b, [](TFButton& t) { return t.m_press; }, [](TFButton& t, bool v) { t.m_press = v; });
    });
}

}  // namespace Quor
