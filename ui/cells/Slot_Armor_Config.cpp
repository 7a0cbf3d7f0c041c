/*
 * Draws the piece of one build slot and answers two gestures itself, a tap on the ban button and a
 * long press. Awake finds the parts and wires both gestures, so it must run before SetData.
 * SetData keeps the piece weakly, and the long press locks it again before handing it to the
 * screens. The ban tap ignores the piece and goes by the cell's position alone.
 */
#include "ui/cells/Slot_Armor_Config.h"

#include <string>
#include <utility>

#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Armor.h"
#include "data/records/NotImplementedError.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/EventTrigger.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/seams/UiToScreens.h"
#include "ui/text/FlyHelper.h"

namespace Quor {

void Slot_Armor_Config::Awake() {
    m_recT = gameObject()->rectTransform();
    if (m_recT == nullptr)
        throw std::logic_error("Slot_Armor_Config: the cell \"" + gameObject()->name() +
                               "\" is not a UI rectangle");
    m_image_slot = Part<engine::ui::Image>("Image_Slot");
    m_image_icon = Part<engine::ui::Image>("Image_Icon");
    m_go_panel_ban = Child("Panel_Ban")->gameObject();
    m_button_ban = Part<engine::ui::Button>("Panel_Ban/Button_Ban");
    m_text_name = Part<engine::ui::Text>("Text_Name");
    m_trans_panel_removeButton = Child("Panel_RemoveButton");
    m_button_ban->onClick().AddListener([this] { OnClick_Ban(); });
    m_pointerHandler =
        std::make_unique<PointerHandler>(*Part<engine::ui::EventTrigger>("Image_Slot"), LONG_PRESS_TIME);
    m_pointerHandler->_onLongPress = [this] { OnLongPress(); };
}

// Does not touch "Panel_Ban", so binding a piece neither covers nor uncovers the cell.
void Slot_Armor_Config::SetData(std::shared_ptr<Data::Slot_Handler_Armor> piece) {
    m_slot_handler_armor_ = piece;
    m_image_icon->gameObject()->SetActive(piece != nullptr);
    m_text_name->gameObject()->SetActive(piece != nullptr);
    // The hidden icon and name keep their old contents; the next piece overwrites both.
    if (!piece) {
        ShowFrame(*m_image_slot, "方形_待添加");
        return;
    }
    const engine::SpriteRef frame = piece->SlotIcon();
    ShowSprite(*m_image_slot, TrySprite(frame), frame.spriteName());
    const Data::Data_Armor& type = piece->Data_Armor();
    ShowSprite(*m_image_icon, TrySprite(type.Icon()));
    m_text_name->set_text(type.m_name);
}

int Slot_Armor_Config::UnlockLevel(int place) {
    if (place < 0 || place >= static_cast<int>(UNLOCK_LEVELS.size())) {
        throw Data::NotImplementedError("<Slot_Armor_Config.UnlockLevel> error,reason:the slot index is " +
                                        std::to_string(place) + ".");
    }
    return UNLOCK_LEVELS[static_cast<std::size_t>(place)];
}

void Slot_Armor_Config::OnClick_Ban() {
    // The place is the sibling index, so the cells must stand in build order under their parent
    // with nothing before them. The fourth cell has index 3 and toasts level 20; an index above 9
    // throws.
    const int level = UnlockLevel(transform()->GetSiblingIndex());
    FlyHelper::Create("未解锁，解锁等级：" + std::to_string(level) + "级");
}

void Slot_Armor_Config::OnLongPress() {
    // The locked pointer keeps the piece alive until it is moved into the popup call; a dropped
    // piece ends the press here.
    std::shared_ptr<Data::Slot_Handler_Armor> piece = m_slot_handler_armor_.lock();
    if (!piece) return;
    UiToScreens& screens = UiToScreens::Get();
    if (screens.ConfigEditorOpen(UiToScreens::ConfigEditor::Armor)) {
        screens.SelectConfigArmorCell(*this);
        screens.OpenArmorPopupFromCell(std::move(piece), nullptr);
    } else {
        screens.OpenArmorPopupFromCell(std::move(piece), m_recT);
    }
}

}  // namespace Quor
