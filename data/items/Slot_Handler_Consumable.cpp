/*
 * Holds a stack of one consumable type and applies the effect of using an item. Using one first
 * takes it out of the current inventory, then switches on the saved type number to change a
 * currency, create items or shift the main player's level. Because the removal may destroy the
 * stack, the effect works only from a local copy of the type and from shared stores.
 */
#include "data/items/Slot_Handler_Consumable.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "data/records/Data_Config_System.h"
#include "data/records/Enum_ConsumableType.h"
#include "data/seams/DataToBattle.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "engine/core/Random.h"

namespace Quor::Data {
namespace {

// Fetches the status store on each call and raises std::logic_error when it is absent, so the
// currency cases need no null check of their own.
Config_LocalData& LocalData() {
    auto* store = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
    if (store == nullptr) throw std::logic_error("<UseOne> error,reason:the status store is not loaded.");
    return *store;
}

}  // namespace

// The id is read before the pointer is moved because m_id is declared ahead of m_data_consumable,
// and members are initialised in declaration order. Swapping the declarations would leave the id
// 0. Null data also gives id 0.
Slot_Handler_Consumable::Slot_Handler_Consumable(std::shared_ptr<const Data_Consumable> data,
                                                 std::int32_t count)
    : m_id(data ? data->ID() : 0), m_data_consumable(std::move(data)), m_count(count) {}

// A stack without its data record, such as a default-constructed one, gives an empty text.
std::string Slot_Handler_Consumable::Get_Describe() const {
    return m_data_consumable ? m_data_consumable->m_describe : std::string();
}

void Slot_Handler_Consumable::UseOne() {
    Config_Inventory& inventory = Config_Inventory::Current();
    // Copied first: removing the last item removes this stack from the inventory's list.
    const std::int32_t type = m_id;
    // From here on no member may be touched. An effect that throws afterwards leaves the item
    // spent.
    inventory.Delete_Consumable(*this, 1);
    using C = Enum_ConsumableType::ConsumableType;
    switch (static_cast<C>(type)) {
        case C::获取金币:
            LocalData().SetGold(LocalData().Gold() + 10'000);
            break;
        case C::获取能源币:
            LocalData().SetDiamond(LocalData().Diamond() + 1'000);
            break;
        case C::获取休闲点:
            LocalData().SetCasualPoint(LocalData().CasualPoint() + 100);
            break;
        case C::获取高能碎片:
            inventory.Create_Material(1003, 10'000, {});
            break;
        case C::获取提取器:
            inventory.Create_Material(1004, 10, {});
            break;
        case C::获取橙色装备: {
            const std::vector<std::int64_t> keys = Config_Inventory::ArmorKeys();
            if (keys.empty()) throw std::out_of_range("<UseOne> error,reason:the armour registry is empty.");
            const std::int64_t armorId =
                keys[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
            // Filled by the call below as its output argument; nothing here reads it.
            std::shared_ptr<Slot_Handler_Armor> piece;
            inventory.CreateAndBreak_Armor(armorId, Enum_ItemQuality::Enum::橙色, piece);
            break;
        }
        case C::获取橙色改造石: {
            // Yields 1 to 10, since the upper bound is excluded. The property is chosen first
            // because its value must come from that property's own range.
            const auto prop = static_cast<Enum_ArmorProp::Enum>(engine::Random::Range(1, 11));
            inventory.Create_TransformStone(Enum_ItemQuality::Enum::橙色, prop,
                                            Data_Config_System::Instance().Get_RandomPropertyValue(prop));
            break;
        }
        case C::升十级:
            DataToBattle::Get().ChangeMainPlayerLevel(10);
            break;
        case C::降十级:
            DataToBattle::Get().ChangeMainPlayerLevel(-10);
            break;
        default:
            // Reports the copied number, as m_id may no longer exist.
            throw std::runtime_error("<UseOne> error,reason:cannot match consumable type,the type is " +
                                     std::to_string(type) + ".");
    }
}

}  // namespace Quor::Data
