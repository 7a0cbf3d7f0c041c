// The collapsible search bar of the build editors, catalogues and crafting selections.
//
// Made once by UItem from the template "UItem_SearchBar": "Panel_Open" (collapsed look, its button expands
// the bar), "Panel_Close" (expanded look, its button collapses it) with the input field "InputField" holding
// "Button_Clear" and "Button_Search". The open panel and the input field are fitted to the screen's aspect
// when the bar is made. A screen borrows the bar with SetParent, which also hands it the screen's search
// callback and runs it with an empty text. UItem owns the bar; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/shared/UItem_Widget.h"

namespace engine::ui {
class InputField;
}

namespace Quor {

class UItem_SearchBar final : public UItem_Widget {
  public:
    using SearchAction = std::function<void(const std::string&)>;

    // Makes the bar from its template, adapts it and wires its four buttons.
    UItem_SearchBar();

    // Puts the bar under `parent` (null: detached) without keeping its world position, at anchored position
    // (0, 0, 0) with edge offsets (0, 0), so it fills the area its anchors span; shows it collapsed, keeps
    // `onSearch` and clears the text, which runs onSearch("").
    void SetParent(engine::Transform* parent, SearchAction onSearch);
    // Empties the input field, then Search().
    void Clear();
    // Runs the search callback (when there is one) with the input field's text.
    void Search();

    // Expanded: "Panel_Close" shown and "Panel_Open" hidden; collapsed the other way round.
    void SetExpanded(bool expanded);
    bool IsExpanded() const;

    engine::GameObject* m_go_panel_open() const { return m_go_panel_open_.get(); }
    engine::GameObject* m_go_panel_close() const { return m_go_panel_close_.get(); }
    engine::ui::InputField* m_inputField() const { return m_inputField_.get(); }

  private:
    engine::Ref<engine::GameObject> m_go_panel_open_;
    engine::Ref<engine::GameObject> m_go_panel_close_;
    engine::Ref<engine::ui::InputField> m_inputField_;
    SearchAction _onSearch;
};

}  // namespace Quor
