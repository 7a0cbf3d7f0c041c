// What the UI layer needs of the screens layer: the popups a keyword link opens, the inventory screen's
// filter rows and the skill build editor.
//
// Until the screens layer lands, the application installs a stand-in: links log that no popup exists and
// show nothing, a filter row has no other rows, and there is no skill build editor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/Enum_ItemQuality.h"
#include "foundation/seams/Seam.h"

namespace Quor {

class PropertyFilter;

class UiToScreens : public Seam<UiToScreens> {
  public:
    static constexpr std::string_view kName = "UiToScreens";
    virtual ~UiToScreens() = default;

    // ---- The popups of the keyword links (EventTextKeyword). They receive parsed ids; finding the skill,
    // armour type or owned piece behind an id (and refusing one that has none) is the popup's job. ----
    // "玩家技能": the skill popup for the player skill `skillId`, returning to the screen `lastPanelType`
    // (a UH_Popup_Skill::LastPanelType value), with no source slot and no confirm action.
    virtual void OpenSkillPopup(std::int64_t skillId, std::int32_t lastPanelType) = 0;
    // "装备类型": the armour-type popup for `armorId` at `quality`, with no source slot, no confirm action
    // and its quality toggles inactive.
    virtual void OpenArmorTypePopup(std::int64_t armorId, Data::Enum_ItemQuality::Enum quality) = 0;
    // "装备实体": the owned-armour popup for the inventory piece `slotId`, no source slot, no confirm.
    virtual void OpenArmorPopup(std::int64_t slotId) = 0;
    // "生成物" and "召唤物": the generated-object and summoned-actor popups for `name`, at the pointer.
    virtual void OpenGeneraterPopup(const std::string& name) = 0;
    virtual void OpenSummonedPopup(const std::string& name) = 0;
    // "关键词": the glossary popup with `term` and its explanation, placed at the pointer.
    virtual void OpenKeywordPopup(const std::string& term, const std::string& explanation) = 0;

    // ---- The inventory screen ----
    // Its armour-property filter rows, among which a property is held by one row at a time.
    virtual std::vector<PropertyFilter*> PropertyFilterRows() = 0;

    // ---- The skill build editor (UH_Config_Skill) ----
    // The skill slot it edits (`ConfigIndex`: 1 to 4, 0 for none); none while there is no such editor.
    virtual std::optional<int> ConfigSkillIndex() = 0;
    // Shows the editor's skill cell `cellIndex` (0 to 3) empty (`Slot_Skill_Config.SetData` with none).
    virtual void ClearConfigSkillCell(int cellIndex) = 0;

  protected:
    UiToScreens() = default;
};

}  // namespace Quor
