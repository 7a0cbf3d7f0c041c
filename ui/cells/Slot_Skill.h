// The list cell of a skill record: the frame of its kind, its icon, name and unlock level, with a lock
// mask while the player's level is below that level.
//
// The skill catalogues and the skill build editors list player skills with it. The record is the combat
// layer's Data_Skill_Base, held as its data-layer base; what the cell shows of it comes through
// UiToCombat. The player's level is the local-data store's (the main loadout's while there is one).
// Screens take the cells from a pool and re-bind them with SetData; the cell's object owns the component.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "ui/cells/Slot_Base.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Quor {

namespace Data {
class SoDataBase;
}

class Slot_Skill final : public Slot_Base {
  public:
    // Shows the skill and keeps `onClick`, which the cell's button runs (none: clicks do nothing). The
    // lock mask "Image_Unlocked" shows "蒙版_普通攻击" for a normal attack and "蒙版_技能" otherwise while
    // the player's level is below the skill's unlock level, and is hidden otherwise; its text holds the
    // unlock level. No skill: no icon, no name, no mask.
    void SetData(std::shared_ptr<const Data::SoDataBase> data_skill, std::function<void()> onClick);
    const std::shared_ptr<const Data::SoDataBase>& m_data_skill() const { return m_data_skill_; }

    // The player's level the lock mask compares with: the local-data store's, 1 without one.
    static int PlayerLevel();

    // Finds "Button_Slot" (its image is the frame), "Image_Icon", "Text_Name", "Image_Unlocked" and
    // "Image_Unlocked/Text_UnlockPlayerLevel" and wires the button.
    void Awake() override;

    engine::ui::Button* m_button_slot = nullptr;
    engine::ui::Image* m_image_slot = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::ui::Text* m_text_name = nullptr;
    engine::ui::Image* m_image_unlocked = nullptr;
    engine::ui::Text* m_text_unlockPlayerLevel = nullptr;
    std::function<void()> _onClick;

  protected:
    std::string_view CellName() const override { return "Slot_Skill"; }

  private:
    std::shared_ptr<const Data::SoDataBase> m_data_skill_;
};

}  // namespace Quor
