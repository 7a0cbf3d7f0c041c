// Dropdown_ArmorProp: the engine dropdown listing the armour properties, opening scrolled to the chosen one.
//
// Its options are the display names of the eleven armour properties, 无 (no property) to 韧性, in value
// order, so the dropdown's value is the chosen Enum_ArmorProp::Enum. When a tap opens the list, the list
// content is sized to hold every option and scrolled so that the chosen option starts the visible page
// (an option on the last page shows that page). The inventory's property filter rows use it. The
// dropdown's object owns the component; the open list belongs to the engine dropdown.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/widgets/Dropdown.h"

namespace engine::ui {
class ScrollRect;
}

namespace Quor {

class Dropdown_ArmorProp : public engine::ui::Dropdown {
  public:
    // The options already stand when a template gives the dropdown its value.
    Dropdown_ArmorProp();

    // The eleven options, built once: Enum_ArmorProp::ToGoodString of 0 to 10.
    static const std::vector<OptionData>& m_list_optionData();

    // After the engine dropdown's own set-up: the options, the option size and the options per page
    // (template height / option height, halves to even).
    void Awake() override;
    // Opens the list as the engine dropdown does, then sizes and scrolls it to the chosen option.
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    // Makes templates able to carry the component as "Dropdown_ArmorProp" with the fields of "Dropdown".
    static void RegisterTemplateType();

  protected:
    // Takes the new list's scroll view.
    engine::GameObject* CreateDropdownList(engine::GameObject* templateObject) override;
    void DestroyDropdownList(engine::GameObject* list) override;

  public:
    // The open list's scroll view, or null while the list is closed.
    engine::ui::ScrollRect* m_scrollRect = nullptr;
    engine::Vector2 m_item_size;
    int m_count_onePage = 0;
    int m_totalCount = 0;
    int m_firstIndex_lastPage = 0;
};

}  // namespace Quor
