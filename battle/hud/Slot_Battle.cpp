/*
 * Turns a skill handler into a working HUD button. Bind picks the behaviour for the handler's kind
 * and set_SlotHandler takes ownership of it, redirects the pointer callbacks and the switch's
 * listener, draws the button and joins the battle tick. From then on presses and ticks go straight
 * to the behaviour, which calls back into the button for its look. Awake must come before any
 * binding, because the parts, the pointer handler and the knob tween are made there and used
 * without checks.
 */
#include "battle/hud/Slot_Battle.h"

#include <cstdio>
#include <string>
#include <utility>

#include "battle/hud/Slot_Battle_Handler.h"
#include "battle/hud/StateItem.h"
#include "combat/skills/SkillHandler_Common.h"
#include "combat/skills/SkillHandler_Halo.h"
#include "combat/skills/SkillHandler_NormalAtk.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Listener.h"
#include "ui/input/PointerHandler.h"

namespace Quor {
namespace {

std::shared_ptr<engine::Sprite> UiSprite(std::string_view name) {
    return Slot_Base::TrySprite(AssetsHelper::Atlas::战斗场景_UI, name);
}

// Does nothing without a game manager, so the switch can be drawn outside a running game.
void RaiseTutorialStep(TutorialStep step) {
    if (GameManager::Instance() == nullptr) return;
    GameManager::EventHandler()._onEvent_tutorialStep.Invoke(step);
}

}  // namespace

void Slot_Battle::RegisterHudTemplateTypes() {
    using engine::ui::TemplateRegistry;
    TemplateRegistry::Register<Slot_Battle>("Slot_Battle", [](auto&, Slot_Battle&) {});
    TemplateRegistry::Register<StateItem_Player>("StateItem_Player", [](auto&, StateItem_Player&) {});
    TemplateRegistry::Register<StateItem_Boss>("StateItem_Boss", [](auto&, StateItem_Boss&) {});
    TemplateRegistry::Register<StateItem_Control>("StateItem_Control", [](auto&, StateItem_Control&) {});
    TemplateRegistry::Register<StateItem_BodyRotate>("StateItem_BodyRotate",
                                                     [](auto&, StateItem_BodyRotate&) {});
}

Slot_Battle::Slot_Battle() = default;
Slot_Battle::~Slot_Battle() = default;

void Slot_Battle::Awake() {
    m_image_slot = Part<engine::ui::Image>("Image_Slot");
    m_image_icon = Part<engine::ui::Image>("Image_Icon");
    m_toggle = Part<engine::ui::Toggle>("Toggle");
    m_image_toggle = Part<engine::ui::Image>("Toggle");
    m_image_toggleHandle = Part<engine::ui::Image>("Toggle/Image");
    m_image_CD = Part<engine::ui::Image>("Image_CD");
    m_text_CD = Part<engine::ui::Text>("Text_CD");
    m_go_panel_interact = Child("Panel_Interact")->gameObject();
    m_trans_panel_particle = Child("Panel_Particle");
    // The name, the held ring and the cancel mark are looked up with Find and a null check, so a
    // template may omit them; later uses test the pointers again.
    if (engine::Transform* name = transform()->Find("Text_Name"))
        m_text_name = name->gameObject()->GetComponent<engine::ui::Text>();
    if (engine::Transform* press = transform()->Find("Panel_Press")) m_go_panel_press = press->gameObject();
    if (engine::Transform* cancel = transform()->Find("Panel_Cancel"))
        m_go_panel_cancel = cancel->gameObject();
    m_pointerHandler =
        std::make_unique<PointerHandler>(*Part<engine::ui::EventTrigger>("Image_Slot"), LONG_PRESS_TIME);

    engine::Transform* knob = m_image_toggleHandle->transform();
    // The end point is taken from the knob's height at this moment, which must therefore be its
    // off position: a knob at y = -20 travels to y = 25. Auto-kill is off because the same tween
    // is played forwards and backwards for as long as the button lives.
    m_tween_switch = engine::tween::DOLocalMoveY(knob, knob->localPosition().y + SWITCH_TRAVEL, SWITCH_TIME)
                         ->SetEase(engine::tween::Ease::Linear)
                         ->SetAutoKill(false);
    m_tween_switch->Pause();
}

void Slot_Battle::OnDestroy() {
    // The tick's listener points at this object, so it has to be gone before the object is.
    LeaveBattleTick();
}

void Slot_Battle::set_Interact(bool value) {
    // Kept as a field too because an active skill's release reads it through Interact: a button
    // disabled during a press then casts nothing.
    m_interact = value;
    m_toggle->set_interactable(value);
    m_image_slot->set_raycastTarget(value);
    m_go_panel_interact->SetActive(!value);
}

void Slot_Battle::set_SlotHandler(std::unique_ptr<Slot_Battle_Handler_Base> handler) {
    if (!handler) handler = std::make_unique<Slot_Battle_Handler_Null>(*this);
    // This destroys the previous behaviour while the old pointer callbacks still hold its raw
    // address. They are all overwritten below before the function returns, so a new callback kind
    // needs its own line there.
    m_slotHandler = std::move(handler);
    // Cleared before the switch is touched below, so no listener of the previous binding hears the
    // change; a halo's listener would hold a destroyed behaviour.
    m_toggle->onValueChanged().RemoveAllListeners();

    Slot_Battle_Handler_Base* h = m_slotHandler.get();
    m_pointerHandler->_onPointerEnter = [h](engine::ui::BaseEventData& e) { h->PointerEnter(e); };
    m_pointerHandler->_onPointerExit = [h](engine::ui::BaseEventData& e) { h->PointerExit(e); };
    m_pointerHandler->_onPointerDown = [h](engine::ui::PointerEventData& e) { h->PointerDown(e); };
    m_pointerHandler->_onPointerUp = [h](engine::ui::PointerEventData& e) { h->PointerUp(e); };
    m_pointerHandler->_onPointerClick = [h](engine::ui::PointerEventData& e) { h->PointerClick(e); };

    if (dynamic_cast<Slot_Battle_Handler_Null*>(h) != nullptr) {
        set_enabled(false);
        set_Interact(false);
        m_toggle->gameObject()->SetActive(false);
        // Must follow set_Interact(false), which has just shown this mask; an empty slot is drawn
        // without it.
        m_go_panel_interact->SetActive(false);
        m_trans_panel_particle->gameObject()->SetActive(false);
        ShowSprite(*m_image_slot, UiSprite("圆形_空"));
        m_image_icon->gameObject()->SetActive(false);
        if (m_text_name != nullptr) m_text_name->gameObject()->SetActive(false);
        ShowPress(false, false);
        m_image_CD->set_fillAmount(0);
        m_text_CD->set_text("");
    } else if (auto* normalAtk = dynamic_cast<Slot_Battle_Handler_NormalAtk*>(h)) {
        Enable(*normalAtk->m_skillHandler);
        // Added before the switch is turned on, so that the change from off to on also draws the
        // glow, sprites and knob.
        m_toggle->onValueChanged().AddListener([this](bool isOn) { OnEvent_ToggleChanged(isOn); });
        m_toggle->set_isOn(true);
    } else if (auto* common = dynamic_cast<Slot_Battle_Handler_Common*>(h)) {
        Enable(*common->m_skillHandler);
        m_toggle->onValueChanged().AddListener([this](bool isOn) { OnEvent_ToggleChanged(isOn); });
    } else if (auto* halo = dynamic_cast<Slot_Battle_Handler_Halo*>(h)) {
        Enable(*halo->m_skillHandler);
        m_toggle->onValueChanged().AddListener([halo](bool isOn) { halo->OnToggleChanged(isOn); });
        // Set silently because the listener would take the change for the player's own flip and
        // ask the halo to switch. The look is therefore drawn by hand on the next line, and the
        // behaviour's OnTick corrects both if the halo is already active.
        m_toggle->SetIsOnWithoutNotify(false);
        OnEvent_ToggleChanged(false);
    }
    JoinBattleTick();
}

void Slot_Battle::Bind(SkillHandler_Base* skillHandler) {
    if (skillHandler == nullptr) {
        set_SlotHandler(std::make_unique<Slot_Battle_Handler_Null>(*this));
    } else if (auto* normalAtk = dynamic_cast<SkillHandler_NormalAtk*>(skillHandler)) {
        set_SlotHandler(std::make_unique<Slot_Battle_Handler_NormalAtk>(*this, *normalAtk));
    } else if (auto* halo = dynamic_cast<SkillHandler_Halo*>(skillHandler)) {
        set_SlotHandler(std::make_unique<Slot_Battle_Handler_Halo>(*this, *halo));
    } else if (auto* common = dynamic_cast<SkillHandler_Common*>(skillHandler)) {
        set_SlotHandler(std::make_unique<Slot_Battle_Handler_Common>(*this, *common));
    } else {
        // Thrown before set_SlotHandler is reached, so the previous binding stays in force.
        throw Data::NotImplementedError("Slot_Battle: no button behaviour for this kind of skill handler.");
    }
}

// The part of the display shared by the three skill kinds. Skill data may be null: the icon and
// the name are then both hidden.
void Slot_Battle::Enable(SkillHandler_Base& skillHandler) {
    set_enabled(true);
    set_Interact(true);
    m_toggle->gameObject()->SetActive(true);
    const Data_Skill_Base* skill = skillHandler.Data_Skill().get();
    // A picture that cannot be had leaves a plain frame (logged once), never a failed binding.
    ShowSprite(*m_image_slot,
               skill != nullptr ? TrySprite([skill] { return skill->SlotIcon(); }, "skill frame") : nullptr);
    // Without an icon the button shows the skill's name rather than an empty square.
    std::shared_ptr<engine::Sprite> icon =
        skill != nullptr ? TrySprite([skill] { return skill->Icon(); }, "skill icon") : nullptr;
    m_image_icon->gameObject()->SetActive(icon != nullptr);
    if (icon) ShowSprite(*m_image_icon, std::move(icon));
    if (m_text_name != nullptr) {
        // Reads the state set just above, so the icon and the name are not shown together.
        m_text_name->gameObject()->SetActive(!m_image_icon->gameObject()->activeSelf() && skill != nullptr);
        m_text_name->set_text(skill != nullptr ? skill->m_name : std::string());
    }
    ShowPress(false, false);
    m_image_CD->set_fillAmount(0);
}

void Slot_Battle::ShowPress(bool pressed, bool cancelling) {
    // Pressed alone shows the ring, pressed and cancelling shows the mark, and not pressed hides
    // both whatever the second argument is.
    if (m_go_panel_press != nullptr) m_go_panel_press->SetActive(pressed && !cancelling);
    if (m_go_panel_cancel != nullptr) m_go_panel_cancel->SetActive(pressed && cancelling);
}

void Slot_Battle::OnEvent_ToggleChanged(bool isOn) {
    m_trans_panel_particle->gameObject()->SetActive(isOn);
    ShowSprite(*m_image_toggle, UiSprite(isOn ? "SwitchBG_On" : "SwitchBG_Off"));
    ShowSprite(*m_image_toggleHandle, UiSprite(isOn ? "SwitchHandle_On" : "SwitchHandle_Off"));
    if (isOn) {
        m_tween_switch->PlayForward();
        RaiseTutorialStep(TutorialStep::尝试开启自动技能);
    } else {
        m_tween_switch->PlayBackwards();
    }
}

void Slot_Battle::Update_CDTimer(float time, float timer) {
    // With a time of 8 and a timer of 2 the fill is 0.25 and the text "2". The test on time avoids
    // a division by zero.
    m_image_CD->set_fillAmount(time > 0 ? timer / time : 0);
    if (timer <= 0) {
        m_text_CD->set_text("");
        return;
    }
    char buffer[32];
    // Rounds to the nearest whole second, not up: 2.6 shows "3", and 0.4 shows "0" while the fill
    // is still above zero.
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(timer));
    m_text_CD->set_text(buffer);
}

bool Slot_Battle::AutoActive() const {
    // The null test lets this be asked before Awake, when the answer is false.
    return m_toggle != nullptr && m_toggle->isOn();
}

void Slot_Battle::OnTick() {
    if (m_slotHandler) m_slotHandler->OnTick();
}

void Slot_Battle::JoinBattleTick() {
    if (GameManager::Instance() == nullptr) return;
    auto& tick = GameManager::EventHandler()._onTick_update_battle;
    const Tools::Listener<> listener(this, &Slot_Battle::OnTick);
    // A battle's stop drops every battle listener; one left from an earlier binding is replaced.
    tick.RemoveListener_NonPersistent(listener);
    tick.AddListener_NonPersistent(listener);
    m_onBattleTick = true;
}

void Slot_Battle::LeaveBattleTick() {
    // The flag tells that the button has joined, not that the listener is still registered: a
    // battle's stop drops the listener without clearing it.
    if (!m_onBattleTick || GameManager::Instance() == nullptr) return;
    m_onBattleTick = false;
    GameManager::EventHandler()._onTick_update_battle.RemoveListener_NonPersistent(
        Tools::Listener<>(this, &Slot_Battle::OnTick));
}

}  // namespace Quor
