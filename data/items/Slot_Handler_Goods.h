// One shop offer: a goods record with its price factor, remaining purchases and drawn armour type or
// stone property.
//
// The inventory store (Config_Inventory) makes the offers of the three shops at each refill and owns them;
// the shop screen shows their icons and texts and lowers the purchase count. The offer keeps its own copy
// of the goods record, so it never points into a shop record that was replaced.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/records/Data_Goods.h"
#include "engine/assets/SpriteRef.h"

namespace Quor::Data {

class Slot_Handler_Goods final {
  public:
    Slot_Handler_Goods() = default;
    // An offer of `data`. Without a custom id, goods type 2 draws a stone property of 1 to 10 and goods type
    // 0 an armour type among the registry's keys (an empty registry is a std::out_of_range).
    Slot_Handler_Goods(const Data_Goods& data, float discount, std::int32_t purchaseCount,
                       std::optional<std::int64_t> customId = std::nullopt);

    std::int64_t DataId() const { return m_dataId; }
    void SetDataId(std::int64_t value) { m_dataId = value; }
    const std::optional<std::int64_t>& CustomId() const { return m_customId; }
    void SetCustomId(std::optional<std::int64_t> value) { m_customId = value; }

    // Icon (atlas location, sprite name), name and description by goods type; an unknown goods type raises
    // NotImplementedError.
    engine::SpriteRef Icon() const;
    engine::SpriteRef SlotIcon() const;
    std::string GoodsName() const;
    std::string GoodsDescribe() const;

    float m_discount = 1.0f;
    std::int32_t m_purchaseCount = 0;
    Data_Goods m_data_goods;

    template <class V>
    void Fields(V& v) {
        v.Field("m_discount", m_discount);
        v.Field("m_purchaseCount", m_purchaseCount);
        v.Property(
            "DataId", [this] { return DataId(); }, [this](std::int64_t value) { SetDataId(value); });
        v.Property(
            "CustomId", [this] { return CustomId(); },
            [this](std::optional<std::int64_t> value) { SetCustomId(value); });
    }

  private:
    std::int64_t m_dataId = 0;
    std::optional<std::int64_t> m_customId;
};

}  // namespace Quor::Data
