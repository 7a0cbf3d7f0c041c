// TFButton: a button that toggles between pressed and released with each click.
//
// The skill tag filters use one per tag, named after the tag. The button shows its state through the
// sprite-swap look of the engine button: the image shows the state's idle sprite and the held sprite is
// the pressed sprite of the button's sprite state, one pair for pressed and one for released. Changing
// the state raises m_pressEvent with the new state; ReState releases the button silently. The button's
// object owns it.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/canvas/UIEvent.h"
#include "engine/ui/widgets/Button.h"

namespace Quor {

class TFButton : public engine::ui::Button {
  public:
    TFButton() = default;

    // Whether the button is pressed on.
    bool Press() const { return m_press; }
    // A different state is stored, raised through m_pressEvent and then shown; the same state does
    // nothing.
    void set_Press(bool press);
    // Released without raising the event, released sprites shown.
    void ReState();

    // Wires each click to toggle the state and shows the state the template gives.
    void Awake() override;

    // Makes templates able to carry the component as "TFButton": the fields of "Button" plus the four
    // sprites "m_sprite_press_normal", "m_sprite_press_press", "m_sprite_release_normal",
    // "m_sprite_release_press" and "m_press".
    static void RegisterTemplateType();

  private:
    // The image shows the state's idle sprite; its held sprite becomes the button's pressed sprite.
    void ShowState();

  public:
    engine::ui::UIEvent<bool> m_pressEvent;
    // ---- Set in the template ----
    std::shared_ptr<engine::Sprite> m_sprite_press_normal;
    std::shared_ptr<engine::Sprite> m_sprite_press_press;
    std::shared_ptr<engine::Sprite> m_sprite_release_normal;
    std::shared_ptr<engine::Sprite> m_sprite_release_press;
    bool m_press = false;
};

}  // namespace Quor
