/*
 * Draws one shop offer and sends its buy button to the purchase popup. Awake finds the parts and
 * wires the button once; each SetData then stores the offer and rewrites the parts from it. The
 * price area has two layouts, full price or discounted, and SetData switches the panels so that
 * one of them is visible. The reduced amount comes from DiscountedPrice, which works in whole
 * numbers to avoid float rounding.
 */
#include "ui/cells/Slot_Goods.h"

#include <cmath>
#include <string>

#include "data/items/Slot_Handler_Goods.h"
#include "data/rules/MathHelper.h"
#include "engine/text/Format.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/tools/EnumNames.h"
#include "ui/seams/UiToScreens.h"

namespace Quor {

void Slot_Goods::Awake() {
    m_button_buy = Part<engine::ui::Button>("Button_Buy");
    m_image_slot = Part<engine::ui::Image>("Image_Slot");
    m_image_icon = Part<engine::ui::Image>("Image_Slot/Image_Icon");
    m_go_panel_goodsCount = Child("Image_Slot/Panel_GoodsCount")->gameObject();
    m_text_goodsCount = Part<engine::ui::Text>("Image_Slot/Panel_GoodsCount/Text_GoodsCount");
    m_text_name = Part<engine::ui::Text>("Text_Name");
    m_text_buyCount = Part<engine::ui::Text>("Text_BuyCount");
    m_go_panel_discount = Child("Panel_Discount")->gameObject();
    m_text_discount = Part<engine::ui::Text>("Panel_Discount/Text_Discount");
    m_go_panel_originalPrice = Child("Panel_OriginalPrice")->gameObject();
    m_text_originalPrice = Part<engine::ui::RichTextLabel>("Panel_OriginalPrice/Text_Price");
    m_go_panel_discountedPrice = Child("Panel_DiscountedPrice")->gameObject();
    m_text_discountedPrice_discountedPrice =
        Part<engine::ui::RichTextLabel>("Panel_DiscountedPrice/Image/Text_DiscountedPrice");
    m_text_discountedPrice_originalPrice =
        Part<engine::ui::RichTextLabel>("Panel_DiscountedPrice/Text_OriginalPrice");
    m_go_panel_soldOut = Child("Panel_SoldOut")->gameObject();
    // The handler looks at the offer stored at click time, so this single listener serves every
    // later re-bind.
    m_button_buy->onClick().AddListener([this] { OnClick_Buy(); });
}

std::int64_t Slot_Goods::DiscountedPrice(float discount, std::int32_t price) {
    // A float factor such as 0.57 is a hair below its decimal, so multiplying it out would give 56 of 100.
    // The factor is taken as the decimal a float shows (at most 7 significant digits) and applied in whole
    // numbers: price × digits / 10^decimals, truncated like the whole part.
    const std::string shown = engine::text::FormatNumber(discount);
    // Worked example for factor 0.57 and price 250: the text "0.57" has its point at index 1 and
    // becomes the digits "057", the denominator grows to 100, and 250 × 57 / 100 gives 142.
    const std::size_t point = shown.find('.');
    // Text with an exponent or a word such as NaN holds other characters and can't be read as
    // plain digits, so it falls back to floating-point arithmetic.
    const bool plain = shown.find_first_not_of("-0123456789.") == std::string::npos;
    if (!plain) return static_cast<std::int64_t>(std::trunc(static_cast<double>(discount) * price));
    std::string digits = shown;
    std::int64_t denominator = 1;
    if (point != std::string::npos) {
        digits.erase(point, 1);
        // Once the point is erased, its old index is that of the first decimal digit, so the loop
        // multiplies by ten once per decimal place.
        for (std::size_t i = point; i < digits.size(); ++i) denominator *= 10;
    }
    const std::int64_t numerator = std::stoll(digits);
    // The price is widened to 64 bits before the multiplication, since price times digits can
    // exceed 32 bits. Integer division drops the fraction.
    return static_cast<std::int64_t>(price) * numerator / denominator;
}

void Slot_Goods::SetData(Data::Slot_Handler_Goods* offer) {
    // The pointer is borrowed, not owned. Null is stored too, which turns the buy button off
    // through the check in OnClick_Buy, while the parts keep their last content.
    m_slot_handler_goods = offer;
    if (offer == nullptr) return;
    const Data::Data_Goods& goods = offer->m_data_goods;
    const engine::SpriteRef frame = offer->SlotIcon();
    ShowSprite(*m_image_slot, TrySprite(frame), frame.spriteName());
    ShowSprite(*m_image_icon, TrySprite(offer->Icon()));
    m_text_name->set_text(offer->GoodsName());
    const bool showCount = goods.ShowGoodsCount();
    m_go_panel_goodsCount->SetActive(showCount);
    if (showCount) m_text_goodsCount->set_text(std::to_string(goods.m_goodsCount));
    m_text_buyCount->set_text("剩余" + std::to_string(offer->m_purchaseCount) + "/" +
                              std::to_string(goods.m_purchaseCount));
    m_go_panel_soldOut->SetActive(offer->m_purchaseCount <= 0);

    // The currency icon follows the shop type the screens report at this moment, not the offer, so
    // the current shop has to be set before its cells are bound.
    const std::string currency = AssetsHelper::Get_TextIconSprite(
        Tools::EnumNames<Data::Data_Config_Shop::ShopType>::NameOf(UiToScreens::Get().CurrentShopType()));
    const std::string fullPrice = Data::MathHelper::ToWordString(goods.m_price);
    const float discount = offer->m_discount;
    // Exact comparison works because 1.0f has an exact float form; every other factor takes the
    // discount layout. Both branches set all three price panels, as a re-bound cell may come from
    // the other layout.
    if (discount == 1.0f) {
        m_go_panel_discount->SetActive(false);
        m_go_panel_discountedPrice->SetActive(false);
        m_go_panel_originalPrice->SetActive(true);
        m_text_originalPrice->set_text(currency + fullPrice);
        return;
    }
    m_go_panel_discount->SetActive(true);
    m_text_discount->set_text(engine::text::FormatNumber(discount * 100, "f0") + "% OFF");
    m_go_panel_originalPrice->SetActive(false);
    m_go_panel_discountedPrice->SetActive(true);
    m_text_discountedPrice_discountedPrice->set_text(
        currency + Data::MathHelper::ToWordString(DiscountedPrice(discount, goods.m_price)));
    m_text_discountedPrice_originalPrice->set_text(fullPrice);
}

void Slot_Goods::OnClick_Buy() {
    if (m_slot_handler_goods == nullptr) return;
    UiToScreens::Get().OpenGoodsPopup(*this);
}

}  // namespace Quor
