// The build-pages store "construct.cfg": up to five build pages and the page in use.
//
// One of the five save stores, made and loaded once by ConfigHelper (last, after the inventory) and kept for
// the whole run. It owns the pages, pushes the page in use into the main loadout when the player switches,
// and keeps the armour pieces' page bits in step with the pages (the pieces are the published inventory's;
// without an inventory there are none). A page keeps the ids of pieces the inventory did not load: another
// store's fall-back only hides them. The player-skill registry, the character screen's tabs, the battle
// HUD's toggles and the main loadout belong to later layers (DataToCombat, DataToScreens, DataToBattle).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/stores/Config_Base.h"
#include "data/stores/ConstructPage.h"

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}

class Config_Construct final : public Config_Base {
  public:
    static constexpr int kMaxPageCount = 5;
    static constexpr int kDefaultPageCount = 3;
    static inline const std::string FAILED_TOAST = "Construct config load failed!";

    // The player configuration's main normal attack as a skill id: its asset name read as a number. No
    // normal attack configured (a warning) or a name that is no positive number (an error) gives 0, an empty
    // slot, so the pages can still be made.
    static std::int64_t MainNormalAttackId();
    // Throws Data::NotImplementedError when the inventory has no piece with this slot id.
    static void RequireArmor(std::int64_t slotId);
    // The inventory's piece with this slot id; null without one (or without an inventory).
    static Data::Slot_Handler_Armor* ArmorPiece(std::int64_t slotId);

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
    // Reads the pages back through Create_Page and the two Update calls; ids of skills that no longer exist
    // become -1; ids of pieces the inventory does not hold are kept (the slot shows empty, see ConstructPage)
    // and no new piece takes them; every piece's page bits are rebuilt from the pages. The inventory, which
    // saves the bits, is marked once at the end, and only when some piece's bits differ from before.
    void Load() override;

    // A page's Update_ArmorSlotId moved a piece's page bit: marks the inventory (held back while loading).
    void PageBitsMoved();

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
    // The page bits of every inventory piece by slot id.
    static std::map<std::int64_t, std::int32_t> InventoryPageBits();
    static void MarkInventory();
    // Keeps `slotId` from being handed to a new piece in this run.
    static void ReserveSlotId(std::int64_t slotId);

    std::int32_t m_currentPageIndex = 0;
    bool m_loading = false;
};

}  // namespace Quor
