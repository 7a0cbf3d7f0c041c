/*
 * Shows one place of the skill build and turns pointer input into screen calls. Awake creates the
 * pointer handler, whose long press runs OpenInfo and whose click runs OnClick. SetData stores the
 * skill and panel type that OpenInfo later passes to the popup, while OnClick depends only on the
 * cell's position among its siblings.
 */
#include "ui/cells/Slot_Skill_Config.h"

#include <string>
#include <utility>

#include "data/records/NotImplementedError.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/canvas/Image.h"
#include "ui/cells/SlotHelper.h"
#include "ui/seams/UiToCombat.h"
#include "ui/seams/UiToScreens.h"

namespace Quor {

void Slot_Skill_Config::Awake() {
    m_image_slot = Part<engine::ui::Image>("Image_Slot");
    m_image_icon = Part<engine::ui::Image>("Image_Icon");
    m_text_name = Part<engine::ui::Text>("Text_Name");
    m_trans_removeButton = Child("Box_RemoveButton");
    m_pointerHandler =
        std::make_unique<PointerHandler>(*Part<engine::ui::EventTrigger>("Image_Slot"), INFO_OPEN_TIME);
    // Both callbacks capture the cell, which owns the handler and so outlives its use of them.
    m_pointerHandler->_onLongPress = [this] { OpenInfo(); };
    m_pointerHandler->_onPointerClick = [this](engine::ui::PointerEventData&) { OnClick(); };
}

void Slot_Skill_Config::SetData(std::int32_t lastPanelType, std::shared_ptr<const Data::SoDataBase> skill) {
    m_lastPanelType = lastPanelType;
    m_data_skill_ = std::move(skill);
    m_image_icon->gameObject()->SetActive(m_data_skill_ != nullptr);
    if (!m_data_skill_) {
        ShowFrame(*m_image_slot, "圆形_待添加");
        m_text_name->gameObject()->SetActive(false);
        // Only the button this cell holds: an editor that has just moved the skill to another cell shows
        // the button there, and emptying the skill's old cell must not take it away.
        SlotHelper::Recover_ConfigRemoveButton_Skill(m_trans_removeButton);
        return;
    }
    UiToCombat::SkillFacts facts = UiToCombat::Get().Skill(*m_data_skill_);
    ShowSprite(*m_image_slot, std::move(facts.slotIcon));
    ShowSprite(*m_image_icon, std::move(facts.icon));
    m_text_name->set_text(facts.name);
    // Set for every filled cell, since the empty branch hides the name object and a later skill
    // must bring it back.
    m_text_name->gameObject()->SetActive(lastPanelType != LAST_PANEL_TYPE_UH_ACTOR);
}

void Slot_Skill_Config::OpenInfo() {
    // A long press also fires on an empty cell, where there is no skill to show.
    if (!m_data_skill_) return;
    UiToScreens::Get().OpenSkillPopupFromCell(m_data_skill_, m_lastPanelType, gameObject()->rectTransform());
}

void Slot_Skill_Config::OnClick() {
    using Editor = UiToScreens::ConfigEditor;
    UiToScreens& screens = UiToScreens::Get();
    // The place is the sibling index, so the cells must be the first five children of their
    // parent, in build order; another object placed ahead of them would shift every place.
    const int place = transform()->GetSiblingIndex();
    // Checked before any editor is touched, so the throw leaves the open screens unchanged.
    if (place > 4) {
        throw Data::NotImplementedError("<Slot_Skill_Config.OnClick> error,reason:the slot index is " +
                                        std::to_string(place) + ".");
    }
    if (place == 0) {
        if (screens.ConfigEditorOpen(Editor::Skill)) screens.CloseConfigEditor(Editor::Skill);
        screens.OpenConfigEditor(Editor::NormalAtk);
        return;
    }
    if (screens.ConfigEditorOpen(Editor::NormalAtk)) screens.CloseConfigEditor(Editor::NormalAtk);
    screens.OpenConfigEditor(Editor::Skill);
    // Place 3, for example, closes an open normal-attack editor, opens the skill editor and then
    // selects 3. The index is set last, once the editor has been opened.
    screens.SetConfigSkillIndex(place);
}

}  // namespace Quor
