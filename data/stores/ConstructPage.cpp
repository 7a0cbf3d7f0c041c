#include "data/stores/ConstructPage.h"

#include <stdexcept>
#include <string>

#include "data/items/Slot_Handler_Armor.h"
#include "data/records/NotImplementedError.h"
#include "data/stores/Config_Construct.h"

namespace Quor {
namespace {

void CheckIndex(int index, int count, const char* what) {
    if (index < 0 || index >= count) {
        throw std::out_of_range(std::string(what) + " slot index out of range: " + std::to_string(index));
    }
}

// Sets or clears `bit` among the page bits of the inventory's piece `slotId` (which must exist); true when
// its bits changed.
bool SetPageBit(std::int64_t slotId, std::int32_t bit, bool on) {
    using EquipStates = Data::Slot_Handler_Armor::EquipStates;
    Data::Slot_Handler_Armor& piece = *Config_Construct::ArmorPiece(slotId);
    const auto before = static_cast<std::int32_t>(piece.m_equipStates);
    const std::int32_t after = on ? (before | bit) : (before & ~bit);
    piece.m_equipStates = static_cast<EquipStates>(after);
    return after != before;
}

}  // namespace

ConstructPage::ConstructPage()
    : m_array_skillId(kSkillSlotCount, 0), m_array_armorSlotId(kArmorSlotCount, 0) {}

ConstructPage::ConstructPage(Config_Construct& owner, int pageIndex, std::int64_t normalAttackId)
    : ConstructPage() {
    if (pageIndex < 0 || pageIndex > kMaxPageIndex) {
        throw Data::NotImplementedError("construct page error:page index cannot match, " +
                                        std::to_string(pageIndex) + ".");
    }
    m_owner = &owner;
    m_pageIndex = pageIndex;
    m_pageEnum = std::int32_t{1} << pageIndex;
    m_array_skillId[0] = normalAttackId;
}

void ConstructPage::Update_ArmorSlotId(int index, std::int64_t newId) {
    CheckIndex(index, kArmorSlotCount, "armour");
    const std::int64_t oldId = m_array_armorSlotId[static_cast<std::size_t>(index)];
    if (newId == oldId) return;
    // The lookup happens before anything changes, so a missing piece leaves page and pieces as they were.
    if (newId > 0) Config_Construct::RequireArmor(newId);
    bool bitsMoved = false;
    // A kept id whose piece is missing has no bit to take back.
    if (oldId > 0 && Config_Construct::ArmorPiece(oldId) != nullptr)
        bitsMoved |= SetPageBit(oldId, m_pageEnum, false);
    if (newId > 0) bitsMoved |= SetPageBit(newId, m_pageEnum, true);
    m_array_armorSlotId[static_cast<std::size_t>(index)] = newId;
    Mark();
    // The bits are saved with the inventory, so it is written again when one of them moved.
    if (bitsMoved && m_owner != nullptr) m_owner->PageBitsMoved();
}

Data::Slot_Handler_Armor* ConstructPage::ArmorPiece(int index) const {
    CheckIndex(index, kArmorSlotCount, "armour");
    const std::int64_t id = m_array_armorSlotId[static_cast<std::size_t>(index)];
    return id > 0 ? Config_Construct::ArmorPiece(id) : nullptr;
}

std::vector<std::int64_t> ConstructPage::ShownArmorSlotIds() const {
    std::vector<std::int64_t> shown = m_array_armorSlotId;
    for (std::int64_t& id : shown) {
        if (id > 0 && Config_Construct::ArmorPiece(id) == nullptr) id = -1;
    }
    return shown;
}

void ConstructPage::KeepMissingArmor(int index, std::int64_t id) {
    CheckIndex(index, kArmorSlotCount, "armour");
    std::int64_t& slot = m_array_armorSlotId[static_cast<std::size_t>(index)];
    if (slot == id) return;
    slot = id;
    Mark();
}

void ConstructPage::Update_SkillId(int index, std::int64_t newId) {
    CheckIndex(index, kSkillSlotCount, "skill");
    std::int64_t& slot = m_array_skillId[static_cast<std::size_t>(index)];
    if (slot == newId) return;
    slot = newId;
    Mark();
}

void ConstructPage::Mark() {
    if (m_owner != nullptr) m_owner->MarkChanged();
}

}  // namespace Quor
