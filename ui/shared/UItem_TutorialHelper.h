// The tutorial overlay: a dark layer over every screen with one rectangular hole and two dialog boxes.
//
// Made once by UItem from the template "UItem_TutorialHelper" and hidden until the tutorial script shows it.
// "Panel_Mask" holds four dark panels (children 0 to 3) that Active lays around the hole, so touches reach
// the screens below only through it; "Panel_DialogBottom" and "Panel_DialogTop" are fading groups, each with
// a "Button_Next" holding "Text_Content" and "Text_Continue". A press on either button raises _onNextDialog;
// with a continuation, that closes the overlay and runs it once. UItem owns the overlay; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/tools/EventHelper.h"
#include "ui/shared/UItem_Widget.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class TextGraphic;
}  // namespace engine::ui

namespace Quor {

class UItem_TutorialHelper final : public UItem_Widget {
  public:
    using NextDialogAction = std::function<void()>;

    // Makes the overlay from its template, wires both dialog buttons to _onNextDialog and hides it.
    UItem_TutorialHelper();

    // Shows the overlay as the last child of the top canvas layer, stretched over it, darkening all but
    // `hole` (x, y, width, height in the overlay's normalized coordinates, 0 to 1 across and up; none
    // darkens everything; a hole reaching outside the overlay is cut to it). Each dialog shows its text,
    // or is hidden (transparent and not touchable) when the text is empty or white space. With
    // `onNextDialog` both "continue" texts show and, from the end of this frame, the first press on a
    // dialog closes the overlay and runs the action once; without it they are hidden and a press does
    // nothing more than raise the event. A continuation of an earlier call that has not run yet is dropped.
    // At the end of the frame the overlay's layout groups are rebuilt so the boxes fit their texts at once.
    void Active(std::optional<engine::Rect> hole, std::string_view topDialog, std::string_view bottomDialog,
                NextDialogAction onNextDialog = {});
    // Hides the overlay; a continuation still waiting is dropped.
    void Close();
    bool IsShown() const;

    // The hole Active uses for `hole`: none gives (0, 0, 0, 0); otherwise its part inside the unit square,
    // a negative width or height counting as 0.
    static engine::Rect HoleOf(std::optional<engine::Rect> hole);
    // Whether a dialog text counts as empty: no characters, or only Unicode white space.
    static bool IsBlank(std::string_view text);

    // ---- Parts ----
    engine::Transform* m_trans_panel_mask() const {
        engine::GameObject* mask = m_trans_panel_mask_.get();
        return mask != nullptr ? mask->transform() : nullptr;
    }
    // The dark panels 1 to 4 (index 0 to 3).
    engine::RectTransform* m_recT_mask(int index) const;
    engine::ui::CanvasGroup* m_group_panel_dialogBottom() const { return m_dialogBottom.group.get(); }
    engine::ui::Button* m_button_dialogBottom() const { return m_dialogBottom.button.get(); }
    engine::ui::TextGraphic* m_text_contentBottom() const { return m_dialogBottom.content.get(); }
    engine::ui::TextGraphic* m_text_continueBottom() const { return m_dialogBottom.continueText.get(); }
    engine::ui::CanvasGroup* m_group_panel_dialogTop() const { return m_dialogTop.group.get(); }
    engine::ui::Button* m_button_dialogTop() const { return m_dialogTop.button.get(); }
    engine::ui::TextGraphic* m_text_contentTop() const { return m_dialogTop.content.get(); }
    engine::ui::TextGraphic* m_text_continueTop() const { return m_dialogTop.continueText.get(); }

    // Raised by a press on either dialog's "Button_Next".
    Tools::EventHelper::Event<> _onNextDialog;

  private:
    struct Dialog {
        engine::Ref<engine::ui::CanvasGroup> group;
        engine::Ref<engine::ui::Button> button;
        engine::Ref<engine::ui::TextGraphic> content;
        engine::Ref<engine::ui::TextGraphic> continueText;
    };

    Dialog FindDialog(const std::string& panel);
    void ShowDialog(Dialog& dialog, std::string_view text, bool withContinue);
    // The removable listener that carries the current continuation (equal by owner and tag, whatever it
    // runs).
    Tools::Listener<> NextDialogListener(NextDialogAction action);
    // Drops the continuation listener, registered or still waiting for the end of the frame.
    void DropContinuation();

    engine::Ref<engine::GameObject> m_trans_panel_mask_;
    engine::Ref<engine::GameObject> m_recT_masks[4];
    Dialog m_dialogBottom;
    Dialog m_dialogTop;
    // Counts the calls of Active and Close; a deferred registration made for an older count is stale.
    std::uint64_t m_showCount = 0;
};

}  // namespace Quor
