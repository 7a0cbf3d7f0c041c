#include "ui/shared/UItem_TutorialHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/Extension.h"

namespace Quor {
namespace {

// Identifies the continuation listener among the removable listeners of _onNextDialog.
constexpr char kContinuationTag = 0;

// Unicode White_Space: the separators of the space, line and paragraph kinds and the controls 9-13, 133.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

UItem_TutorialHelper::UItem_TutorialHelper() : UItem_Widget("UItem_TutorialHelper") {
    engine::Transform* mask = FindChild("Panel_Mask");
    if (mask->childCount() < 4) {
        throw std::logic_error("UItem: the template \"" + location() +
                               "\" needs four dark panels under \"Panel_Mask\"");
    }
    m_trans_panel_mask_ = mask->gameObject();
    for (int i = 0; i < 4; ++i) {
        engine::Transform* panel = mask->GetChild(i);
        if (!panel->isRect()) {
            throw std::logic_error("UItem: the dark panel " + std::to_string(i) + " of the template \"" +
                                   location() + "\" is not a rectangle");
        }
        m_recT_masks[i] = panel->gameObject();
    }
    m_dialogBottom = FindDialog("Panel_DialogBottom");
    m_dialogTop = FindDialog("Panel_DialogTop");

    for (Dialog* dialog : {&m_dialogBottom, &m_dialogTop}) {
        dialog->button->onClick().AddListener([this, alive = lifeToken()] {
            if (!alive.expired()) _onNextDialog.Invoke();
        });
    }
    if (engine::RectTransform* root = m_recT()) root->gameObject()->SetActive(false);
}

UItem_TutorialHelper::Dialog UItem_TutorialHelper::FindDialog(const std::string& panel) {
    Dialog dialog;
    dialog.group = FindPart<engine::ui::CanvasGroup>(panel);
    dialog.button = FindPart<engine::ui::Button>(panel + "/Button_Next");
    dialog.content = FindPart<engine::ui::TextGraphic>(panel + "/Button_Next/Text_Content");
    dialog.continueText = FindPart<engine::ui::TextGraphic>(panel + "/Button_Next/Text_Continue");
    return dialog;
}

engine::RectTransform* UItem_TutorialHelper::m_recT_mask(int index) const {
    if (index < 0 || index >= 4) return nullptr;
    engine::GameObject* panel = m_recT_masks[index].get();
    return panel != nullptr ? panel->rectTransform() : nullptr;
}

engine::Rect UItem_TutorialHelper::HoleOf(std::optional<engine::Rect> hole) {
    if (!hole) return {0, 0, 0, 0};
    // Anchors outside the overlay, or a negative size, would cross the panels over each other and uncover
    // parts of the screen the script never meant to open: the hole is its part inside the overlay, and a
    // negative width or height opens nothing on that axis.
    const float width = std::isnan(hole->width) ? 0.0f : std::max(hole->width, 0.0f);
    const float height = std::isnan(hole->height) ? 0.0f : std::max(hole->height, 0.0f);
    const float xMin = Clamp01(hole->x), xMax = Clamp01(hole->x + width);
    const float yMin = Clamp01(hole->y), yMax = Clamp01(hole->y + height);
    return {xMin, yMin, std::max(xMax - xMin, 0.0f), std::max(yMax - yMin, 0.0f)};
}

bool UItem_TutorialHelper::IsBlank(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<char32_t> c = engine::utf8::Next(text, i);
        // A malformed byte shows as a replacement mark, so it is something to read.
        if (!c || !IsWhiteSpace(*c)) return false;
    }
    return true;
}

bool UItem_TutorialHelper::IsShown() const {
    engine::RectTransform* root = m_recT();
    return root != nullptr && root->gameObject()->activeSelf();
}

void UItem_TutorialHelper::Active(std::optional<engine::Rect> hole, std::string_view topDialog,
                                  std::string_view bottomDialog, NextDialogAction onNextDialog) {
    engine::RectTransform* root = m_recT();
    if (root == nullptr) return;
    // A new showing replaces whatever the previous one was waiting to run.
    DropContinuation();
    const std::uint64_t showing = ++m_showCount;

    // 1. Over every screen and popup.
    engine::Transform* top = GameManager::RootHandler().Trans_Canvas_CameraHigh();
    if (top == nullptr) {
        throw std::logic_error("UItem_TutorialHelper.Active: the scene has no top canvas layer");
    }
    root->gameObject()->SetActive(true);
    root->SetParent(top, false);
    root->SetAsLastSibling();
    root->set_offsetMin({0, 0});
    root->set_offsetMax({0, 0});
    root->set_anchoredPosition3D({0, 0, 0});

    // 2. The four dark panels around the hole; each spans exactly its anchors.
    const engine::Rect h = HoleOf(hole);
    const float x = h.x, y = h.y, w = h.width, hh = h.height;
    const engine::Vector2 anchors[4][2] = {
        {{0, 0}, {x + w, y}},       // below the hole, from the left edge to its right side
        {{x + w, 0}, {1, y + hh}},  // right of it, from the bottom up to its top
        {{0, y}, {x, 1}},           // left of it, from its bottom up to the top
        {{x, y + hh}, {1, 1}},      // above it, from its left side to the right edge
    };
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* panel = m_recT_mask(i);
        if (panel == nullptr) continue;
        panel->set_anchorMin(anchors[i][0]);
        panel->set_anchorMax(anchors[i][1]);
        panel->set_offsetMin({0, 0});
        panel->set_offsetMax({0, 0});
    }

    // 3.-4. The dialogs, with or without the hint to continue.
    const bool withContinue = static_cast<bool>(onNextDialog);
    ShowDialog(m_dialogBottom, bottomDialog, withContinue);
    ShowDialog(m_dialogTop, topDialog, withContinue);

    // End-of-frame work runs on the always host: a battle's stop ends the normal host's routines and would
    // silently drop the continuation or leave the boxes at their old sizes.
    Tools::CoroutineHelper::CoroutineHandler* host = Tools::CoroutineHelper::AlwaysHandler();
    if (withContinue) {
        // Registered at the end of the frame, so that a continuation which opens the next dialog is not
        // swept away by the listener of the dialog that ran it.
        Tools::CoroutineHelper::WaitAtEndFrame(
            host, [this, alive = lifeToken(), showing, action = std::move(onNextDialog)]() mutable {
                if (alive.expired() || showing != m_showCount || !IsShown()) return;
                _onNextDialog.AddListener_NonPersistent(NextDialogListener(std::move(action)));
            });
    }
    // 5. Rebuild every layout group of the overlay at once.
    Tools::CoroutineHelper::WaitAtEndFrame(
        host, [root = engine::Ref<engine::GameObject>(root->gameObject())] {
            engine::GameObject* overlay = root.get();
            if (overlay == nullptr) return;
            std::vector<engine::ui::LayoutGroup*> groups;
            overlay->GetComponentsInChildren(groups);
            for (engine::ui::LayoutGroup* group : groups) {
                engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(group->transform());
            }
        });
}

void UItem_TutorialHelper::Close() {
    DropContinuation();
    ++m_showCount;
    if (engine::RectTransform* root = m_recT()) root->gameObject()->SetActive(false);
}

void UItem_TutorialHelper::ShowDialog(Dialog& dialog, std::string_view text, bool withContinue) {
    engine::ui::CanvasGroup* group = dialog.group.get();
    if (group == nullptr) return;
    const bool shown = !IsBlank(text);
    Tools::Extension::SetActive(*group, shown);
    if (shown) {
        if (engine::ui::TextGraphic* content = dialog.content.get()) content->set_text(std::string(text));
    }
    if (engine::ui::TextGraphic* hint = dialog.continueText.get())
        hint->gameObject()->SetActive(withContinue);
}

Tools::Listener<> UItem_TutorialHelper::NextDialogListener(NextDialogAction action) {
    return Tools::Listener<>::Keyed(this, &kContinuationTag,
                                    [this, alive = lifeToken(), action = std::move(action)] {
                                        if (alive.expired()) return;
                                        Close();
                                        action();
                                        // The continuation may have ended the run (and this overlay with it).
                                        if (!alive.expired()) _onNextDialog.RemoveAllListener();
                                    });
}

void UItem_TutorialHelper::DropContinuation() {
    _onNextDialog.RemoveListener_NonPersistent(NextDialogListener({}));
}

}  // namespace Quor
