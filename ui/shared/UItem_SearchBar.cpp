/*
 * Runs a search bar that switches between a collapsed button and an open field, and reports the
 * entered text to the screen that borrowed it. SetParent hands the bar over with a new callback;
 * the buttons then expand, collapse, clear or search. Clearing also searches, so the borrower sees
 * the empty text at once.
 */
#include "ui/shared/UItem_SearchBar.h"

#include <utility>

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "ui/framework/AdaptiveHelper.h"

namespace Quor {

UItem_SearchBar::UItem_SearchBar() : UItem_Widget("UItem_SearchBar") {
    engine::Transform* panelOpen = FindChild("Panel_Open");
    engine::Transform* panelClose = FindChild("Panel_Close");
    m_go_panel_open_ = panelOpen->gameObject();
    m_go_panel_close_ = panelClose->gameObject();
    engine::ui::InputField* inputField = FindPart<engine::ui::InputField>("Panel_Close/InputField");
    m_inputField_ = inputField;

    // The bar is authored for 1080 × 2400; the collapsed button and the field follow the screen's aspect.
    AdaptiveHelper::ToScale(panelOpen);
    AdaptiveHelper::ToPosition(panelOpen, true, true);
    AdaptiveHelper::ToScale(inputField->transform());
    AdaptiveHelper::ToPosition(inputField->transform(), true, true);

    // Wraps a step into a click listener that does nothing once the widget is gone. The steps
    // capture nothing, so they convert to plain function pointers and receive the bar as an
    // argument.
    auto guarded = [this, alive = lifeToken()](void (*step)(UItem_SearchBar&)) {
        return [this, alive, step] {
            if (!alive.expired()) step(*this);
        };
    };
    FindPart<engine::ui::Button>("Panel_Open")->onClick().AddListener(guarded([](UItem_SearchBar& bar) {
        bar.SetExpanded(true);
    }));
    // Collapsing leaves both the text and the last search result as they are; only Clear empties
    // the field.
    FindPart<engine::ui::Button>("Panel_Close")->onClick().AddListener(guarded([](UItem_SearchBar& bar) {
        bar.SetExpanded(false);
    }));
    FindPart<engine::ui::Button>("Panel_Close/InputField/Button_Clear")
        ->onClick()
        .AddListener(guarded([](UItem_SearchBar& bar) { bar.Clear(); }));
    FindPart<engine::ui::Button>("Panel_Close/InputField/Button_Search")
        ->onClick()
        .AddListener(guarded([](UItem_SearchBar& bar) { bar.Search(); }));
}

void UItem_SearchBar::SetParent(engine::Transform* parent, SearchAction onSearch) {
    PlaceUnder(parent);
    if (engine::RectTransform* root = m_recT()) {
        // Zero offsets make the bar's rectangle match its anchors exactly under the new parent.
        root->set_offsetMin({0, 0});
        root->set_offsetMax({0, 0});
    }
    SetExpanded(false);
    // The callback is replaced before Clear, so the search for the empty text reaches the new
    // borrower and not the previous one.
    _onSearch = std::move(onSearch);
    Clear();
}

void UItem_SearchBar::Clear() {
    if (engine::ui::InputField* field = m_inputField_.get()) field->set_text("");
    Search();
}

void UItem_SearchBar::Search() {
    engine::ui::InputField* field = m_inputField_.get();
    // An empty callback is allowed: the bar still opens and clears but reports nothing.
    if (!_onSearch || field == nullptr) return;
    // A copy: the callback may hand the bar to another screen (a new callback) while it runs.
    const SearchAction onSearch = _onSearch;
    const std::string text = field->text();
    onSearch(text);
}

// The panels are named for what a click on them does: Panel_Open shows while collapsed,
// Panel_Close while expanded. Exactly one is active after this call if both exist.
void UItem_SearchBar::SetExpanded(bool expanded) {
    if (engine::GameObject* open = m_go_panel_open_.get()) open->SetActive(!expanded);
    if (engine::GameObject* close = m_go_panel_close_.get()) close->SetActive(expanded);
}

bool UItem_SearchBar::IsExpanded() const {
    engine::GameObject* close = m_go_panel_close_.get();
    return close != nullptr && close->activeSelf();
}

}  // namespace Quor
