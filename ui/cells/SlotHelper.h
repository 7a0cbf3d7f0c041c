// Decorations on list cells (slots): pooled particle outlines and darkening masks, and the two single
// remove buttons of the build editors.
//
// Screens mark the selected cell with an outline (square or circle, sized from the cell's width) and
// darken cells with a mask that stays below the cell's last child (a lock mark, a count). A cell carries
// at most one outline and one mask; adding again while one is there does nothing. Outlines and masks come
// from the object pools of their templates and go back there when removed; the two remove buttons are
// single objects made on first use and moved from cell to cell. Static state for the whole run; main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}

namespace Quor {

class SlotHelper final {
  public:
    static constexpr std::string_view LOCATION_OUTLINE_SQUARE = "SlotOutline_Square";
    static constexpr std::string_view LOCATION_OUTLINE_CIRCLE = "SlotOutline_Circle";
    static constexpr std::string_view LOCATION_MASK_SQUARE = "SlotMask_Square";
    static constexpr std::string_view LOCATION_MASK_CIRCLE = "SlotMask_Circle";
    static constexpr std::string_view LOCATION_CONFIG_REMOVE_BUTTON = "ConfigRemoveButton";
    // A square outline's particles are this many cell widths wide.
    static constexpr float OUTLINE_SQUARE_SCALE = 1.15f;

    SlotHelper() = delete;

    // ---- Outlines ----
    // Unless the slot has an outline: takes an active square outline from its pool, puts it under the
    // slot (zero position, scale 1), sets its particles' start size to the slot's width × 1.15 and
    // records it. The slot must be a UI rectangle (std::invalid_argument otherwise).
    static void AddOutline_Square(engine::RectTransform* slot);
    // The same with the circle outline and start size = slot width × `scale` (0.6 normal-attack cells,
    // 0.8 skill cells, 1.22 actor, trait and monster cells).
    static void AddOutline_Circle(engine::RectTransform* slot, float scale);
    // Forgets the slot's outline and returns it to its pool; nothing when the slot has none. An outline
    // of the other shape stays (with a warning): it belongs to whoever added it.
    static void RecoverOutline_Square(const engine::Transform* slot);
    static void RecycleOutline_Circle(const engine::Transform* slot);

    // ---- Masks ----
    // Unless the slot has a mask: takes an active mask from its pool, puts it under the slot stretched
    // over it, moves it just below the slot's last child (sibling index child count − 2) and records it.
    static void AddMask_Square(engine::RectTransform* slot);
    static void AddMask_Circle(engine::RectTransform* slot);
    // Forgets the slot's mask and returns it to its pool; same rules as the outlines.
    static void RecoverMask_Square(const engine::Transform* slot);
    static void RecycleMask_Circle(const engine::Transform* slot);

    // The outline or mask recorded on a slot, or null.
    static engine::GameObject* OutlineOf(const engine::Transform* slot);
    static engine::GameObject* MaskOf(const engine::Transform* slot);

    // ---- Remove buttons ----
    // Shows the skill build's remove button under `slot` (zero position, scale 1). Made on first use
    // from "ConfigRemoveButton" with its one click action: hide the button, then empty the main
    // loadout's skill slot ConfigIndex (id −1, UiToBattle) and show the skill build editor's cell
    // ConfigIndex − 1 empty (UiToScreens). With no slot being edited (ConfigIndex outside 1..4) or no
    // editor at all the click only hides the button.
    static void Add_ConfigRemoveButton_Skill(engine::Transform* slot);
    // Hides the skill remove button; nothing when it was never made.
    static void Recover_ConfigRemoveButton_Skill();
    // Hides it only while it sits under `holder`, so that a cell that shows empty does not hide the
    // button another cell is showing.
    static void Recover_ConfigRemoveButton_Skill(const engine::Transform* holder);
    // Shows the armour build's remove button under `slot`; its click hides it, then runs `onClick`,
    // the action of the latest call only.
    static void Add_ConfigRemoveButton_Armor(engine::Transform* slot, std::function<void()> onClick);
    // Hides the armour remove button; nothing when it was never made.
    static void Recover_ConfigRemoveButton_Armor();

    // The two buttons' roots; null before first use.
    static engine::RectTransform* m_recT_configRemoveButton_skill();
    static engine::RectTransform* m_recT_configRemoveButton_armor();
};

}  // namespace Quor
