// The build-pages store "construct.cfg": up to five build pages and the page in use.
//
// One of the five save stores, made and loaded once by ConfigHelper (last, after the inventory) and kept for
// the whole run. It owns the pages, pushes the page in use into the main loadout when the player switches,
// and keeps the armour pieces' page bits in step with the pages. What it needs of later layers (the
// inventory's pieces, the player-skill registry, the character screen's tabs, the battle HUD's toggles, the
// main loadout) it reaches through the hooks below, which those layers install. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/stores/Config_Base.h"
#include "data/stores/ConstructPage.h"

namespace Quor {

class Config_Construct final : public Config_Base {
  public:
    static constexpr int kMaxPageCount = 5;
    static constexpr int kDefaultPageCount = 3;
    static inline const std::string FAILED_TOAST = "Construct config load failed!";

    // The main loadout's set-up calls (the battle layer's BattleInfo_Base).
    struct Loadout {
        std::function<void(int, std::int64_t)> Update_ArmorSlotId;
        std::function<void(int)> Update_SlotHandlerArmor;
        std::function<void(int, std::int64_t)> Update_SkillId;
        std::function<void(int)> Update_DataSkill;
        std::function<void()> UpdateProperty_LocalPlayer;
    };
    // What the store reaches outside the data layer. Unset inventory hooks mean an empty inventory; unset
    // UI and loadout hooks are skipped.
    struct Hooks {
        // The id of the main normal attack (skill slot 0 of a new page); unset: MainNormalAttackId's own
        // lookup in the player configuration.
        std::function<std::int64_t()> normalAttackId;
        // The inventory's armour pieces by slot id: presence, page bits, and clearing every piece's bits.
        std::function<bool(std::int64_t)> hasArmor;
        std::function<std::int32_t(std::int64_t)> getEquipStates;
        std::function<void(std::int64_t, std::int32_t)> setEquipStates;
        std::function<void()> clearAllEquipStates;
        std::function<void()> markInventory;
        // The player-skill registry.
        std::function<bool(std::int64_t)> hasPlayerSkill;
        // The character screen: page tab `index` shown or hidden, the add-page button shown or hidden.
        std::function<void(int, bool)> setPageTabActive;
        std::function<void(bool)> setAddPageButtonActive;
        // The battle HUD: switches off the auto-cast toggle of skill button `index`.
        std::function<void(int)> switchOffSkillToggle;
        Loadout loadout;
    };
    static Hooks& hooks();
    // The player configuration's main normal attack as a skill id: its asset name read as a number. No
    // normal attack configured (a warning) or a name that is no positive number (an error) gives 0, an empty
    // slot, so the pages can still be made.
    static std::int64_t MainNormalAttackId();
    // Throws Data::NotImplementedError when the inventory has no piece with this slot id.
    static void RequireArmor(std::int64_t slotId);

    Config_Construct() = default;
    Config_Construct(const Config_Construct&) = delete;
    Config_Construct& operator=(const Config_Construct&) = delete;

    // Adds a page at the end and shows its tab (hiding the add-page button at the fifth); null when five
    // pages exist already.
    ConstructPage* Create_Page();
    // Makes `pageIndex` the page in use and pushes its ids into the main loadout. An index outside the
    // pages throws std::out_of_range and changes nothing.
    void Set_CurrentPage(int pageIndex);

    std::int32_t CurrentPageIndex() const { return m_currentPageIndex; }
    // Stores the index unchecked and marks the store.
    void SetCurrentPageIndex(std::int32_t value);
    // The page in use; std::out_of_range when the index is outside the pages.
    ConstructPage& CurrentPage();
    int PageCount() const { return static_cast<int>(m_list_constructPage.size()); }

    std::string FileName() const override { return "construct.cfg"; }
    void Save() override;
    // Reads the pages back through Create_Page and the two Update calls; ids of pieces or skills that no
    // longer exist become -1; every piece's page bits are rebuilt from the pages.
    void Load() override;

    template <class V>
    void Fields(V& v) {
        v.Field("m_list_constructPage", m_list_constructPage);
        v.Property(
            "CurrentPageIndex", [this] { return CurrentPageIndex(); },
            [this](std::int32_t value) { SetCurrentPageIndex(value); });
    }

    std::vector<std::unique_ptr<ConstructPage>> m_list_constructPage;

  protected:
    void InitialDatas() override;
    void ClearDatas() override;

  private:
    void TakeFromFile(const Config_Construct& file);

    std::int32_t m_currentPageIndex = 0;
};

}  // namespace Quor
