// PropertyFilter: one row of the inventory's armour-property filter, a property dropdown and a value stepper.
//
// The player picks a property in the row's dropdown and steps the lowest value a piece must have with
// four buttons (+1, +10, −1, −10 steps of the property's range); a row without a property accepts every
// piece and hides its stepper. A property is filtered by one row at a time: a row taking a property
// clears the first other row that holds it. The rows are the inventory screen's filter rows
// (UiToScreens::PropertyFilterRows). The row's object owns the component; its dropdown, stepper and
// buttons are children of the same template.
#pragma once

#include "data/records/Enum_ArmorProp.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Quor::Data {
class Slot_Handler_Armor;
}

namespace Quor {

class Dropdown_ArmorProp;

class PropertyFilter : public engine::Component {
  public:
    // Stores the property; 0 hides the stepper. Otherwise shows the stepper at index 0 with the
    // property's lowest value (system configuration) and writes the text.
    void Set_PropertyType(Data::Enum_ArmorProp::Enum property);
    // Moves the index by `step`, kept within [0, slice count − 1]; a changed index takes its value and
    // rewrites the text. Does nothing while the row has no property.
    void Update_Value(int step);
    // Properties 1 to 3 show the value as a plain number, 4 to 10 as per cent "{0:0.##}%"; property 0
    // leaves the text as it is.
    void Update_TextValue();
    // True when the row has no property, or the piece has the property among its random properties
    // with a value at least the row's value.
    bool Check(const Data::Slot_Handler_Armor& piece) const;
    // Hides the dropdown's list and sets it to no property, with notification: the row drops its
    // property and hides its stepper.
    void Clear();

    // Finds the children, wires the dropdown and the four buttons, and shows the dropdown's property.
    void Awake() override;

    // Makes templates able to carry the component as "PropertyFilter" (no fields: the parts are found
    // by name).
    static void RegisterTemplateType();

  private:
    // The dropdown chose `property`: the first other row holding it is cleared silently, then this
    // row takes it.
    void OnDropdownChanged(int property);

  public:
    Dropdown_ArmorProp* m_dropdown = nullptr;
    engine::Transform* m_trans_panel_button = nullptr;
    engine::ui::Text* m_text_value = nullptr;
    engine::ui::Button* m_button_plus = nullptr;
    engine::ui::Button* m_button_plus2 = nullptr;
    engine::ui::Button* m_button_minus = nullptr;
    engine::ui::Button* m_button_minus2 = nullptr;
    Data::Enum_ArmorProp::Enum m_propertyType = Data::Enum_ArmorProp::Enum::无;
    float m_minValue = 0;
    float m_perSliceValue = 0;
    float m_currentValue = 0;
    int m_currentIndex = 0;
};

}  // namespace Quor
