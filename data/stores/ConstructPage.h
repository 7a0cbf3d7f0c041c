// One build page: the five skill ids and ten armour slot ids the player's character fights with.
//
// Pages are owned by Config_Construct (its m_list_constructPage) and only ever added, at most five, their
// position being their index. A page made by the store carries its index and its flag bit (1 << index), which
// every armour piece it holds carries too; Update_ArmorSlotId keeps those bits in step. A page read from the
// file (parameterless constructor) has no owner and only holds the ids until the store takes them over.
// A slot may hold the id of a piece the inventory does not have (it fell back to its defaults, or set the
// piece aside): the id is kept and saved, the slot shows empty, and the piece is back on the page once the
// inventory holds it again.
#pragma once

#include <cstdint>
#include <vector>

namespace Quor {

namespace Data {
class Slot_Handler_Armor;
}

class Config_Construct;

class ConstructPage {
  public:
    static constexpr int kSkillSlotCount = 5;
    static constexpr int kArmorSlotCount = 10;
    static constexpr int kMaxPageIndex = 4;

    // The two arrays of zeros only; used when a file is read.
    ConstructPage();
    // A page of the store at `pageIndex` (0 to 4, else Data::NotImplementedError): zeros, skill slot 0 set
    // to the main normal attack. The store appends the page and marks itself (Config_Construct::Create_Page).
    ConstructPage(Config_Construct& owner, int pageIndex, std::int64_t normalAttackId);

    // Puts armour slot id `newId` into slot `index` (0 to 9): the replaced piece loses this page's bit, the
    // new one gains it; the store is marked, and the inventory (which saves the bits) when a piece's bits
    // changed. The same id again changes nothing. A new id the inventory has no piece of is refused
    // (Data::NotImplementedError); a replaced id without its piece simply goes.
    void Update_ArmorSlotId(int index, std::int64_t newId);
    // The piece in armour slot `index` (0 to 9, else std::out_of_range): null for an empty slot and for an
    // id whose piece the inventory does not hold.
    Data::Slot_Handler_Armor* ArmorPiece(int index) const;
    // The armour slot ids as the player sees them: an id whose piece is missing reads -1, an empty slot.
    std::vector<std::int64_t> ShownArmorSlotIds() const;
    // Stores `newId` in skill slot `index` (0 to 4) and marks the store, when it differs.
    void Update_SkillId(int index, std::int64_t newId);

    int pageIndex() const { return m_pageIndex; }
    // The page's flag bit (第一页 1 to 第五页 16).
    std::int32_t pageEnum() const { return m_pageEnum; }

    template <class V>
    void Fields(V& v) {
        v.Field("m_array_skillId", m_array_skillId);
        v.Field("m_array_armorSlotId", m_array_armorSlotId);
    }

    // Ids greater than 0 name a skill or a piece; 0 and -1 are empty slots. The armour ids are the saved
    // ones: read ShownArmorSlotIds or ArmorPiece for what a slot shows.
    std::vector<std::int64_t> m_array_skillId;
    std::vector<std::int64_t> m_array_armorSlotId;

  private:
    friend class Config_Construct;

    // Loading: holds `id` in slot `index` although its piece is missing (no bits to move).
    void KeepMissingArmor(int index, std::int64_t id);
    void Mark();

    Config_Construct* m_owner = nullptr;
    int m_pageIndex = 0;
    std::int32_t m_pageEnum = 0;
};

}  // namespace Quor
