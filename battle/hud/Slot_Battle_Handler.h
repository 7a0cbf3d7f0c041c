// What a press on a battle skill button does, one behaviour class per skill kind.
//
// A behaviour is bound to one Slot_Battle (which owns it) and replaced at the next binding; it keeps only
// its press state, the aim indicator parameters (active skills, computed once at construction) and the
// double-tap counter. What it decides goes into the player's skill holder: the skill asked for by hand
// (m_skillHandler_manual), the aim point (m_memoryPosition) and the first target; the unit's state machine
// then walks into range, chants and casts.
// - Null (an empty slot): nothing at all.
// - NormalAtk and Halo: while pressed the range circle (body radius + range, both ways) follows the body;
//   a tap on a halo button switches the halo (Change_HaloActivity).
// - Common: while pressed the range circle and the skill's area shape follow the finger; releasing outside
//   the button casts at the aimed point or direction, or at the nearest target in range for a skill
//   without an area; two taps within 0.3 s cast at the skill's own searched target.
// Main thread only.
#pragma once

#include "combat/indicators/IndicatorParams.h"
#include "engine/core/Math.h"
#include "engine/ui/canvas/EventData.h"

namespace Quor {

class Controller_Base;
class SkillHandler_Common;
class SkillHandler_Halo;
class SkillHandler_NormalAtk;
class Slot_Battle;

class Slot_Battle_Handler_Base {
  public:
    explicit Slot_Battle_Handler_Base(Slot_Battle& slot_battle) : m_slot_battle(&slot_battle) {}
    virtual ~Slot_Battle_Handler_Base() = default;
    Slot_Battle_Handler_Base(const Slot_Battle_Handler_Base&) = delete;
    Slot_Battle_Handler_Base& operator=(const Slot_Battle_Handler_Base&) = delete;

    virtual void OnTick() = 0;
    virtual void PointerEnter(engine::ui::BaseEventData& eventData) = 0;
    virtual void PointerExit(engine::ui::BaseEventData& eventData) = 0;
    virtual void PointerDown(engine::ui::PointerEventData& eventData) = 0;
    virtual void PointerUp(engine::ui::PointerEventData& eventData) = 0;
    virtual void PointerClick(engine::ui::PointerEventData& eventData) = 0;

    Slot_Battle* m_slot_battle;
};

class Slot_Battle_Handler_Null final : public Slot_Battle_Handler_Base {
  public:
    using Slot_Battle_Handler_Base::Slot_Battle_Handler_Base;
    void OnTick() override {}
    void PointerEnter(engine::ui::BaseEventData&) override {}
    void PointerExit(engine::ui::BaseEventData&) override {}
    void PointerDown(engine::ui::PointerEventData&) override {}
    void PointerUp(engine::ui::PointerEventData&) override {}
    void PointerClick(engine::ui::PointerEventData&) override {}
};

class Slot_Battle_Handler_NormalAtk final : public Slot_Battle_Handler_Base {
  public:
    Slot_Battle_Handler_NormalAtk(Slot_Battle& slot_battle, SkillHandler_NormalAtk& skillHandler);
    // While pressed, the range circle sits on the owner's body.
    void OnTick() override;
    void PointerEnter(engine::ui::BaseEventData&) override {}
    void PointerExit(engine::ui::BaseEventData&) override {}
    // Pressed; the range circle shows (alpha 1), sized (body radius + range) × 2.
    void PointerDown(engine::ui::PointerEventData& eventData) override;
    // Released; the range circle hides (alpha 0).
    void PointerUp(engine::ui::PointerEventData& eventData) override;
    void PointerClick(engine::ui::PointerEventData&) override {}

    SkillHandler_NormalAtk* m_skillHandler;
    bool m_pressed = false;
};

class Slot_Battle_Handler_Halo final : public Slot_Battle_Handler_Base {
  public:
    Slot_Battle_Handler_Halo(Slot_Battle& slot_battle, SkillHandler_Halo& skillHandler);
    // As the normal attack's.
    void OnTick() override;
    void PointerEnter(engine::ui::BaseEventData&) override {}
    void PointerExit(engine::ui::BaseEventData&) override {}
    void PointerDown(engine::ui::PointerEventData& eventData) override;
    void PointerUp(engine::ui::PointerEventData& eventData) override;
    // A tap switches the halo.
    void PointerClick(engine::ui::PointerEventData& eventData) override;

    // The halo switch: false (nothing changes) while the owner's skills are banned or the halo's toggle
    // cooldown runs, or when switching on with less energy than the cost; switching on pays the cost, off
    // refunds nothing. On success the switch shows the new state (without its listeners) and true.
    bool Change_HaloActivity();
    // The switch's listener (the player flipped it to `isOn`): a refused switch puts it back silently.
    void OnToggleChanged(bool isOn);

    SkillHandler_Halo* m_skillHandler;
    bool m_pressed = false;
};

class Slot_Battle_Handler_Common final : public Slot_Battle_Handler_Base {
  public:
    // Seconds within which a second tap casts.
    static constexpr double DOUBLE_CLICK_TIME = 0.3;
    // Distances and lengths at or below this count as zero.
    static constexpr float EPSILON = 1e-5f;

    // Also computes the aim indicators once, from the skill's demonstration area shape and its generated
    // object (IndicatorHelper::Get_IndicatorParams).
    Slot_Battle_Handler_Common(Slot_Battle& slot_battle, SkillHandler_Common& skillHandler);
    // While pressed, the range circle sits on the body and the area shape follows the first touch.
    void OnTick() override;
    void PointerEnter(engine::ui::BaseEventData& eventData) override;
    void PointerExit(engine::ui::BaseEventData& eventData) override;
    // Pressed; the skill's indicators show.
    void PointerDown(engine::ui::PointerEventData& eventData) override;
    // The cast by dragging out (see the header); the indicators hide in any case.
    void PointerUp(engine::ui::PointerEventData& eventData) override;
    // The cast by double tap (see the header).
    void PointerClick(engine::ui::PointerEventData& eventData) override;

    // Whether the skill aims at a place: it has a demonstration area shape or is tagged 生成.
    bool Aimed() const;

    SkillHandler_Common* m_skillHandler;
    IndicatorParams m_indicatorParams;
    bool m_inside = false;
    bool m_pressed = false;
    double m_lastClickTime = 0;
    int m_clickCount = 0;
};

}  // namespace Quor
