// One goods record of a shop: what is sold, its quality, draw weight, purchase limit, quantity and price.
//
// Plain data inside the shop record "CFG_商店" (Data_Config_Shop), one list per shop. The inventory draws a
// shop's offers from these records by `m_probability` and finds a saved offer's record again by the last
// three digits of `m_id` (its position in its list). Read-only during play.
#pragma once

#include <array>
#include <cstdint>

#include "data/records/Enum_ItemQuality.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Data_Goods {
  public:
    enum class GoodsType : std::uint8_t {
        指定装备 = 0,
        随机装备 = 1,
        随机改造石 = 2,
        金币 = 3,
        休闲点 = 4,
        高能碎片 = 5,
        提取器 = 6,
    };

    friend constexpr auto QuorEnumMembers(GoodsType) {
        return std::array{QUOR_ENUM_MEMBER(GoodsType, 指定装备),   QUOR_ENUM_MEMBER(GoodsType, 随机装备),
                          QUOR_ENUM_MEMBER(GoodsType, 随机改造石), QUOR_ENUM_MEMBER(GoodsType, 金币),
                          QUOR_ENUM_MEMBER(GoodsType, 休闲点),     QUOR_ENUM_MEMBER(GoodsType, 高能碎片),
                          QUOR_ENUM_MEMBER(GoodsType, 提取器)};
    }

    // Whether cells and the goods popup show the quantity: true for 休闲点 and 提取器 only.
    bool ShowGoodsCount() const;

    void Read(engine::JsonReader& reader);

    std::int32_t m_id = 0;
    GoodsType m_goodsType = GoodsType::指定装备;
    Enum_ItemQuality::Enum m_quality = Enum_ItemQuality::Enum::白色;
    std::int32_t m_probability = 0;    // weight when a shop's stock is drawn
    std::int32_t m_purchaseCount = 1;  // purchases one offer allows
    std::int32_t m_goodsCount = 1;     // quantity handed over per purchase
    std::int32_t m_price = 0;          // in the shop's currency
};

}  // namespace Quor::Data
