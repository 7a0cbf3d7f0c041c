// UiToScreens until the screens layer lands: a keyword link logs that its popup does not exist and shows
// nothing, a property filter row has no other rows, and there is no skill build editor.
#pragma once

#include "ui/seams/UiToScreens.h"

namespace quorapp {

class UiToScreensStandIn final : public Quor::UiToScreens {
  public:
    void OpenSkillPopup(std::int64_t skillId, std::int32_t lastPanelType) override;
    void OpenArmorTypePopup(std::int64_t armorId, Quor::Data::Enum_ItemQuality::Enum quality) override;
    void OpenArmorPopup(std::int64_t slotId) override;
    void OpenGeneraterPopup(const std::string& name) override;
    void OpenSummonedPopup(const std::string& name) override;
    void OpenKeywordPopup(const std::string& term, const std::string& explanation) override;
    std::vector<Quor::PropertyFilter*> PropertyFilterRows() override;
    std::optional<int> ConfigSkillIndex() override;
    void ClearConfigSkillCell(int cellIndex) override;
};

}  // namespace quorapp
