#include "data/stores/Config_Construct.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/NotImplementedError.h"
#include "data/seams/DataToBattle.h"
#include "data/seams/DataToCombat.h"
#include "data/seams/DataToScreens.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Inventory.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Log.h"

namespace Quor {
namespace {

Config_Inventory* Inventory() {
    return ConfigHelper::Get<Config_Inventory>(ConfigHelper::Store::Inventory);
}

}  // namespace

Data::Slot_Handler_Armor* Config_Construct::ArmorPiece(std::int64_t slotId) {
    Config_Inventory* inventory = Inventory();
    if (inventory == nullptr) return nullptr;
    auto found = inventory->m_dict_slotHandler_armor.find(slotId);
    return found == inventory->m_dict_slotHandler_armor.end() ? nullptr : found->second.get();
}

void Config_Construct::RequireArmor(std::int64_t slotId) {
    if (ArmorPiece(slotId) == nullptr) {
        throw Data::NotImplementedError("cannot find this armor, armor slot Id:" + std::to_string(slotId) +
                                        ".");
    }
}

std::map<std::int64_t, std::int32_t> Config_Construct::InventoryPageBits() {
    std::map<std::int64_t, std::int32_t> bits;
    if (Config_Inventory* inventory = Inventory()) {
        for (const auto& [slotId, piece] : inventory->m_dict_slotHandler_armor) {
            bits.emplace(slotId, static_cast<std::int32_t>(piece->m_equipStates));
        }
    }
    return bits;
}

void Config_Construct::ReserveSlotId(std::int64_t slotId) {
    // The loading form of a piece raises the run's slot-id counter to its id, so no new piece takes an id
    // a page still refers to.
    Data::Slot_Handler_Armor saved;
    saved.m_slotId = slotId;
    [[maybe_unused]] const Data::Slot_Handler_Armor reserved(nullptr, saved);
}

void Config_Construct::MarkInventory() {
    if (Config_Inventory* inventory = Inventory()) inventory->MarkChanged();
}

void Config_Construct::PageBitsMoved() {
    if (!m_loading) MarkInventory();
}

std::int64_t Config_Construct::MainNormalAttackId() {
    // A skill's id is its asset name read as a number: the stem of its file when the default package lists
    // the location (skills are located "玩家技能_<id>"), else the last part of the location.
    const std::string& location =
        Data::Data_Config_PlayerActor::Instance().m_data_skill_normalAtk_main.location();
    if (location.empty()) {
        // Said once: every page of a start would repeat it.
        static bool told = false;
        if (!told) {
            told = true;
            engine::Log::Debug(
                "construct page: the player configuration names no normal attack; skill slot 0 "
                "of new pages stays empty");
        }
        return 0;
    }
    const std::size_t slash = location.find_last_of('/');
    std::string name = location.substr(slash == std::string::npos ? 0 : slash + 1);
    if (const engine::AssetPackage* package = engine::AssetPackage::Default()) {
        if (const std::optional<engine::AssetInfo> info = package->GetInfo(location))
            name = info->AssetName();
    }
    std::int64_t id = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (ec != std::errc() || end != name.data() + name.size() || id <= 0) {
        engine::Log::Error("construct page: the normal attack \"" + location +
                           "\" has no numeric id; skill slot 0 of the new page stays empty");
        return 0;
    }
    return id;
}

ConstructPage* Config_Construct::Create_Page() {
    if (PageCount() >= kMaxPageCount) return nullptr;
    const int index = PageCount();
    const std::int64_t normalAttack = MainNormalAttackId();
    m_list_constructPage.push_back(std::make_unique<ConstructPage>(*this, index, normalAttack));
    MarkChanged();
    DataToScreens& screens = DataToScreens::Get();
    screens.SetPageTabActive(index, true);
    if (index == kMaxPageCount - 1) screens.SetAddPageButtonActive(false);
    return m_list_constructPage.back().get();
}

void Config_Construct::Set_CurrentPage(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= PageCount()) {
        throw std::out_of_range("construct page index out of range: " + std::to_string(pageIndex));
    }
    SetCurrentPageIndex(pageIndex);
    const ConstructPage& page = CurrentPage();
    DataToBattle& battle = DataToBattle::Get();
    // A slot whose piece is missing goes into the loadout empty.
    const std::vector<std::int64_t> armour = page.ShownArmorSlotIds();
    for (int i = 0; i < ConstructPage::kArmorSlotCount; ++i) {
        battle.UpdateMainArmorSlotId(i, armour[static_cast<std::size_t>(i)]);
        battle.UpdateMainSlotHandlerArmor(i);
    }
    for (int i = 0; i < ConstructPage::kSkillSlotCount; ++i) {
        battle.UpdateMainSkillId(i, page.m_array_skillId[static_cast<std::size_t>(i)]);
        battle.UpdateMainDataSkill(i);
        battle.SwitchOffSkillToggle(i);
    }
    battle.UpdateMainPropertyLocalPlayer();
}

void Config_Construct::SetCurrentPageIndex(std::int32_t value) {
    m_currentPageIndex = value;
    MarkChanged();
}

ConstructPage& Config_Construct::CurrentPage() {
    if (m_currentPageIndex < 0 || m_currentPageIndex >= PageCount()) {
        throw std::out_of_range("current construct page out of range: " + std::to_string(m_currentPageIndex));
    }
    return *m_list_constructPage[static_cast<std::size_t>(m_currentPageIndex)];
}

void Config_Construct::Save() {
    SerializeObject(*this);
}

void Config_Construct::Load() {
    // The bits are cleared and rebuilt from the pages; what counts is whether they end up as they were.
    const std::map<std::int64_t, std::int32_t> before = InventoryPageBits();
    struct Loading {
        bool& flag;
        explicit Loading(bool& f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
    } loading{m_loading};
    LoadFromFile<Config_Construct>(FAILED_TOAST,
                                   [this](const Config_Construct& file) { TakeFromFile(file); });
    if (InventoryPageBits() != before) MarkInventory();
}

void Config_Construct::TakeFromFile(const Config_Construct& file) {
    if (file.PageCount() > kMaxPageCount) {
        throw std::runtime_error("construct.cfg holds " + std::to_string(file.PageCount()) + " pages");
    }
    for (const auto& saved : file.m_list_constructPage) {
        if (saved == nullptr || saved->m_array_skillId.size() < ConstructPage::kSkillSlotCount ||
            saved->m_array_armorSlotId.size() < ConstructPage::kArmorSlotCount) {
            throw std::runtime_error("construct.cfg holds a page with too few slots");
        }
    }
    DataToCombat& skills = DataToCombat::Get();
    for (const auto& saved : file.m_list_constructPage) {
        ConstructPage* page = Create_Page();
        for (int i = 0; i < ConstructPage::kArmorSlotCount; ++i) {
            const std::int64_t id = saved->m_array_armorSlotId[static_cast<std::size_t>(i)];
            if (id > 0 && ArmorPiece(id) == nullptr) {
                // The inventory did not load this piece (it fell back to its defaults, or set the piece
                // aside): the page keeps the reference, so a restored inventory brings the piece back.
                page->KeepMissingArmor(i, id);
                ReserveSlotId(id);
            } else {
                page->Update_ArmorSlotId(i, id);
            }
        }
        for (int i = 0; i < ConstructPage::kSkillSlotCount; ++i) {
            std::int64_t id = saved->m_array_skillId[static_cast<std::size_t>(i)];
            if (id > 0 && !skills.HasPlayerSkill(id)) id = -1;
            page->Update_SkillId(i, id);
        }
    }
    if (PageCount() == 0) {
        // A file without pages would leave the player with nothing to fight with.
        for (int i = 0; i < kDefaultPageCount; ++i) Create_Page();
    }
    // The battle service switches to the saved page at start; an index outside the pages is clamped.
    SetCurrentPageIndex(std::clamp<std::int32_t>(file.m_currentPageIndex, 0, PageCount() - 1));
}

void Config_Construct::InitialDatas() {
    SetCurrentPageIndex(0);
    for (int i = 0; i < kDefaultPageCount; ++i) Create_Page();
}

void Config_Construct::ClearDatas() {
    m_list_constructPage.clear();
    m_currentPageIndex = 0;
    // The page bits are rebuilt from the pages that follow, so no stale bit of an earlier run survives.
    bool cleared = false;
    if (Config_Inventory* inventory = Inventory()) {
        for (auto& [slotId, piece] : inventory->m_dict_slotHandler_armor) {
            if (piece->m_equipStates == Data::Slot_Handler_Armor::EquipStates::未穿戴) continue;
            piece->m_equipStates = Data::Slot_Handler_Armor::EquipStates::未穿戴;
            cleared = true;
        }
    }
    if (cleared) PageBitsMoved();
    DataToScreens& screens = DataToScreens::Get();
    for (int i = 0; i < kMaxPageCount; ++i) screens.SetPageTabActive(i, false);
    screens.SetAddPageButtonActive(true);
}

}  // namespace Quor
