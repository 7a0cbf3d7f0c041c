/*
 * Fills the cell from one of two sources, an owned piece or an armour type; each SetData overload
 * clears the other's source, so at most one is set. Both take the same path: null hides the cell,
 * lock mark and cover, anything else shows the group, then frame, icon and name, and last decides
 * on the cover. A tap on the cover reads the stored source back to choose the toast. Awake has to
 * run first, because both overloads use the parts it finds.
 */
#include "ui/cells/Slot_Armor.h"

#include <string>
#include <utility>

#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Material.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/tools/Extension.h"
#include "ui/text/FlyHelper.h"

namespace Quor {

void Slot_Armor::Awake() {
    m_group_all = Part<engine::ui::CanvasGroup>("");
    m_image_slot = Part<engine::ui::Image>("Image_Slot");
    m_image_icon = Part<engine::ui::Image>("Image_Icon");
    m_go_panel_override = Child("Panel_Override")->gameObject();
    m_button_override = Part<engine::ui::Button>("Panel_Override/Button_Override");
    // The result is dropped on purpose: the call throws here if the cover has no Image, and
    // ShowCover later dereferences that Image without a check.
    Part<engine::ui::Image>("Panel_Override/Button_Override");
    m_image_locked = Part<engine::ui::Image>("Image_Locked");
    m_text_name = Part<engine::ui::Text>("Text_Name");
    m_button_override->onClick().AddListener([this] { OnClick_Override(); });
    m_pointerHandler =
        std::make_unique<PointerHandler>(*Part<engine::ui::EventTrigger>("Image_Slot"), LONG_PRESS_TIME);
}

void Slot_Armor::SetData(std::shared_ptr<Data::Slot_Handler_Armor> piece, bool banClick) {
    m_slot_handler_armor_ = piece;
    m_data_armor_ = nullptr;
    if (!piece) {
        ShowCell(false);
        m_image_locked->gameObject()->SetActive(false);
        m_go_panel_override->SetActive(false);
        return;
    }
    ShowCell(true);
    const engine::SpriteRef frame = piece->SlotIcon();
    // The frame's name goes along so that a missing sprite still shows the quality as a tint; the
    // icon below passes no name and falls back to grey.
    ShowSprite(*m_image_slot, TrySprite(frame), frame.spriteName());
    const Data::Data_Armor& type = piece->Data_Armor();
    ShowSprite(*m_image_icon, TrySprite(type.Icon()));
    m_image_locked->gameObject()->SetActive(piece->m_isLocked);
    m_text_name->gameObject()->SetActive(true);
    m_text_name->set_text(type.m_name);
    if (banClick)
        ShowCover("Armor_Ban");
    else
        m_go_panel_override->SetActive(false);
}

void Slot_Armor::SetData(const Data::Data_Armor* data_armor) {
    m_slot_handler_armor_.reset();
    m_data_armor_ = data_armor;
    if (data_armor == nullptr) {
        ShowCell(false);
        m_image_locked->gameObject()->SetActive(false);
        m_go_panel_override->SetActive(false);
        return;
    }
    ShowCell(true);
    Data::Enum_ItemQuality::Enum quality = Data::Enum_ItemQuality::Enum::白色;
    const bool unlocked = data_armor->TryGetUnlockQuality(quality);
    // Sets white again after a failed lookup, so the frame does not depend on what the call left
    // in `quality`.
    if (!unlocked) quality = Data::Enum_ItemQuality::Enum::白色;
    const engine::SpriteRef frame = Data::Data_Material::SlotIconOf(quality);
    ShowSprite(*m_image_slot, TrySprite(frame), frame.spriteName());
    ShowSprite(*m_image_icon, TrySprite(data_armor->Icon()));
    m_image_locked->gameObject()->SetActive(false);
    m_text_name->gameObject()->SetActive(true);
    m_text_name->set_text(data_armor->m_name);
    if (unlocked)
        m_go_panel_override->SetActive(false);
    else
        ShowCover("ArmorLock_0");
}

void Slot_Armor::OnClick_Override() {
    // The piece is held weakly. If its owner has dropped it, lock() gives null, and as
    // m_data_armor_ is also null for a piece cell, the tap shows nothing.
    if (const std::shared_ptr<Data::Slot_Handler_Armor> piece = m_slot_handler_armor_.lock()) {
        FlyHelper::Create("不可选中：" + piece->Data_Armor().m_name);
    } else if (m_data_armor_ != nullptr) {
        FlyHelper::Create("未解锁：" + m_data_armor_->m_name);
    }
}

void Slot_Armor::ShowCell(bool shown) {
    Tools::Extension::SetActive(*m_group_all, shown);
}

void Slot_Armor::ShowCover(std::string_view sprite) {
    m_go_panel_override->SetActive(true);
    engine::ui::Image* cover = m_button_override->gameObject()->GetComponent<engine::ui::Image>();
    std::shared_ptr<engine::Sprite> picture = TrySprite(AssetsHelper::Atlas::其它图标, sprite);
    // Without its picture the cover is a dark veil over the cell, so it still reads as not available.
    if (picture) {
        // Also puts the image's colour back to white, which removes the dark veil an earlier call
        // may have left.
        ShowSprite(*cover, std::move(picture));
    } else {
        cover->set_sprite(nullptr);
        cover->set_color({0, 0, 0, 0.55f});
    }
}

}  // namespace Quor
