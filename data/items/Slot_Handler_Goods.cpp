/*
 * Represents one purchasable offer and builds its icon, name and description. Any random choice is
 * made once, in the constructor, and kept in m_customId, so the later calls all describe the same
 * item. That id means a property number for a random transform stone and an armour type id for a
 * specified armour piece; the other goods types ignore it. Each text method switches on the goods
 * type and raises an error for a value outside the known set.
 */
#include "data/items/Slot_Handler_Goods.h"

#include <stdexcept>
#include <vector>

#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Material.h"
#include "data/records/Enum_ArmorProp.h"
#include "data/records/Enum_ItemQuality.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/MathHelper.h"
#include "data/stores/Config_Inventory.h"
#include "engine/core/Random.h"
#include "foundation/assets/AssetsHelper.h"

namespace Quor::Data {
namespace {

using G = Data_Goods::GoodsType;

// Marked as never returning, so the callers can end with it after their switch without a return
// value.
[[noreturn]] void Unknown(const char* where, G type) {
    throw NotImplementedError(std::string("<") + where +
                              "> error,reason:cannot match goods type,the type is " +
                              std::to_string(static_cast<int>(type)) + ".");
}

std::string Quality(const Data_Goods& goods) {
    return std::string(Enum_ItemQuality::Name(goods.m_quality));
}

// A missing id is read as property 0, which lies outside the 1 to 10 that the constructor draws.
std::string PropName(const std::optional<std::int64_t>& customId) {
    return Enum_ArmorProp::ToGoodString(static_cast<Enum_ArmorProp::Enum>(customId.value_or(0)));
}

// Borrows the lookup of an armour piece through a default-constructed one, which uses up no slot
// id and draws no properties. The result refers to the registry's asset and not to the probe, so
// it stays valid after the probe is gone. An id missing from the registry raises
// std::out_of_range.
const Data_Armor& ArmorOf(const std::optional<std::int64_t>& customId) {
    Slot_Handler_Armor probe;
    probe.m_armorId = customId.value_or(0);
    return probe.Data_Armor();
}

engine::SpriteRef Other(const std::string& name) {
    return engine::SpriteRef(AssetsHelper::AtlasLocation(AssetsHelper::Atlas::其它图标), name);
}

}  // namespace

Slot_Handler_Goods::Slot_Handler_Goods(const Data_Goods& data, float discount, std::int32_t purchaseCount,
                                       std::optional<std::int64_t> customId)
    : m_discount(discount), m_purchaseCount(purchaseCount), m_data_goods(data), m_dataId(data.m_id) {
    // A given id is kept unchecked and stops any draw, so an offer rebuilt with its earlier id
    // shows the same item again.
    if (customId) {
        m_customId = customId;
        return;
    }
    if (data.m_goodsType == G::随机改造石) {
        // Picks property 1 to 10; the upper bound 11 is excluded.
        m_customId = engine::Random::Range(1, 11);
    } else if (data.m_goodsType == G::指定装备) {
        const std::vector<std::int64_t> keys = Config_Inventory::ArmorKeys();
        // Without this check the draw below would index into an empty list.
        if (keys.empty())
            throw std::out_of_range("<Slot_Handler_Goods> error,reason:the armour registry is empty.");
        m_customId = keys[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(keys.size())))];
    }
}

engine::SpriteRef Slot_Handler_Goods::Icon() const {
    switch (m_data_goods.m_goodsType) {
        case G::指定装备:
            // The armour type's name doubles as the sprite name, so renaming a type also requires
            // renaming its sprite in the atlas.
            return engine::SpriteRef(AssetsHelper::AtlasLocation(AssetsHelper::Atlas::装备图标),
                                     ArmorOf(m_customId).m_name);
        case G::随机装备:
            return Other("随机装备");
        case G::随机改造石:
            // Each property needs its own sprite, named with this prefix followed by the
            // property's display name.
            return Other("随机改造石_" + PropName(m_customId));
        case G::金币:
            return Other("金币");
        case G::休闲点:
            return Other("休闲点");
        case G::高能碎片:
            return Other("高能碎片");
        case G::提取器:
            return Other("提取器");
    }
    // Reached only when the stored number matches none of the cases. The switch has no default,
    // which lets compilers warn when a new goods type is left out.
    Unknown("Icon", m_data_goods.m_goodsType);
}

engine::SpriteRef Slot_Handler_Goods::SlotIcon() const {
    return Data_Material::SlotIconOf(m_data_goods.m_quality);
}

std::string Slot_Handler_Goods::GoodsName() const {
    // Formatted up front for the types that show an amount; the armour and stone names do not use
    // it.
    const std::string n = MathHelper::ToWordString(m_data_goods.m_goodsCount);
    switch (m_data_goods.m_goodsType) {
        case G::指定装备:
            return ArmorOf(m_customId).m_name;
        case G::随机装备:
            return "随机" + Quality(m_data_goods) + "装备";
        case G::随机改造石:
            return "随机的改造石：" + PropName(m_customId);
        case G::金币:
            return "金币（" + n + "）";
        case G::休闲点:
            return "休闲点（" + n + "点）";
        case G::高能碎片:
            return "高能碎片（" + n + "）";
        case G::提取器:
            return "提取器";
    }
    Unknown("GoodsName", m_data_goods.m_goodsType);
}

std::string Slot_Handler_Goods::GoodsDescribe() const {
    const std::string q = Quality(m_data_goods);
    const std::string n = MathHelper::ToWordString(m_data_goods.m_goodsCount);
    switch (m_data_goods.m_goodsType) {
        case G::指定装备:
            // The tag's content joins name, armour id and quality number with underscores: a type
            // X with id 1203 and quality 2 gives X_1203_2. Whatever reads the tag depends on this
            // order.
            return "购买后将获得一件<H>" + q + "</H>品质的装备：<E=装备类型>" + ArmorOf(m_customId).m_name +
                   "_" + std::to_string(m_customId.value_or(0)) + "_" +
                   std::to_string(static_cast<int>(m_data_goods.m_quality)) + "</E>";
        case G::随机装备:
            return "购买后将获得一件<H>" + q + "</H>品质的随机装备";
        case G::随机改造石:
            return "购买后将获得一个<H>" + q + "</H>品质的<H>随机改造石：" + PropName(m_customId) + "</H>";
        case G::金币:
            return "购买后将获得<H>" + n + "</H>个金币";
        case G::休闲点:
            return "购买后将获得<H>" + n + "</H>点休闲点";
        case G::高能碎片:
            return "购买后将获得<H>" + n + "</H>个高能碎片";
        case G::提取器:
            return "购买后将获得<H>1</H>个装备提取器";
    }
    Unknown("GoodsDescribe", m_data_goods.m_goodsType);
}

}  // namespace Quor::Data
