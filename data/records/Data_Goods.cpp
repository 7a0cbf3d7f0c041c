/*
 * Reads one goods record field by field and decides from its type alone whether the quantity is
 * shown.
 */
#include "data/records/Data_Goods.h"

namespace Quor::Data {

// A 金币 record stays without a number even when m_goodsCount is above 1.
bool Data_Goods::ShowGoodsCount() const {
    return m_goodsType == GoodsType::休闲点 || m_goodsType == GoodsType::提取器;
}

void Data_Goods::Read(engine::JsonReader& r) {
    r.Field("m_id", m_id);
    r.Field("m_goodsType", m_goodsType);
    r.Field("m_quality", m_quality);
    r.Field("m_probability", m_probability);
    r.Field("m_purchaseCount", m_purchaseCount);
    r.Field("m_goodsCount", m_goodsCount);
    r.Field("m_price", m_price);
}

}  // namespace Quor::Data
