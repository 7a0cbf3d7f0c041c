// The shop record "CFG_商店": the goods records of the three shops and the weighted draw of one record.
//
// One instance for the whole run, loaded by name on first use (ConfigRecord). The inventory store refills a
// shop's offers by drawing from that shop's list with Get_RandomDataGoods. The draw keeps the rule the game
// was designed with: an integer r in [0, total) is walked down the list and the first record at which r
// reaches 0 or less is taken, so the first record wins one draw value more than its weight and the last one
// draw value less (a last record of weight 1 is never drawn, a first record of weight 0 can be). Read-only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/records/ConfigRecord.h"
#include "data/records/Data_Goods.h"
#include "engine/assets/DataAsset.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Data_Config_Shop : public engine::DataAsset, public ConfigRecord<Data_Config_Shop> {
  public:
    static constexpr const char* kLocation = "CFG_商店";

    enum class ShopType : std::uint8_t { 能源币 = 1, 金币 = 2, 悬赏积分 = 3 };

    friend constexpr auto QuorEnumMembers(ShopType) {
        return std::array{QUOR_ENUM_MEMBER(ShopType, 能源币), QUOR_ENUM_MEMBER(ShopType, 金币),
                          QUOR_ENUM_MEMBER(ShopType, 悬赏积分)};
    }

    Data_Config_Shop() = default;
    void Read(engine::JsonReader& reader) override;

    // The goods list of a shop; an unknown shop type raises NotImplementedError.
    const std::vector<Data_Goods>& GoodsList(ShopType shopType) const;

    // A weighted draw from one shop's list: r = an integer in [0, total) (0 when the total is 0), then
    // DataGoodsOfDraw. None (null) for an empty list. The result points into the list.
    static const Data_Goods* Get_RandomDataGoods(const std::vector<Data_Goods>& list_allDataGoods);
    // The stop rule for a drawn r: subtract each record's weight in order and take the first record after
    // whose subtraction r is 0 or less; null when the list is empty or no record stops the walk.
    static const Data_Goods* DataGoodsOfDraw(const std::vector<Data_Goods>& list_allDataGoods,
                                             std::int64_t draw);

    std::vector<Data_Goods> m_list_allDataGoods_diamond;     // energy-coin shop
    std::vector<Data_Goods> m_list_allDataGoods_gold;        // gold shop
    std::vector<Data_Goods> m_list_allDataGoods_questScope;  // bounty-point shop
};

}  // namespace Quor::Data
