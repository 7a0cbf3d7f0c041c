/*
 * Turns a dropdown choice and four step buttons into a property and a minimum value, then tests
 * armour pieces against that pair. Awake must run first, because it fills the child pointers that
 * most other methods use unchecked. A choice goes through OnDropdownChanged, which takes the
 * property from another row, to Set_PropertyType, which restarts the stepper; the buttons go
 * through Update_Value. Both take the value from the configuration by step index, so index, value
 * and text change together, and Check reads only the stored property and value.
 */
#include "ui/input/PropertyFilter.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Config_System.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/widgets/Button.h"
#include "ui/input/Dropdown_ArmorProp.h"
#include "ui/seams/UiToScreens.h"

namespace Quor {
namespace {

using Property = Data::Enum_ArmorProp::Enum;

}  // namespace

// A missing child or component throws. All lookups come before the first listener is added, so a
// broken template fails with nothing wired.
void PropertyFilter::Awake() {
    auto part = [this](const char* path) -> engine::Transform* {
        engine::Transform* t = transform()->Find(path);
        if (!t)
            throw std::logic_error("PropertyFilter \"" + gameObject()->name() + "\": no child \"" + path +
                                   "\"");
        return t;
    };
    auto button = [&part](const char* path) -> engine::ui::Button* {
        engine::ui::Button* b = part(path)->gameObject()->GetComponent<engine::ui::Button>();
        if (!b) throw std::logic_error(std::string("PropertyFilter: \"") + path + "\" has no button");
        return b;
    };
    m_dropdown = part("Dropdown")->gameObject()->GetComponent<Dropdown_ArmorProp>();
    if (!m_dropdown) throw std::logic_error("PropertyFilter: \"Dropdown\" has no Dropdown_ArmorProp");
    m_trans_panel_button = part("Panel_Button");
    m_text_value = part("Panel_Button/Text_Value")->gameObject()->GetComponent<engine::ui::Text>();
    if (!m_text_value) throw std::logic_error("PropertyFilter: \"Panel_Button/Text_Value\" has no text");
    m_button_plus = button("Panel_Button/Button_Plus");
    m_button_plus2 = button("Panel_Button/Button_Plus2");
    m_button_minus = button("Panel_Button/Button_Minus");
    m_button_minus2 = button("Panel_Button/Button_Minus2");

    m_dropdown->onValueChanged().AddListener([this](int property) { OnDropdownChanged(property); });
    m_button_plus->onClick().AddListener([this] { Update_Value(1); });
    m_button_plus2->onClick().AddListener([this] { Update_Value(10); });
    m_button_minus->onClick().AddListener([this] { Update_Value(-1); });
    m_button_minus2->onClick().AddListener([this] { Update_Value(-10); });
    // The row starts as its dropdown shows it.
    Set_PropertyType(static_cast<Property>(m_dropdown->value()));
}

void PropertyFilter::OnDropdownChanged(int property) {
    const auto chosen = static_cast<Property>(property);
    if (chosen != Property::无) {
        for (PropertyFilter* row : UiToScreens::Get().PropertyFilterRows()) {
            // Skipping this row lets it choose its own property again without being cleared by its
            // own search.
            if (!row || row == this || row->m_propertyType != chosen) continue;
            // Without a notification the other row's listener does not run, so its property has to
            // be cleared explicitly in the next step.
            row->m_dropdown->SetValueWithoutNotify(0);
            row->Set_PropertyType(Property::无);
            break;
        }
    }
    Set_PropertyType(chosen);
}

void PropertyFilter::Set_PropertyType(Data::Enum_ArmorProp::Enum property) {
    // Index, value and text keep their old contents here. Update_Value and Check test the property
    // first, so the leftovers have no effect, and the next real property overwrites them.
    if (property == Property::无) {
        m_propertyType = property;
        m_trans_panel_button->gameObject()->SetActive(false);
        return;
    }
    // The lookups refuse a property outside the ten before anything changes.
    const Data::Data_Config_System& config = Data::Data_Config_System::Instance();
    const float minValue = config.Get_PropertyValue_MinValue(property);
    const float slice = config.Get_PropertyValue_SliceValue(property);
    m_propertyType = property;
    m_trans_panel_button->gameObject()->SetActive(true);
    m_minValue = minValue;
    m_perSliceValue = slice;
    m_currentIndex = 0;
    // Values are taken the way the pieces' own values are drawn (rounded to 4 decimals), so a piece
    // holding exactly the shown value passes the filter.
    m_currentValue = config.PropertyValueOfStep(property, 0);
    // The text is built from the property and the value, so both must be stored before this call.
    Update_TextValue();
}

void PropertyFilter::Update_Value(int step) {
    if (m_propertyType == Property::无) return;
    const Data::Data_Config_System& config = Data::Data_Config_System::Instance();
    // A slice count of 0 gives 0 here instead of −1, because std::clamp needs a lower bound that
    // is not above the upper one.
    const int last = std::max(config.m_armorProp_sliceCount - 1, 0);
    // The sum is widened so it cannot overflow before it is clamped. With 20 slices the last index
    // is 19: index 15 plus 10 gives 25 and becomes 19, index 4 minus 10 gives −6 and becomes 0.
    const int index = static_cast<int>(
        std::clamp(static_cast<long long>(m_currentIndex) + step, 0LL, static_cast<long long>(last)));
    if (index == m_currentIndex) return;
    m_currentIndex = index;
    // Looked up from the index instead of added to the old value, so repeated steps gather no
    // rounding error.
    m_currentValue = config.PropertyValueOfStep(m_propertyType, index);
    Update_TextValue();
}

void PropertyFilter::Update_TextValue() {
    if (!m_text_value) return;
    // Properties 4 to 10 are stored as fractions: 0.125 is multiplied by 100 and shown as "12.5%".
    const int property = static_cast<int>(m_propertyType);
    if (property >= 1 && property <= 3)
        m_text_value->set_text(engine::text::FormatNumber(m_currentValue));
    else if (property >= 4 && property <= 10)
        m_text_value->set_text(engine::text::FormatComposite("{0:0.##}%", m_currentValue * 100));
}

bool PropertyFilter::Check(const Data::Slot_Handler_Armor& piece) const {
    if (m_propertyType == Property::无) return true;
    const auto found = piece.m_sortedDict_armorProp.find(m_propertyType);
    // A piece without the property fails, whatever the row's minimum is.
    return found != piece.m_sortedDict_armorProp.end() && found->second >= m_currentValue;
}

void PropertyFilter::Clear() {
    m_dropdown->Hide();
    // The notification arrives as OnDropdownChanged(0), which skips the search through the other
    // rows and clears only this one.
    m_dropdown->set_value(0);
    // A dropdown already at 0 tells no one; the row still ends without a property.
    if (m_propertyType != Property::无) Set_PropertyType(Property::无);
}

void PropertyFilter::RegisterTemplateType() {
    engine::ui::TemplateRegistry::Register<PropertyFilter>("PropertyFilter", [](auto&, PropertyFilter&) {});
}

}  // namespace Quor
