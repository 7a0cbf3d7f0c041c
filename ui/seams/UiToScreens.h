// What the UI layer needs of the screens layer: the popups a keyword link opens, the inventory screen's
// filter rows, the build editors, and the popups and lists the list cells open.
//
// Until the screens layer lands, the application installs a stand-in: links log that no popup exists and
// show nothing, a filter row has no other rows, and there is no skill build editor.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/Data_Config_Shop.h"
#include "data/records/Enum_ItemQuality.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Transform.h"
#include "foundation/seams/Seam.h"

namespace Quor {

namespace Data {
class SoDataBase;
class Slot_Handler_Armor;
}  // namespace Data

class PropertyFilter;
class Slot_Armor_Config;
class Slot_Goods;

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

    // ---- What the list cells open (until the screens layer answers, each raises
    // Data::NotImplementedError naming itself) ----
    // The build editors of the character screen: armour (UH_Config_Armor), normal attack
    // (UH_Config_NormalAtk) and skills (UH_Config_Skill).
    enum class ConfigEditor { Armor, NormalAtk, Skill };
    virtual bool ConfigEditorOpen(ConfigEditor /*editor*/) {
        throw Data::NotImplementedError("UiToScreens::ConfigEditorOpen is not built.");
    }
    virtual void CloseConfigEditor(ConfigEditor /*editor*/) {
        throw Data::NotImplementedError("UiToScreens::CloseConfigEditor is not built.");
    }
    // UIHandler_Base_Back.Open of the editor with the character screen (UH_Actor) as back target (an
    // editor already open keeps its back target).
    virtual void OpenConfigEditor(ConfigEditor /*editor*/) {
        throw Data::NotImplementedError("UiToScreens::OpenConfigEditor is not built.");
    }
    // The skill build editor's ConfigIndex (1 to 4).
    virtual void SetConfigSkillIndex(int /*configIndex*/) {
        throw Data::NotImplementedError("UiToScreens::SetConfigSkillIndex is not built.");
    }
    // Makes `cell` the armour build editor's selected cell.
    virtual void SelectConfigArmorCell(Slot_Armor_Config& /*cell*/) {
        throw Data::NotImplementedError("UiToScreens::SelectConfigArmorCell is not built.");
    }
    // UH_Popup_Skill.Open(lastPanelType, skill, sourceSlot, no confirm action); the popup outlines
    // `sourceSlot`.
    virtual void OpenSkillPopupFromCell(std::shared_ptr<const Data::SoDataBase> /*skill*/,
                                        std::int32_t /*lastPanelType*/,
                                        engine::RectTransform* /*sourceSlot*/) {
        throw Data::NotImplementedError("UiToScreens::OpenSkillPopupFromCell is not built.");
    }
    // UH_Popup_Common_Armor.Open(piece, sourceSlot or none, no confirm action).
    virtual void OpenArmorPopupFromCell(std::shared_ptr<Data::Slot_Handler_Armor> /*piece*/,
                                        engine::RectTransform* /*sourceSlot*/) {
        throw Data::NotImplementedError("UiToScreens::OpenArmorPopupFromCell is not built.");
    }
    // UH_Popup_Goods.Open(cell): the purchase popup of the offer the cell shows.
    virtual void OpenGoodsPopup(Slot_Goods& /*cell*/) {
        throw Data::NotImplementedError("UiToScreens::OpenGoodsPopup is not built.");
    }
    // The shop the shop screen shows (UH_Shop.CurrentShopType).
    virtual Data::Data_Config_Shop::ShopType CurrentShopType() {
        throw Data::NotImplementedError("UiToScreens::CurrentShopType is not built.");
    }
    // UH_Quest.Refresh_QuestList: the quest screen's list rebuilt from the quest store.
    virtual void RefreshQuestList() {
        throw Data::NotImplementedError("UiToScreens::RefreshQuestList is not built.");
    }
    // UH_Popup_Common.Open(title, content) without buttons.
    virtual void OpenMessagePopup(const std::string& /*title*/, const std::string& /*content*/) {
        throw Data::NotImplementedError("UiToScreens::OpenMessagePopup is not built.");
    }

  protected:
    UiToScreens() = default;
};

}  // namespace Quor
