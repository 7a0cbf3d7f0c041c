// The list cell of an actor record: its picture and name on a button.
//
// The training setups and the skill demonstration list monsters and bosses with it. The record is the actor
// layer's Data_Actor_Base, held as its data-layer base; what the cell shows of it comes through UiToActor.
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

class Slot_Actor final : public Slot_Base {
  public:
    // Shows the actor's icon and name and keeps `onClick`, which the cell's button runs (none: clicks do
    // nothing). No actor: no icon and no name.
    void SetData(std::shared_ptr<const Data::SoDataBase> data_actor, std::function<void()> onClick);
    const std::shared_ptr<const Data::SoDataBase>& m_data_actor() const { return m_data_actor_; }

    // Finds "Button_Slot", "Image_Icon" and "Text_Name" and wires the button.
    void Awake() override;

    engine::ui::Button* m_button_slot = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::ui::Text* m_text_name = nullptr;
    std::function<void()> _onClick;

  protected:
    std::string_view CellName() const override { return "Slot_Actor"; }

  private:
    std::shared_ptr<const Data::SoDataBase> m_data_actor_;
};

}  // namespace Quor
