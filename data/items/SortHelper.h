// The orders in which the game lists armour pieces, armour types, material and consumable stacks and shop
// offers, with the name order by the pinyin of a name's first character.
//
// A static class: each operation sorts a list in place, best first, with one comparison (the menus, the
// battle's reward list and the shop refill call them). Names compare by the pinyin key of their first
// character (ICU's Han to Latin transliteration), then by length, then whole, both by the collation of the
// current locale ignoring case. Every comparison is a strict weak order, so std::sort stays well defined.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/Slot_Handler_Armor.h"
#include "data/items/Slot_Handler_Consumable.h"
#include "data/items/Slot_Handler_Goods.h"
#include "data/items/Slot_Handler_Material.h"
#include "data/records/Data_Armor.h"

namespace Quor {

class SortHelper final {
  public:
    SortHelper() = delete;

    using ArmorList = std::vector<std::shared_ptr<Data::Slot_Handler_Armor>>;

    static void Sort_Armor_Quality(ArmorList& list);
    static void Sort_Armor_Locked_Quality_Time(ArmorList& list);
    static void Sort_Armor_Equipped_Locked_Quality_Time(ArmorList& list,
                                                        Data::Slot_Handler_Armor::EquipStates equippedStates);
    static void Sort_ArmorType_UnlockQuality_Name(std::vector<std::shared_ptr<const Data::Data_Armor>>& list);
    // Higher quality first, then material name order, then the larger count (a total order: stones of one
    // type with different qualities stay consistent).
    static void Sort_Material_Count_Quality_Name(
        std::vector<std::shared_ptr<Data::Slot_Handler_Material>>& list);
    // Consumable name order, then the larger count.
    static void Sort_Consumable_Count_Name(std::vector<std::shared_ptr<Data::Slot_Handler_Consumable>>& list);
    // Lower price factor first, then higher quality, then higher price, then GoodsName order.
    static void Sort_SlotHandlerGoods_Quality_Discount_Price_Name(
        std::vector<Data::Slot_Handler_Goods>& list);

    // Skills available at `playerLevel` (the main loadout's level reaches `m_unlockPlayerLevel`) first, then
    // the lower unlock level, then `m_name` order. Any skill type with those two members will do.
    template <class Skill>
    static void Sort_Skill_Unlocked_UnlockPlayerLevel_Name(std::vector<std::shared_ptr<Skill>>& list,
                                                           int playerLevel) {
        std::sort(list.begin(), list.end(), [playerLevel](const auto& a, const auto& b) {
            const bool ua = playerLevel >= a->m_unlockPlayerLevel, ub = playerLevel >= b->m_unlockPlayerLevel;
            if (ua != ub) return ua;
            if (a->m_unlockPlayerLevel != b->m_unlockPlayerLevel)
                return a->m_unlockPlayerLevel < b->m_unlockPlayerLevel;
            return CompareName(a->m_name, b->m_name) < 0;
        });
    }

    // The pinyin key of one character (UTF-32 code point), as UTF-8: all readings the transliterator gives
    // for a Han character, or the character itself for anything else.
    static std::string ConvertToPinYin(char32_t c);
    // Makes the pinyin transliterator and the collator on a worker thread, so the first name comparison
    // (the save stores' load in the wake of the scene "Game") finds them ready. Safe to call again.
    static void PrepareInBackground();
    // Name order: negative when `a` comes before `b`, 0 when neither, positive otherwise.
    static int CompareName(std::string_view a, std::string_view b);
};

}  // namespace Quor
