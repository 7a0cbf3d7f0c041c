/*
 * Loads the three goods lists, selects one by shop type and draws a record from it by weight.
 * Get_RandomDataGoods makes the random number and DataGoodsOfDraw turns it into a record, so the
 * stop rule can be run with a chosen number.
 */
#include "data/records/Data_Config_Shop.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/records/NotImplementedError.h"
#include "engine/core/Random.h"

namespace Quor::Data {

void Data_Config_Shop::Read(engine::JsonReader& r) {
    r.Field("m_list_allDataGoods_diamond", m_list_allDataGoods_diamond);
    r.Field("m_list_allDataGoods_gold", m_list_allDataGoods_gold);
    r.Field("m_list_allDataGoods_questScope", m_list_allDataGoods_questScope);
}

// Returns the member itself, so the reference, and pointers drawn from it, hold only while this
// record lives and the list is unchanged.
const std::vector<Data_Goods>& Data_Config_Shop::GoodsList(ShopType shopType) const {
    switch (shopType) {
        case ShopType::能源币:
            return m_list_allDataGoods_diamond;
        case ShopType::金币:
            return m_list_allDataGoods_gold;
        case ShopType::悬赏积分:
            return m_list_allDataGoods_questScope;
    }
    throw NotImplementedError("<GoodsList> error,reason:shop type cannot match,the type is " +
                              std::to_string(static_cast<int>(shopType)) + ".");
}

const Data_Goods* Data_Config_Shop::Get_RandomDataGoods(const std::vector<Data_Goods>& list_allDataGoods) {
    if (list_allDataGoods.empty()) return nullptr;
    // Summed in 64 bits so that many large weights cannot overflow before the clamp below.
    std::int64_t total = 0;
    for (const Data_Goods& goods : list_allDataGoods) total += goods.m_probability;
    // The engine's integer draw is 32-bit; weights summing beyond it are an authoring error kept in range.
    const int upper = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    return DataGoodsOfDraw(list_allDataGoods, engine::Random::Range(0, upper));
}

// With weights 3 and 2, draws 0 to 3 stop at the first record, and draw 4 leaves 1, then -1, and
// takes the second.
const Data_Goods* Data_Config_Shop::DataGoodsOfDraw(const std::vector<Data_Goods>& list_allDataGoods,
                                                    std::int64_t draw) {
    for (const Data_Goods& goods : list_allDataGoods) {
        draw -= goods.m_probability;
        if (draw <= 0) return &goods;
    }
    return nullptr;
}

}  // namespace Quor::Data
