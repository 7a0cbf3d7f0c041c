// The list cell of a trait record: the trait's icon on a button, and its name.
//
// The training setup lists the elite traits with it. The record is the actor layer's
// Data_Characteristic_Base, held as its data-layer base; what the cell shows of it comes through
// UiToActor. Screens take the cells from a pool and re-bind them with SetData; the cell's object owns the
// component.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "ui/cells/Slot_Base.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Quor {

namespace Data {
class SoDataBase;
}

class Slot_Characteristic final : public Slot_Base {
  public:
    // Shows the trait's icon on the icon button and its name, and keeps `onClick`, which the icon button
    // runs (none: clicks do nothing). No trait: no icon and no name.
    void SetData(std::shared_ptr<const Data::SoDataBase> data_characteristic, std::function<void()> onClick);
    const std::shared_ptr<const Data::SoDataBase>& m_data_characteristic() const {
        return m_data_characteristic_;
    }

    // Finds "Button_Icon" (with its image) and "Text_Name" and wires the button.
    void Awake() override;

    engine::ui::Button* m_button_icon = nullptr;
    engine::ui::Text* m_text_name = nullptr;
    std::function<void()> _onClick;

  protected:
    std::string_view CellName() const override { return "Slot_Characteristic"; }

  private:
    std::shared_ptr<const Data::SoDataBase> m_data_characteristic_;
};

}  // namespace Quor
