// The battle HUD: the screen over the battlefield in main-stage, simulation, free-test and tutorial battles.
//
// One handler for the whole run (UIHelper::GetHandler<UH_Battle>()), on the CameraMid layer, built from the
// template "UH_Battle". It finds its widgets once and keeps them in public fields; the code that owns the
// data writes into them directly: spawning writes the timer, the progress bar and the boss panel, the win
// flow fills the win page, the player's and the boss's health and energy changes call the three bar
// updates, the player's joystick and double-tap dash drive the joystick and the dash markers, state icons
// are parented into the six icon rows and the five skill buttons are Slot_Battle widgets. What the HUD
// decides itself: which panels show for which battle kind, the child pages (win, loss, pause) with the time
// scale held at 0 while one is open, whether each skill button may be used, the bar animations and their
// texts, the free test's cooldown reset and the statistics popup. The battle flow opens it at a battle's
// start and closes it at the stop. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/tools/EnumNames.h"
#include "ui/framework/UIHandler_Base.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}
class Controller_Base;
class InfiniteScroll_Grid;
class LockTarget;
class Slot_Battle;

class UH_Battle final : public UIHandler_Base {
  public:
    // The HUD's child pages.
    enum class ChildPageType : std::uint8_t {
        胜利 = 0,        // the win page
        失败 = 1,        // the loss page
        暂停 = 2,        // the pause page
        结束用暂停 = 3,  // the pause page without its continue and boss buttons
    };
    friend constexpr auto QuorEnumMembers(ChildPageType) {
        return std::array{QUOR_ENUM_MEMBER(ChildPageType, 胜利), QUOR_ENUM_MEMBER(ChildPageType, 失败),
                          QUOR_ENUM_MEMBER(ChildPageType, 暂停), QUOR_ENUM_MEMBER(ChildPageType, 结束用暂停)};
    }

    static constexpr int kSlotCount = 5;      // skill buttons, slot 0 the normal attack
    static constexpr int kDashSlotCount = 8;  // dash charge markers at most

    UH_Battle();
    ~UH_Battle() override;

    // The one HUD (UIHelper::GetHandler<UH_Battle>()), built on first use.
    static UH_Battle& Instance();
    // The HUD when it has been built, else null (for callers that must not build it, such as the bar
    // updates of units living outside a battle).
    static UH_Battle* Existing();

    // ---- Child pages ----
    // Sets the time scale to 0, then shows the page: 胜利 the win canvas, its quit button not interactable
    // for 2 s of real time; 失败 the loss canvas; 暂停 the pause canvas; 结束用暂停 the pause canvas with its
    // boss and continue buttons hidden. Another value: not-implemented error "The child page type cannot
    // match,the type is {0}." (the time scale is already 0).
    void Open_ChildPage(ChildPageType childPageType);
    // Sets the time scale to 1, then hides the page's canvas (暂停 and 结束用暂停 both the pause canvas).
    // Another value: the same error, after the time scale is already 1.
    void Close_ChildPage(ChildPageType childPageType);

    // ---- Skill buttons ----
    // Recomputes Slot_Battle::Interact of the five buttons from the player's bans and chaos control: all
    // off under chaos control or without a handler; the normal attack unless normal attacks are banned; an
    // active skill unless skills are banned, or own movement is banned and the skill may not be cast while
    // rooted, or it has no uses left; a halo unless skills are banned; an empty slot always.
    void Update_SkillInteract();

    // ---- Dash markers ----
    // Shows the first `dashCount` markers (clamped to 0..8), hides the others and clears every marker's
    // cooldown cover (alpha 0).
    void Set_DashCount(int dashCount);
    // One marker's cooldown cover (alpha 1 or 0) and its seconds text; indices outside 0..7 do nothing.
    void Set_DashSlotShown(int index, bool shown);
    void Set_DashSlotText(int index, int seconds);
    void Clear_DashSlotText(int index);

    // ---- Bars ----
    // Fill tweens (unscaled time, out-cubic) to current / max, and their texts: the boss 0.2 s and its
    // health number; the player's health 0.5 s and "{0}/{1}({2}%)" (percent rounded up); the player's
    // energy 0.5 s and its number. A maximum of 0 or less shows an empty bar.
    void Update_SliderValue_BossHealth(float currentHealth, float maxHealth);
    void Update_SliderValue_LocalHealth(float currentHealth, float maxHealth);
    void Update_SliderValue_LocalEnergy(float currentEnergy, float maxEnergy);

    // ---- Joystick (positions in the HUD's layout units, anchored positions of the parts) ----
    void Show_Joystick(bool shown);
    void Update_JoystickBackground(engine::Vector2 position);
    void Update_JoystickHandle(engine::Vector2 position);
    // The anchored position of one of the three fixed joystick centres: 0 left, 1 centre, 2 right.
    engine::Vector2 Get_JoystickPoint(int point) const;
    // How far the handle may leave the centre: background width × 0.6 × its local horizontal scale.
    float Get_JoystickHandleMaxDistance() const;

    // ---- Lock-target marker ----
    // The marker's group, made from the template "LockTarget" on first use and kept under the temporary
    // holder while it marks nothing.
    engine::ui::CanvasGroup* Group_LockTarget();
    // With a live target: the marker follows the target's body (its centre, scale 1.8) and shows (alpha 1);
    // it hides by itself when the target dies or leaves play. With null: hidden (alpha 0).
    void Show_LockTarget(Controller_Base* target);

    // ---- Statistics ----
    // The statistics popup of the win page: the common popup titled "统计数据" with the battle statistics.
    void OpenAnalysis();
    // The free test's reset: every cooldown of the player's skills to 0.
    void ResetCooldowns();

    // ---- Widgets (found once in GetReference; see the template "UH_Battle" for their places) ----
    std::vector<std::shared_ptr<Data::Slot_Handler_Armor>> m_list_slotHandler_armor;  // prizes of the win
    std::array<Slot_Battle*, kSlotCount> m_array_slot_battle{};                       // "Panel_Slot_Battle"/*
    std::array<engine::ui::CanvasGroup*, kDashSlotCount> m_array_group_dashCD{};  // dash marker "CanvasGroup"
    std::array<engine::ui::Text*, kDashSlotCount> m_array_text_dashCD{};          // ".../CanvasGroup/Text"
    engine::ui::Button* m_button_reset = nullptr;
    engine::ui::Button* m_button_pause = nullptr;
    engine::ui::CanvasGroup* m_group_timer = nullptr;
    engine::ui::Text* m_text_timer = nullptr;
    engine::ui::CanvasGroup* m_group_progress = nullptr;
    engine::ui::Slider* m_slider_progress = nullptr;
    engine::ui::Text* m_text_progress = nullptr;
    engine::ui::Slider* m_slider_timer = nullptr;
    engine::ui::CanvasGroup* m_group_boss = nullptr;
    engine::ui::Image* m_image_health_boss = nullptr;
    engine::ui::Text* m_text_health_boss = nullptr;
    engine::Transform* m_trans_panel_stateItem_positive_boss = nullptr;
    engine::Transform* m_trans_panel_stateItem_special_boss = nullptr;
    engine::Transform* m_trans_panel_stateItem_negative_boss = nullptr;
    engine::Transform* m_trans_panel_dash = nullptr;
    engine::ui::Image* m_image_health_localPlayer = nullptr;
    engine::ui::Text* m_text_health_localPlayer = nullptr;
    engine::ui::Image* m_image_energy_localPlayer = nullptr;
    engine::ui::Text* m_text_energy_localPlayer = nullptr;
    engine::Transform* m_trans_panel_stateItem_positive_localPlayer = nullptr;
    engine::Transform* m_trans_panel_stateItem_special_localPlayer = nullptr;
    engine::Transform* m_trans_panel_stateItem_negative_localPlayer = nullptr;
    engine::GameObject* m_go_panel_joystick = nullptr;
    engine::RectTransform* m_recT_joystickBackground = nullptr;
    engine::RectTransform* m_recT_joystickHandle = nullptr;
    engine::RectTransform* m_recT_joystickLeftPoint = nullptr;
    engine::RectTransform* m_recT_joystickCenterPoint = nullptr;
    engine::RectTransform* m_recT_joystickRightPoint = nullptr;
    engine::ui::Canvas* m_canvas_pause = nullptr;
    engine::ui::Button* m_button_pause_boss = nullptr;
    engine::ui::Button* m_button_pause_continue = nullptr;
    engine::ui::Button* m_button_pause_restart = nullptr;
    engine::ui::Button* m_button_pause_quit = nullptr;
    engine::ui::Canvas* m_canvas_win = nullptr;
    engine::ui::Button* m_button_win_quit = nullptr;
    engine::ui::Text* m_text_winTime = nullptr;
    engine::ui::Button* m_button_analysis = nullptr;
    engine::ui::Slider* m_slider_exp = nullptr;
    engine::ui::Text* m_text_exp = nullptr;
    engine::ui::Text* m_text_level = nullptr;
    InfiniteScroll_Grid* m_infiniteScroll_prize = nullptr;
    engine::ui::Canvas* m_canvas_lose = nullptr;
    engine::ui::Button* m_button_lose_restart = nullptr;
    engine::ui::Button* m_button_lose_quit = nullptr;
    engine::Vector2 m_originPos_progressText{};
    engine::ui::CanvasGroup* m_group_lockTarget = nullptr;

  protected:
    void GetReference() override;
    void RegisterEvent() override;
    void Initial() override;
    // By the running battle kind: 1 and 2 show the pause button and the timer and progress panels, 3 the
    // pause and reset buttons, 5 none of them (and the normal attack's automatic toggle goes off one frame
    // later); another kind raises "Battle scene is wrong,the scene is {0}." and changes nothing. Then the
    // bars and pages go back to their battle-start look.
    void OnEvent_Open() override;
    // Empties the prize list, closes the prize grid and hides the lock-target marker.
    void OnEvent_Close() override;

  private:
    void OnValueChanged_Progress(float value);

    engine::Ref<LockTarget> m_lockTarget;
    std::uint64_t m_winQuitDelay = 0;  // the latest win page's delay; an older one does nothing
};

}  // namespace Quor
