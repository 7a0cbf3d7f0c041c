#include "data/stores/ConstructPage.h"

#include <stdexcept>
#include <string>

#include "data/stores/Config_Construct.h"
#include "data/records/NotImplementedError.h"

namespace Quor {
namespace {

void CheckIndex(int index, int count, const char* what) {
    if (index < 0 || index >= count) {
        throw std::out_of_range(std::string(what) + " slot index out of range: " + std::to_string(index));
    }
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
    const Config_Construct::Hooks& hooks = Config_Construct::hooks();
    // Both lookups happen before anything changes, so a missing piece leaves page and pieces as they were.
    if (oldId > 0) Config_Construct::RequireArmor(oldId);
    if (newId > 0) Config_Construct::RequireArmor(newId);
    if (oldId > 0) hooks.setEquipStates(oldId, hooks.getEquipStates(oldId) & ~m_pageEnum);
    if (newId > 0) hooks.setEquipStates(newId, hooks.getEquipStates(newId) | m_pageEnum);
    m_array_armorSlotId[static_cast<std::size_t>(index)] = newId;
    Mark();
    // The bits are saved with the inventory, so it is written again too.
    if ((oldId > 0 || newId > 0) && hooks.markInventory) hooks.markInventory();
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
