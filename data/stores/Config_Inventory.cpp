/*
 * Keeps what the player owns (armour pieces, material and consumable stacks) and the offers of
 * three shops, and turns them into a save file and back. Armour lives in a map by slot id, and two
 * lists of ids split it into the normal inventory and its overflow. Stacks are paired with a total
 * per type, so each change to a stack must be followed by the matching AddCount call. Loading
 * replays the saved content through the same creation methods as play, which rebuilds lists and
 * totals instead of copying them. Gold and diamond balances are read and spent in the status
 * store, which must be loaded by then.
 */
#include "data/stores/Config_Inventory.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/items/SortHelper.h"
#include "data/records/DataTypes.h"
#include "data/records/Enum_MaterialType.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/MathHelper.h"
#include "data/seams/DataToActor.h"
#include "data/seams/DataToScreens.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_LocalData.h"
#include "data/stores/Config_System.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"

namespace Quor {
namespace {

using Data::Enum_ItemQuality;
using Data::Slot_Handler_Armor;
using Data::Slot_Handler_Consumable;
using Data::Slot_Handler_Goods;
using Data::Slot_Handler_Material;

// Delete_Material and GetCount_Material divert the first two types to the status store's balances.
// The third is an ordinary stacked material, the one paid out for broken armour.
constexpr std::int32_t kGold = 1001;
constexpr std::int32_t kDiamond = 1002;
constexpr std::int32_t kShard = 1003;

// Each function looks its registry up when it is called, not when it is built, so a registry that
// appears later is still found. Without a registry the lookups give null and the key list is
// empty.
Config_Inventory::Registries DefaultRegistries() {
    Config_Inventory::Registries r;
    r.armor = [](std::int64_t id) -> std::shared_ptr<const Data::Data_Armor> {
        const auto* registry = Data::m_dict_allArmor();
        return registry != nullptr ? registry->Find(id) : nullptr;
    };
    r.armorKeys = []() -> std::vector<std::int64_t> {
        const auto* registry = Data::m_dict_allArmor();
        return registry != nullptr ? registry->Keys() : std::vector<std::int64_t>{};
    };
    r.material = [](std::int32_t type) -> std::shared_ptr<const Data::Data_Material> {
        const auto* registry = Data::Dict_Material();
        return registry != nullptr ? registry->Find(type) : nullptr;
    };
    r.consumable = [](std::int32_t type) -> std::shared_ptr<const Data::Data_Consumable> {
        const auto* registry = Data::Dict_Consumable();
        return registry != nullptr ? registry->Find(type) : nullptr;
    };
    return r;
}

// Built on first use and shared by all inventories, the scratch object of a load included.
Config_Inventory::Registries& Sources() {
    static Config_Inventory::Registries sources = DefaultRegistries();
    return sources;
}

Data::IFormulaActor* Owner() {
    return DataToActor::Get().ArmorOwner();
}

// Null while there is no game manager; callers then skip their event and still make the change.
EventHandler* Events() {
    return GameManager::Instance() != nullptr ? &GameManager::EventHandler() : nullptr;
}

Config_LocalData& LocalData() {
    auto* store = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
    if (store == nullptr) throw std::logic_error("Config_Inventory: the status store is not loaded");
    return *store;
}

// `offers` is the number of places in a shop, `copies` the most places one record may take. Nine
// places at three copies need at least three drawable records, twelve at two copies need six.
struct ShopRule {
    std::size_t offers;
    int copies;
};

ShopRule RuleOf(Config_Inventory::ShopType shopType) {
    switch (shopType) {
        case Config_Inventory::ShopType::能源币:
            return {9, 3};
        case Config_Inventory::ShopType::金币:
            return {9, 3};
        case Config_Inventory::ShopType::悬赏积分:
            return {12, 2};
    }
    throw Data::NotImplementedError("<Update_OneShopGoods> error,reason:cannot match shop type,the type is " +
                                    std::to_string(static_cast<int>(shopType)) + ".");
}

// The positions of the pool that the weighted draw can return: record i is taken for the draws r with
// S(i-1) < r <= S(i) (S the running weight sum), the first record also for r = 0, and r is drawn in
// [0, total). A record no draw reaches is never offered, so the refill must not wait for it.
std::vector<bool> Drawable(const std::vector<Data::Data_Goods>& pool) {
    std::vector<bool> drawable(pool.size(), false);
    std::int64_t total = 0;
    for (const auto& goods : pool) total += goods.m_probability;
    // A total of zero is treated as one, which leaves 0 as the only draw.
    const std::int64_t lastDraw = std::max<std::int64_t>(total, 1) - 1;
    std::int64_t before = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // Testing the lowest draw of a record is enough, since its draws form one unbroken run.
        // Weights 3, 0, 2 give a total of 5 and draws 0 to 4: record 0 starts at 0, record 1 would
        // start at 4 but that draw belongs to record 2, so record 1 is not drawable. With weights
        // 3, 1 the last draw is 3 and record 1 would start at 4, so it is out of reach too.
        const std::int64_t first = i == 0 ? 0 : before + 1;
        if (first <= lastDraw && Data::Data_Config_Shop::DataGoodsOfDraw(pool, first) == &pool[i])
            drawable[i] = true;
        before += pool[i].m_probability;
    }
    return drawable;
}

// Adds `count` items of kind `id`: the kind's stacks with room are filled to `limit` in list order, then
// new stacks made by `makeStack(size)` take the rest, `limit` at most each.
template <class Stack, class MakeStack>
void AddToStacks(std::vector<std::shared_ptr<Stack>>& stacks, std::int32_t id, std::int32_t limit,
                 std::int32_t count, MakeStack makeStack) {
    // With a limit of 10, stacks of 7 and 10 and a count of 15, the first stack takes 3, the
    // second is passed over, and new stacks of 10 and 2 take the remaining 12. The limit must be
    // above zero, or the second loop would make no progress. The type's total is not touched here;
    // the caller adds the count to it.
    std::int32_t rest = count;
    for (const std::shared_ptr<Stack>& stack : stacks) {
        if (rest == 0) break;
        if (stack->m_id != id || stack->Count() >= limit) continue;
        const std::int32_t added = std::min(limit - stack->Count(), rest);
        stack->SetCount(stack->Count() + added);
        rest -= added;
    }
    while (rest > 0) {
        const std::int32_t size = std::min(rest, limit);
        stacks.push_back(makeStack(size));
        rest -= size;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Records

void Config_Inventory::SetRegistries(Registries registries) {
    // Replaces all four lookups at once. One left empty counts as having no data: armour types
    // read as unknown, the key list is empty, and material or consumable lookups throw.
    Sources() = std::move(registries);
}

void Config_Inventory::ResetRegistries() {
    Sources() = DefaultRegistries();
}

std::vector<std::int64_t> Config_Inventory::ArmorKeys() {
    return Sources().armorKeys ? Sources().armorKeys() : std::vector<std::int64_t>{};
}

std::shared_ptr<const Data::Data_Armor> Config_Inventory::ArmorType(std::int64_t armorId) {
    // Null is an ordinary answer here, unlike for materials and consumables: ApplyFile uses it to
    // recognise pieces whose type no longer exists.
    return Sources().armor ? Sources().armor(armorId) : nullptr;
}

Config_Inventory& Config_Inventory::Current() {
    return ConfigHelper::Inventory();
}

std::shared_ptr<const Data::Data_Material> Config_Inventory::MaterialData(std::int32_t type) const {
    std::shared_ptr<const Data::Data_Material> data = Sources().material ? Sources().material(type) : nullptr;
    // Thrown before Create_Material touches a stack or a total, so an unknown type leaves the
    // inventory as it was.
    if (!data) throw std::out_of_range("Config_Inventory: no material of type " + std::to_string(type));
    return data;
}

std::shared_ptr<const Data::Data_Consumable> Config_Inventory::ConsumableData(std::int32_t type) const {
    std::shared_ptr<const Data::Data_Consumable> data =
        Sources().consumable ? Sources().consumable(type) : nullptr;
    if (!data) throw std::out_of_range("Config_Inventory: no consumable of type " + std::to_string(type));
    return data;
}

// ---------------------------------------------------------------------------------------------------------
// Armour

void Config_Inventory::Create_Armor(std::int64_t armorID, Quality quality, ArmorPtr& slotHandler) {
    // The caller's pointer and the map end up sharing this one piece, so changes made through
    // either are seen by both.
    slotHandler = std::make_shared<Slot_Handler_Armor>(Owner(), armorID, quality);
    Load_Armor(slotHandler);
    MarkChanged();
}

// Returns true when a piece was made and false when the player's settings turned it straight into
// shards. 橙色 is exempt from the settings, and without a settings store nothing is broken
// automatically.
bool Config_Inventory::CreateAndBreak_Armor(std::int64_t armorID, Quality quality, ArmorPtr& slotHandler) {
    bool autoBreak = false;
    if (quality != Quality::橙色) {
        auto* system = ConfigHelper::Get<Config_System>(ConfigHelper::Store::System);
        if (system != nullptr) {
            switch (quality) {
                case Quality::白色:
                    autoBreak = system->ArmorBreakQ1();
                    break;
                case Quality::绿色:
                    autoBreak = system->ArmorBreakQ2();
                    break;
                case Quality::蓝色:
                    autoBreak = system->ArmorBreakQ3();
                    break;
                case Quality::紫色:
                    autoBreak = system->ArmorBreakQ4();
                    break;
                default:
                    break;
            }
        }
    }
    if (autoBreak) {
        // No piece exists in this case, so the caller must not be left holding one from an earlier
        // call.
        slotHandler.reset();
        AddShards(quality);
        if (EventHandler* events = Events())
            events->_onEvent_quest_armorBreak.Invoke(armorID, static_cast<std::int32_t>(quality));
        return false;
    }
    Create_Armor(armorID, quality, slotHandler);
    return true;
}

// Keeps the highest quality seen for each armour type: a lower one found later leaves the entry
// alone. The event fires and the store is marked even when the entry did not change.
void Config_Inventory::ArmorUnlockQuality(std::int64_t armorId, Quality quality) {
    auto it = m_dict_unlockedArmorId.find(armorId);
    if (it == m_dict_unlockedArmorId.end()) {
        m_dict_unlockedArmorId.emplace(armorId, quality);
    } else if (static_cast<int>(it->second) < static_cast<int>(quality)) {
        it->second = quality;
    }
    if (EventHandler* events = Events()) events->_onEvent_armorUnlock.Invoke();
    MarkChanged();
}

// Puts a finished piece into the map, the unlock record and one of the two id lists. Its slot id
// must not be in the inventory yet: the map entry would be replaced, while the id would be listed
// a second time.
void Config_Inventory::Load_Armor(ArmorPtr slotHandler) {
    if (!slotHandler) throw std::invalid_argument("<Load_Armor> error,reason:no piece.");
    const std::int64_t id = slotHandler->m_slotId;
    m_dict_slotHandler_armor[id] = slotHandler;
    ArmorUnlockQuality(slotHandler->m_armorId, slotHandler->m_quality);
    // A full normal inventory doesn't refuse the piece; it goes to the overflow list. The flag on
    // the piece must always agree with the list that holds its id.
    if (m_list_slotId_armorNormalInventory.size() >=
        static_cast<std::size_t>(MaxCount_ArmorNormalInventory)) {
        slotHandler->m_inNormalInventory = false;
        m_list_slotId_armorTempInventory.push_back(id);
    } else {
        slotHandler->m_inNormalInventory = true;
        m_list_slotId_armorNormalInventory.push_back(id);
    }
}

// Removes a piece without asking whether it is worn or locked; callers that care ask
// Check_DeleteArmor first. A place freed in the normal inventory is filled from the end of the
// overflow: with 4, 7 in normal and 9, 12 in overflow, deleting 4 leaves 7, 12 and 9. Deleting an
// overflow piece moves nothing.
void Config_Inventory::Delete_Armor(const Slot_Handler_Armor& slotHandler) {
    const std::int64_t id = slotHandler.m_slotId;
    auto& temp = m_list_slotId_armorTempInventory;
    auto& normal = m_list_slotId_armorNormalInventory;
    if (auto at = std::find(temp.begin(), temp.end(), id); at != temp.end()) {
        temp.erase(at);
    } else {
        if (auto n = std::find(normal.begin(), normal.end(), id); n != normal.end()) normal.erase(n);
        if (!temp.empty()) {
            const std::int64_t moved = temp.back();
            temp.pop_back();
            normal.push_back(moved);
            if (auto piece = m_dict_slotHandler_armor.find(moved); piece != m_dict_slotHandler_armor.end())
                piece->second->m_inNormalInventory = true;
        }
    }
    // Erased last: `slotHandler` may be the map's own piece.
    m_dict_slotHandler_armor.erase(id);
    MarkChanged();
}

// A piece may go only when it is on no build page and not locked.
bool Config_Inventory::Check_DeleteArmor(const Slot_Handler_Armor& slotHandler) const {
    return slotHandler.m_equipStates == Slot_Handler_Armor::EquipStates::未穿戴 && !slotHandler.m_isLocked;
}

bool Config_Inventory::TryBreak_Armor(const Slot_Handler_Armor& slotHandler) {
    if (!Check_DeleteArmor(slotHandler)) return false;
    // Copied out first, because Delete_Armor may destroy the piece that `slotHandler` refers to,
    // and both values are needed afterwards for the shards and the event.
    const std::int64_t armorId = slotHandler.m_armorId;
    const Quality quality = slotHandler.m_quality;
    Delete_Armor(slotHandler);
    AddShards(quality);
    if (EventHandler* events = Events())
        events->_onEvent_quest_armorBreak.Invoke(armorId, static_cast<std::int32_t>(quality));
    return true;
}

bool Config_Inventory::TryBreak_Armor_FlyText(const Slot_Handler_Armor& slotHandler) {
    // Read before the attempt, since a successful break can destroy the piece. After a refusal
    // both reasons can hold, and the player then sees both toasts.
    const bool onPage = slotHandler.m_equipStates != Slot_Handler_Armor::EquipStates::未穿戴;
    const bool locked = slotHandler.m_isLocked;
    if (TryBreak_Armor(slotHandler)) return true;
    if (onPage) ShowToast(TOAST_UNEQUIP_FIRST);
    if (locked) ShowToast(TOAST_UNLOCK_FIRST);
    return false;
}

// An empty result means that no piece of this type has been recorded, which differs from any
// quality value.
std::optional<Config_Inventory::Quality> Config_Inventory::UnlockQuality(std::int64_t armorId) const {
    auto it = m_dict_unlockedArmorId.find(armorId);
    if (it == m_dict_unlockedArmorId.end()) return std::nullopt;
    return it->second;
}

// Goes through Create_Material, so the shards stack, count towards the total and raise the
// material event like any other gain.
void Config_Inventory::AddShards(Quality quality) {
    Create_Material(kShard, Data::MathHelper::Get高能碎片_ArmorBreak(quality), {});
}

// ---------------------------------------------------------------------------------------------------------
// Materials

void Config_Inventory::Create_Material(std::int32_t materialType, std::int32_t addCount,
                                       const OnCreateMaterial& onCreate) {
    // Nothing is added, marked or announced for such a count, and the caller isn't told; a saved
    // stack with a count of zero is dropped this way at load.
    if (addCount <= 0) {
        engine::Log::Error("add count <= 0?");
        return;
    }
    std::shared_ptr<const Data::Data_Material> data = MaterialData(materialType);
    const std::int32_t limit = Data::Data_Material::Get_SlotMaxCount(data->m_materialType);
    // `onCreate` runs for new stacks only. Items poured into a stack that already has room take on
    // that stack's quality and parameters.
    AddToStacks(m_list_slotHandler_material, materialType, limit, addCount, [&](std::int32_t count) {
        auto stack = std::make_shared<Slot_Handler_Material>(data, count);
        if (onCreate) onCreate(*stack);
        return stack;
    });
    AddCount_Material(materialType, addCount);
    if (EventHandler* events = Events()) events->_onEvent_quest_getMaterial.Invoke(materialType, addCount);
}

// Each property has its own material type, 1004 plus its number: property 1 becomes type 1005,
// property 10 type 1014. The range check keeps other numbers from reaching an unrelated type.
void Config_Inventory::Create_TransformStone(Quality quality, Data::Enum_ArmorProp::Enum transferProp,
                                             float propValue) {
    const int prop = static_cast<int>(transferProp);
    if (prop < 1 || prop > 10) {
        throw Data::NotImplementedError(
            "<Create_TransformStone> error,reason:cannot match property,the property is " +
            std::to_string(prop) + ".");
    }
    Create_Material(1004 + prop, 1, [&](Slot_Handler_Material& stack) {
        stack.m_quality = quality;
        stack.m_params_transformStone = Slot_Handler_Material::StoneParams(transferProp, propValue);
    });
}

// Also used with negative counts. The sum is formed in 64 bits and stops at zero, so a total of 5
// changed by -8 becomes 0. A type not seen before starts at zero.
void Config_Inventory::AddCount_Material(std::int32_t materialType, std::int32_t addCount) {
    std::int32_t& total = m_dict_materialCount[materialType];
    total = static_cast<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{total} + addCount));
    MarkChanged();
}

// Takes from the newest stacks first: with stacks of 20 and 5, deleting 8 removes the second and
// leaves 17 in the first. It doesn't check that enough is there; asking for 8 of 5 empties the
// stacks and the total stops at 0. Callers that need the full amount compare it with
// GetCount_Material beforehand.
void Config_Inventory::Delete_Material(std::int32_t materialType, std::int32_t deleteCount) {
    if (materialType == kDiamond) {
        LocalData().SetDiamond(LocalData().Diamond() - deleteCount);
        return;
    }
    if (materialType == kGold) {
        LocalData().SetGold(LocalData().Gold() - deleteCount);
        return;
    }
    std::int32_t rest = deleteCount;
    auto& list = m_list_slotHandler_material;
    // Walking backwards keeps the positions still to be visited valid when a stack is erased.
    for (std::size_t i = list.size(); i-- > 0 && rest > 0;) {
        Slot_Handler_Material& stack = *list[i];
        if (stack.m_id != materialType) continue;
        const std::int32_t count = stack.Count();
        if (rest < count) {
            stack.SetCount(count - rest);
            rest = 0;
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            rest -= count;
        }
    }
    AddCount_Material(materialType, -deleteCount);
}

void Config_Inventory::Delete_Material(const Slot_Handler_Material& slotHandler, std::int32_t deleteCount) {
    // Both are read now, because erasing the stack from the list may destroy the object behind
    // `slotHandler`.
    const std::int32_t type = slotHandler.m_id;
    const std::int32_t count = slotHandler.Count();
    // The total loses only what the stack held: a larger request must not drain the type's other stacks'
    // share of the total.
    const std::int32_t removed = std::min(deleteCount, count);
    auto& list = m_list_slotHandler_material;
    // Matched by address, as several stacks can share one type.
    auto at =
        std::find_if(list.begin(), list.end(), [&](const MaterialPtr& p) { return p.get() == &slotHandler; });
    if (deleteCount < count) {
        const_cast<Slot_Handler_Material&>(slotHandler).SetCount(count - deleteCount);
    } else if (at != list.end()) {
        list.erase(at);
    }
    AddCount_Material(type, -removed);
}

// Reads the stored total instead of adding up the stacks, which is why the two must be changed
// together. The two currencies come from the status store; a type never held gives 0.
std::int64_t Config_Inventory::GetCount_Material(std::int32_t materialType) const {
    if (materialType == kDiamond) return LocalData().Diamond();
    if (materialType == kGold) return LocalData().Gold();
    auto it = m_dict_materialCount.find(materialType);
    return it == m_dict_materialCount.end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------------------------------------
// Consumables

void Config_Inventory::Create_Consumable(std::int32_t consumableType, std::int32_t addCount) {
    if (addCount <= 0) {
        engine::Log::Error("add count <= 0?");
        return;
    }
    // Looked up before anything changes: an unknown type throws and leaves stacks and totals
    // alone.
    std::shared_ptr<const Data::Data_Consumable> data = ConsumableData(consumableType);
    const std::int32_t limit = Data::Data_Consumable::kSlotMaxCount;
    AddToStacks(m_list_slotHandler_consumable, consumableType, limit, addCount,
                [&](std::int32_t count) { return std::make_shared<Slot_Handler_Consumable>(data, count); });
    AddCount_Consumable(consumableType, addCount);
}

// The same rule as for materials: 64-bit sum, not below zero, and the store is marked.
void Config_Inventory::AddCount_Consumable(std::int32_t consumableType, std::int32_t addCount) {
    std::int32_t& total = m_dict_consumableCount[consumableType];
    total = static_cast<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{total} + addCount));
    MarkChanged();
}

void Config_Inventory::Delete_Consumable(const Slot_Handler_Consumable& slotHandler,
                                         std::int32_t deleteCount) {
    const std::int32_t type = slotHandler.m_id;
    const std::int32_t count = slotHandler.Count();
    // Asking for 10 from a stack of 6 lowers the total by 6, so the type's other stacks stay fully
    // counted.
    const std::int32_t removed = std::min(deleteCount, count);
    auto& list = m_list_slotHandler_consumable;
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const ConsumablePtr& p) { return p.get() == &slotHandler; });
    // Keep the stack alive to the end of this call even when it leaves the list.
    ConsumablePtr keep = at != list.end() ? *at : nullptr;
    if (deleteCount < count) {
        const_cast<Slot_Handler_Consumable&>(slotHandler).SetCount(count - deleteCount);
    } else if (at != list.end()) {
        list.erase(at);
    }
    AddCount_Consumable(type, -removed);
}

std::int32_t Config_Inventory::GetCount_Consumable(std::int32_t consumableType) const {
    auto it = m_dict_consumableCount.find(consumableType);
    return it == m_dict_consumableCount.end() ? 0 : it->second;
}

// ---------------------------------------------------------------------------------------------------------
// Shops

std::vector<Slot_Handler_Goods>& Config_Inventory::ShopList(ShopType shopType) {
    switch (shopType) {
        case ShopType::能源币:
            return m_list_slotHandler_goods_diamond;
        case ShopType::金币:
            return m_list_slotHandler_goods_gold;
        case ShopType::悬赏积分:
            return m_list_slotHandler_goods_questScope;
    }
    throw Data::NotImplementedError("<ShopList> error,reason:cannot match shop type,the type is " +
                                    std::to_string(static_cast<int>(shopType)) + ".");
}

// Replaces a shop's offers by weighted draws from its pool until the places are filled or the
// reachable records have used up their copies.
void Config_Inventory::Update_OneShopGoods(ShopType shopType) {
    const ShopRule rule = RuleOf(shopType);
    const std::vector<Data::Data_Goods>& pool = Data::Data_Config_Shop::Instance().GoodsList(shopType);
    // Tested before the list is cleared, so a shop with an empty pool keeps the offers it has.
    if (pool.empty()) return;
    std::vector<Slot_Handler_Goods>& list = ShopList(shopType);
    list.clear();

    const std::vector<bool> drawable = Drawable(pool);
    std::vector<int> copies(pool.size(), 0);
    // Counts the drawable records that still have copies left, and is what ends the loop for a
    // small pool. Two such records in a shop of nine places at three copies give six offers; then
    // `open` reaches 0 and the warning below follows.
    std::size_t open = static_cast<std::size_t>(std::count(drawable.begin(), drawable.end(), true));
    while (list.size() < rule.offers && open > 0) {
        const Data::Data_Goods* goods = Data::Data_Config_Shop::Get_RandomDataGoods(pool);
        if (goods == nullptr) break;
        // The draw returns a pointer into `pool`, so the distance from its start is the record's
        // position. The pool must not be copied or changed between draws.
        const auto index = static_cast<std::size_t>(goods - pool.data());
        // A used-up record is drawn again at no cost. This comes to an end because `open` above
        // zero means that a record with copies left can still be drawn.
        if (copies[index] >= rule.copies) continue;
        list.emplace_back(*goods, 1.0f, goods->m_purchaseCount);
        // The equality holds once per record, so `open` drops once for it. Records outside
        // `drawable` were not counted and must not lower it, as the unsigned count could wrap
        // round.
        if (++copies[index] == rule.copies && drawable[index]) --open;
    }
    if (list.size() < rule.offers) {
        // A designer data fault worth seeing, not a player's concern: the shop simply shows fewer offers.
        engine::Log::Warning("<Update_OneShopGoods> shop " + std::to_string(static_cast<int>(shopType)) +
                             " holds " + std::to_string(list.size()) +
                             " offers: its pool cannot yield more distinct records");
    }
    // One random offer of this shop goes to half price; the others keep the factor 1.0 they were
    // added with.
    if (shopType == ShopType::金币 && !list.empty()) {
        list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].m_discount =
            0.5f;
    }
    SortHelper::Sort_SlotHandlerGoods_Quality_Discount_Price_Name(list);
    MarkChanged();
}

// The screen is redrawn once, after the three lists are complete.
void Config_Inventory::Update_AllShopGoods() {
    Update_OneShopGoods(ShopType::能源币);
    Update_OneShopGoods(ShopType::金币);
    Update_OneShopGoods(ShopType::悬赏积分);
    DataToScreens::Get().RedrawShopGoods();
}

// Rebuilds a saved offer from the present pool; only discount, purchase count and custom id come
// from the file. The last three digits of the data id are the position in the pool, so an id
// ending in 007 means the eighth record. A position outside the pool throws, and at load that
// sends the whole store back to its defaults.
void Config_Inventory::Load_Goods(ShopType shopType, const Slot_Handler_Goods& saved) {
    const std::vector<Data::Data_Goods>& pool = Data::Data_Config_Shop::Instance().GoodsList(shopType);
    const std::int64_t position = saved.DataId() % 1000;
    if (position < 0 || position >= static_cast<std::int64_t>(pool.size())) {
        throw std::out_of_range("<Load_Goods> error,reason:no goods record at position " +
                                std::to_string(position) + " of shop " +
                                std::to_string(static_cast<int>(shopType)) + ".");
    }
    ShopList(shopType).emplace_back(pool[static_cast<std::size_t>(position)], saved.m_discount,
                                    saved.m_purchaseCount, saved.CustomId());
}

// ---------------------------------------------------------------------------------------------------------
// Saving and loading

void Config_Inventory::Save() {
    // ApplyFile reads amounts from s_count, so these copies must be current before the stacks are
    // serialized.
    for (const MaterialPtr& stack : m_list_slotHandler_material) stack->s_count = stack->Count();
    for (const ConsumablePtr& stack : m_list_slotHandler_consumable) stack->s_count = stack->Count();
    if (m_setAsideArmor.empty()) {
        SerializeObject(*this);
        return;
    }
    // Pieces set aside at load go back into the file, so they return once their armour type exists again.
    std::vector<std::int64_t> added;
    // The pieces join the live map only while it is being written. emplace leaves an id already in
    // use alone, and only ids really inserted are noted, so the clean-up can't remove a piece that
    // is in play.
    for (const auto& [id, piece] : m_setAsideArmor) {
        if (m_dict_slotHandler_armor.emplace(id, std::make_shared<Slot_Handler_Armor>(piece)).second)
            added.push_back(id);
    }
    try {
        SerializeObject(*this);
    } catch (...) {
        // Needed on failure too: otherwise pieces without a known armour type would stay in play
        // after a failed save.
        for (std::int64_t id : added) m_dict_slotHandler_armor.erase(id);
        throw;
    }
    for (std::int64_t id : added) m_dict_slotHandler_armor.erase(id);
}

void Config_Inventory::Load() {
    LoadFromFile<Config_Inventory>(FAILED_TOAST, [this](const Config_Inventory& file) { ApplyFile(file); });
}

// Replays the file into a store that ClearDatas has just emptied. The file's totals and its two id
// lists are not read; they grow again from the pieces and stacks. An exception thrown here makes
// LoadFromFile discard the partly filled store and use the defaults.
void Config_Inventory::ApplyFile(const Config_Inventory& file) {
    const auto knownArmor = [](std::int64_t armorId) { return ArmorType(armorId) != nullptr; };
    for (const auto& [armorId, quality] : file.m_dict_unlockedArmorId) {
        // Carried over separately because a type stays unlocked after its pieces are gone.
        // Load_Armor below can then only raise these entries.
        if (knownArmor(armorId)) m_dict_unlockedArmorId[armorId] = quality;
    }
    for (const auto& [id, saved] : file.m_dict_slotHandler_armor) {
        if (!saved) continue;
        if (!knownArmor(saved->m_armorId)) {
            // Its type left the game: keep the piece out of play (and its id taken) instead of failing later.
            Slot_Handler_Armor aside(nullptr, *saved);
            engine::Log::Warning("Config_Inventory: the piece " + std::to_string(saved->m_slotId) +
                                 " of the missing armour type " + std::to_string(saved->m_armorId) +
                                 " is set aside");
            // Held outside the map and the id lists, so play doesn't see the piece; Save alone
            // brings it back for the file.
            m_setAsideArmor.emplace(aside.m_slotId, aside);
            continue;
        }
        // The order of this walk decides which pieces fill the normal inventory and which go to
        // the overflow.
        Load_Armor(std::make_shared<Slot_Handler_Armor>(Owner(), *saved));
    }
    for (const MaterialPtr& saved : file.m_list_slotHandler_material) {
        if (!saved) continue;
        const Slot_Handler_Material origin = *saved;
        // The callback restores what a plain new stack lacks: the quality and the transform-stone
        // parameters.
        Create_Material(origin.m_id, origin.s_count, [&origin](Slot_Handler_Material& stack) {
            stack.m_quality = origin.m_quality;
            stack.m_params_transformStone = origin.m_params_transformStone;
        });
    }
    for (const ConsumablePtr& saved : file.m_list_slotHandler_consumable) {
        if (saved) Create_Consumable(saved->m_id, saved->s_count);
    }
    for (const Slot_Handler_Goods& saved : file.m_list_slotHandler_goods_diamond)
        Load_Goods(ShopType::能源币, saved);
    for (const Slot_Handler_Goods& saved : file.m_list_slotHandler_goods_gold)
        Load_Goods(ShopType::金币, saved);
    for (const Slot_Handler_Goods& saved : file.m_list_slotHandler_goods_questScope)
        Load_Goods(ShopType::悬赏积分, saved);
}

// Only the shops need defaults; pieces, stacks and totals start out empty. Filling the shops also
// marks the store, so a first start gets its file.
void Config_Inventory::InitialDatas() {
    Update_AllShopGoods();
}

// Must cover every container that ApplyFile adds to, or loading again would double stacks, totals
// and offers. The pieces set aside belong here too: left in place, they would be written into the
// next save even if the new file doesn't hold them.
void Config_Inventory::ClearDatas() {
    m_dict_slotHandler_armor.clear();
    m_dict_unlockedArmorId.clear();
    m_list_slotHandler_material.clear();
    m_list_slotHandler_consumable.clear();
    m_list_slotHandler_goods_diamond.clear();
    m_list_slotHandler_goods_gold.clear();
    m_list_slotHandler_goods_questScope.clear();
    m_list_slotId_armorNormalInventory.clear();
    m_list_slotId_armorTempInventory.clear();
    m_dict_consumableCount.clear();
    m_dict_materialCount.clear();
    m_setAsideArmor.clear();
}

}  // namespace Quor
