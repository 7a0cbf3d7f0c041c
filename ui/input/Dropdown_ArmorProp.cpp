/*
 * Fills a dropdown from one fixed option list and opens it scrolled to the current value. Awake
 * measures one option and how many fit on a page. A click lets the engine dropdown build its list,
 * during which CreateDropdownList stores the scroll view, then sizes and scrolls that view from
 * the measurements.
 */
#include "ui/input/Dropdown_ArmorProp.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "data/records/Enum_ArmorProp.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/templates/WidgetTemplates.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace Quor {

Dropdown_ArmorProp::Dropdown_ArmorProp() {
    set_options(m_list_optionData());
}

const std::vector<engine::ui::Dropdown::OptionData>& Dropdown_ArmorProp::m_list_optionData() {
    static const std::vector<OptionData> options = [] {
        std::vector<OptionData> list;
        // The bound is inclusive and entries go in by number, so an option's index equals its enum
        // value.
        for (int p = 0; p <= static_cast<int>(Data::Enum_ArmorProp::Enum::韧性); ++p)
            list.push_back(
                {Data::Enum_ArmorProp::ToGoodString(static_cast<Data::Enum_ArmorProp::Enum>(p)), nullptr});
        return list;
    }();
    return options;
}

void Dropdown_ArmorProp::Awake() {
    Dropdown::Awake();
    set_options(m_list_optionData());
    m_totalCount = static_cast<int>(options().size());
    // One option is the item that holds the option text.
    if (engine::ui::Text* text = itemText())
        if (engine::Transform* option = text->transform()->parent()) m_item_size = option->rect().size();
    const float pageHeight = templateRect() ? templateRect()->rect().height : 0.f;
    // With no measured height everything counts as one page, which keeps the list at its top.
    // Otherwise a 180 high template over 40 high options gives 4.5, rounded to 4.
    m_count_onePage =
        m_item_size.y > 0 ? static_cast<int>(std::nearbyint(pageHeight / m_item_size.y)) : m_totalCount;
}

void Dropdown_ArmorProp::OnPointerClick(engine::ui::PointerEventData& e) {
    Dropdown::OnPointerClick(e);
    if (!isActiveAndEnabled() || !IsInteractable() || !m_scrollRect) return;
    if (engine::Transform* content = m_scrollRect->content()) {
        content->SetSizeWithCurrentAnchors(engine::Transform::Axis::Horizontal, m_item_size.x);
        content->SetSizeWithCurrentAnchors(engine::Transform::Axis::Vertical,
                                           m_item_size.y * static_cast<float>(m_totalCount));
    }
    // With 11 options and 4 per page this is 7: option 3 scrolls to 1 - 3/7, about 0.57, while
    // option 9 would go negative and is held at 0, the bottom.
    m_firstIndex_lastPage = m_totalCount - m_count_onePage;
    if (m_firstIndex_lastPage > 0)
        m_scrollRect->set_verticalNormalizedPosition(
            std::max(1.f - static_cast<float>(value()) / static_cast<float>(m_firstIndex_lastPage), 0.f));
    else
        m_scrollRect->set_verticalNormalizedPosition(1);
}

engine::GameObject* Dropdown_ArmorProp::CreateDropdownList(engine::GameObject* templateObject) {
    engine::GameObject* list = Dropdown::CreateDropdownList(templateObject);
    m_scrollRect = list ? list->GetComponentInChildren<engine::ui::ScrollRect>() : nullptr;
    return list;
}

void Dropdown_ArmorProp::DestroyDropdownList(engine::GameObject* list) {
    // Cleared before the base call, so the pointer does not outlast the list.
    m_scrollRect = nullptr;
    Dropdown::DestroyDropdownList(list);
}

void Dropdown_ArmorProp::RegisterTemplateType() {
    engine::ui::WidgetTemplates::Register();
    engine::ui::TemplateRegistry::Register<Dropdown_ArmorProp>(
        "Dropdown_ArmorProp", [](auto& s, Dropdown_ArmorProp& d) {
            if (const auto* dropdown = engine::ui::TemplateRegistry::Find("Dropdown")) {
                // Only the branch that fits the stream's type is instantiated.
                if constexpr (std::decay_t<decltype(s)>::kReading)
                    dropdown->read(d, s);
                else
                    dropdown->write(d, s);
            }
        });
}

}  // namespace Quor
