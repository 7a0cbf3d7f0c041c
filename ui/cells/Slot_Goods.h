// The shop cell of one offer: picture, name, goods count, remaining purchases, price and discount.
//
// The shop screen binds one cell per offer of the shop it shows; the buy button opens the purchase popup
// for the cell (UiToScreens). Prices carry the rich-text icon of the shown shop's currency. The offers
// are owned by the inventory store's shop lists, which the shop screen re-binds its cells to whenever it
// refills them. The cell's object owns the component.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/cells/Slot_Base.h"

namespace engine::ui {
class Button;
class Image;
class RichTextLabel;
class Text;
}  // namespace engine::ui

namespace Quor {

namespace Data {
class Slot_Handler_Goods;
}

class Slot_Goods final : public Slot_Base {
  public:
    // Shows the offer: frame, icon, name; the goods count when the goods record shows it; "剩余{0}/{1}"
    // with the purchases left and the record's purchase count; the sold-out cover exactly when none is
    // left; the price: at factor 1 the full price, otherwise "{0:f0}% OFF" with the discounted price
    // (the whole part of factor × price) beside the full price without icon.
    void SetData(Data::Slot_Handler_Goods* offer);
    Data::Slot_Handler_Goods* Slot_Handler_Goods() const { return m_slot_handler_goods; }

    // The price a factor gives: the whole part of factor × price, with the factor read as the decimal it
    // shows (so 0.57 × 100 is 57, not 56).
    static std::int64_t DiscountedPrice(float discount, std::int32_t price);

    // The buy button: the purchase popup for this cell (nothing while it shows no offer).
    void OnClick_Buy();

    // Finds the parts and wires the buy button.
    void Awake() override;

    engine::ui::Button* m_button_buy = nullptr;
    engine::ui::Image* m_image_slot = nullptr;
    engine::ui::Image* m_image_icon = nullptr;
    engine::GameObject* m_go_panel_goodsCount = nullptr;
    engine::ui::Text* m_text_goodsCount = nullptr;
    engine::ui::Text* m_text_name = nullptr;
    engine::ui::Text* m_text_buyCount = nullptr;
    engine::GameObject* m_go_panel_discount = nullptr;
    engine::ui::Text* m_text_discount = nullptr;
    engine::GameObject* m_go_panel_originalPrice = nullptr;
    engine::ui::RichTextLabel* m_text_originalPrice = nullptr;
    engine::GameObject* m_go_panel_discountedPrice = nullptr;
    engine::ui::RichTextLabel* m_text_discountedPrice_discountedPrice = nullptr;
    engine::ui::RichTextLabel* m_text_discountedPrice_originalPrice = nullptr;
    engine::GameObject* m_go_panel_soldOut = nullptr;

  protected:
    std::string_view CellName() const override { return "Slot_Goods"; }

  private:
    Data::Slot_Handler_Goods* m_slot_handler_goods = nullptr;
};

}  // namespace Quor
