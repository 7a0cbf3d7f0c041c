// One of the five cells of the skill build: place 0 holds the normal attack, places 1 to 4 the skills.
//
// The character screen and the two skill build editors show the main loadout's skills in these cells.
// Resting the pointer on a filled cell for INFO_OPEN_TIME seconds of unscaled time opens the skill popup
// (a PointerHandler on "Image_Slot" with that long-press time: entering starts the hold, leaving or
// clicking ends it); a click opens the build editor of the cell's place. The record is the combat layer's
// Data_Skill_Base, held as its data-layer base (UiToCombat tells what to show); the editors and the popup
// are the screens layer's (UiToScreens). The cell's object owns the component and its pointer handler.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/cells/Slot_Base.h"
#include "ui/input/PointerHandler.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Quor {

namespace Data {
class SoDataBase;
}

class Slot_Skill_Config final : public Slot_Base {
  public:
    // Seconds the pointer rests on a filled cell before the skill popup opens.
    static constexpr float INFO_OPEN_TIME = 1.0f;
    // The UH_Popup_Skill.LastPanelType of the character screen (UH_Actor), where the name stays hidden.
    static constexpr std::int32_t LAST_PANEL_TYPE_UH_ACTOR = 2;

    // Stores `lastPanelType` (a UH_Popup_Skill.LastPanelType value). No skill: the frame "圆形_待添加",
    // icon and name hidden, and the skill remove button hidden when it sits in this cell. A skill: the
    // frame of its kind and its icon; its name shown except on the character screen.
    void SetData(std::int32_t lastPanelType, std::shared_ptr<const Data::SoDataBase> skill);
    const std::shared_ptr<const Data::SoDataBase>& m_data_skill() const { return m_data_skill_; }
    std::int32_t LastPanelType() const { return m_lastPanelType; }

    // The hold timer: whether it runs and the unscaled seconds it has gathered.
    bool m_infoTimerActive() const { return m_pointerHandler && m_pointerHandler->TimerActive(); }
    float m_timer_openInfo() const { return m_pointerHandler ? m_pointerHandler->Timer() : 0.0f; }

    // The hold fired: opens the skill popup for the cell's skill (nothing while it shows none).
    void OpenInfo();
    // The click, by the cell's place among its siblings: place 0 closes the skill editor when open and
    // opens the normal-attack editor; places 1 to 4 close the normal-attack editor when open, open the
    // skill editor and make it edit that place. A place beyond 4 is a Data::NotImplementedError.
    void OnClick();

    // Finds "Image_Slot" (with its event trigger), "Image_Icon", "Text_Name" and "Box_RemoveButton" and
    // makes the pointer handler.
    void Awake() override;

    engine::ui::Image* m_image_slot = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::ui::Text* m_text_name = nullptr;
    engine::Transform* m_trans_removeButton = nullptr;
    std::unique_ptr<PointerHandler> m_pointerHandler;

  protected:
    std::string_view CellName() const override { return "Slot_Skill_Config"; }

  private:
    std::shared_ptr<const Data::SoDataBase> m_data_skill_;
    std::int32_t m_lastPanelType = 0;
};

}  // namespace Quor
