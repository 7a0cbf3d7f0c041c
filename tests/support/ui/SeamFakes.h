// Fakes of what the UI layer needs of later layers (UiToScreens, UiToBattle).
//
// Each fake answers as a game without the later layer (no popup is opened, no other filter rows, no skill
// build editor, no main loadout, the view of the main camera's half-diagonal) and records what it is asked;
// tests set the public members to steer it. UiSeams installs both for its own life.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/foundation/SeamFakes.h"
#include "ui/seams/UiToBattle.h"
#include "ui/seams/UiToScreens.h"

namespace quor::test {

// The screens as the UI sees them: every popup request is written into `popups` as "key params...".
class FakeUiToScreens : public Quor::UiToScreens {
  public:
    void OpenSkillPopup(std::int64_t skillId, std::int32_t lastPanelType) override {
        popups.push_back("玩家技能 " + std::to_string(skillId) + " " + std::to_string(lastPanelType));
    }
    void OpenArmorTypePopup(std::int64_t armorId, Quor::Data::Enum_ItemQuality::Enum quality) override {
        popups.push_back("装备类型 " + std::to_string(armorId) + " " +
                         std::to_string(static_cast<int>(quality)));
    }
    void OpenArmorPopup(std::int64_t slotId) override {
        popups.push_back("装备实体 " + std::to_string(slotId));
    }
    void OpenGeneraterPopup(const std::string& name) override { popups.push_back("生成物 " + name); }
    void OpenSummonedPopup(const std::string& name) override { popups.push_back("召唤物 " + name); }
    void OpenKeywordPopup(const std::string& term, const std::string& explanation) override {
        popups.push_back("关键词 " + term + " " + explanation);
    }
    std::vector<Quor::PropertyFilter*> PropertyFilterRows() override { return filterRows; }
    std::optional<int> ConfigSkillIndex() override { return configSkillIndex; }
    void ClearConfigSkillCell(int cellIndex) override { clearedCells.push_back(cellIndex); }

    std::vector<std::string> popups;
    std::vector<Quor::PropertyFilter*> filterRows;
    std::optional<int> configSkillIndex;
    std::vector<int> clearedCells;
};

// The main loadout as the UI sees it: skill writes recorded as (slot, skill id).
class FakeUiToBattle : public Quor::UiToBattle {
  public:
    void UpdateMainSkillId(int index, std::int64_t skillId) override {
        skillWrites.emplace_back(index, skillId);
    }
    // `inCameraView` when set, else the main camera's half-diagonal (InMainCameraView).
    bool Check_IfInCameraView(float x, float y, float extraDistance) override {
        return inCameraView ? inCameraView(x, y, extraDistance) : InMainCameraView(x, y, extraDistance);
    }

    std::vector<std::pair<int, std::int64_t>> skillWrites;
    std::function<bool(float, float, float)> inCameraView;
};

// Both fakes, installed while this lives (what was installed before comes back afterwards).
struct UiSeams {
    FakeUiToScreens screens;
    FakeUiToBattle battle;

  private:
    Quor::ScopedSeam<Quor::UiToScreens> m_screens{&screens};
    Quor::ScopedSeam<Quor::UiToBattle> m_battle{&battle};
};

}  // namespace quor::test
