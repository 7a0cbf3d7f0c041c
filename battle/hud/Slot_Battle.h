// One of the battle HUD's five skill buttons: slot 0 the normal attack, slots 1 to 4 the loadout's skills.
//
// The widget is a component on the root of the template "Slot_Battle" (the HUD's "Panel_Slot_Battle" holds
// five of them). It shows the skill's frame and icon, the cooldown fill and seconds, the automatic-use
// switch with its knob animation and glow, and a mask while the button cannot be used. What a press does
// is the bound behaviour's (Slot_Battle_Handler_*, one per skill kind): binding a behaviour replaces the
// previous one, points the button's pointer callbacks at it and puts the button's OnTick on the battle
// tick (removable, so a battle's stop removes it; the next binding puts it back). The skill handlers draw
// their cooldown through Update_CDTimer and read the switch as their automatic mode. The widget lives as
// long as the HUD; main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "ui/cells/Slot_Base.h"

namespace engine {
class GameObject;
class Transform;
namespace tween {
class Tween;
}
namespace ui {
class Image;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace Quor {

class PointerHandler;
class SkillHandler_Base;
class Slot_Battle_Handler_Base;

class Slot_Battle final : public Slot_Base {
  public:
    // Seconds of the switch knob's animation, and how far (layout units, upwards) the knob travels.
    static constexpr float SWITCH_TIME = 0.15f;
    static constexpr float SWITCH_TRAVEL = 45;
    // The long-press time of the button's pointer handler (no long-press action is bound).
    static constexpr float LONG_PRESS_TIME = 0.6f;

    Slot_Battle();
    ~Slot_Battle() override;

    // Makes templates able to carry Slot_Battle and the four state icon classes under their class names.
    // Called once at start-up (GameSetup); registering twice is harmless.
    static void RegisterHudTemplateTypes();

    // Finds the parts ("Image_Slot" with its event trigger, "Image_Icon", "Toggle" and its knob
    // "Toggle/Image", "Image_CD", "Text_CD", "Panel_Interact", "Panel_Particle"), makes the pointer handler
    // on the frame's event trigger and the paused knob tween. A missing part is a std::logic_error.
    void Awake() override;
    // Leaves the battle tick.
    void OnDestroy() override;

    // The button may be used: the switch interactable, the frame a raycast target (so a disabled button
    // receives no presses) and "Panel_Interact" shown exactly while false.
    bool Interact() const { return m_interact; }
    void set_Interact(bool value);

    // The bound behaviour (null before the first binding).
    Slot_Battle_Handler_Base* SlotHandler() const { return m_slotHandler.get(); }
    // Binds `handler` (the button owns it): every listener of the switch is removed, the pointer callbacks
    // go to the behaviour and the button shows its kind (Null: disabled and empty, frame "圆形_空"; normal
    // attack: switched on with its listeners; active skill: the switch keeps its state; halo: switched off
    // without listeners). The button's OnTick joins the battle tick. Null is taken as an empty slot.
    void set_SlotHandler(std::unique_ptr<Slot_Battle_Handler_Base> handler);
    // Makes the behaviour matching the skill handler's kind (normal attack, halo, active skill) and binds
    // it; a null handler binds the empty slot's behaviour. Another kind raises Data::NotImplementedError.
    void Bind(SkillHandler_Base* skillHandler);

    // The switch's look: on shows the glow, the sprites "SwitchBG_On" / "SwitchHandle_On", plays the knob
    // forward and raises the tutorial step 尝试开启自动技能; off hides the glow, shows "SwitchBG_Off" /
    // "SwitchHandle_Off" and plays the knob backwards.
    void OnEvent_ToggleChanged(bool isOn);
    // Cooldown fill timer / time (0 for a time of 0 or less) and its seconds ("f0"), empty when timer ≤ 0.
    void Update_CDTimer(float time, float timer);
    // The automatic-use switch is on.
    bool AutoActive() const;
    // The look of a held button: the ring "Panel_Press" while held, and while a dragged aim is back over
    // the button (a release there casts nothing) the cancel mark "Panel_Cancel" instead. Templates
    // without these parts show nothing.
    void ShowPress(bool pressed, bool cancelling);

    // One battle tick: the bound behaviour's OnTick.
    void OnTick();

    engine::ui::Image* m_image_slot = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::ui::Toggle* m_toggle = nullptr;
    engine::ui::Image* m_image_toggle = nullptr;
    engine::ui::Image* m_image_toggleHandle = nullptr;
    engine::ui::Image* m_image_CD = nullptr;
    engine::ui::Text* m_text_CD = nullptr;
    engine::GameObject* m_go_panel_interact = nullptr;
    engine::Transform* m_trans_panel_particle = nullptr;
    // Optional parts: the skill's name, shown while it has no icon; the held ring and the cancel mark.
    engine::ui::Text* m_text_name = nullptr;
    engine::GameObject* m_go_panel_press = nullptr;
    engine::GameObject* m_go_panel_cancel = nullptr;
    std::unique_ptr<PointerHandler> m_pointerHandler;
    std::shared_ptr<engine::tween::Tween> m_tween_switch;

  protected:
    std::string_view CellName() const override { return "Slot_Battle"; }

  private:
    void Enable(SkillHandler_Base& skillHandler);
    void JoinBattleTick();
    void LeaveBattleTick();

    bool m_interact = true;
    bool m_onBattleTick = false;
    std::unique_ptr<Slot_Battle_Handler_Base> m_slotHandler;
};

}  // namespace Quor
