/*
 * Draws a skill cell and its level lock. Awake finds the parts and adds one click listener;
 * SetData stores the record and callback, then shows either the empty frame or the facts
 * UiToCombat gives for the record. The lock is worked out only during SetData, so a level change
 * shows after the next bind.
 */
#include "ui/cells/Slot_Skill.h"

#include <string>
#include <utility>

#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_LocalData.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/seams/UiToCombat.h"

namespace Quor {

void Slot_Skill::Awake() {
    m_button_slot = Part<engine::ui::Button>("Button_Slot");
    m_image_slot = Part<engine::ui::Image>("Button_Slot");
    m_image_icon = Part<engine::ui::Image>("Image_Icon");
    m_text_name = Part<engine::ui::Text>("Text_Name");
    m_image_unlocked = Part<engine::ui::Image>("Image_Unlocked");
    m_text_unlockPlayerLevel = Part<engine::ui::Text>("Image_Unlocked/Text_UnlockPlayerLevel");
    m_button_slot->onClick().AddListener([this] {
        if (_onClick) _onClick();
    });
}

int Slot_Skill::PlayerLevel() {
    const auto* localData = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
    return localData != nullptr ? localData->PlayerLevel() : 1;
}

void Slot_Skill::SetData(std::shared_ptr<const Data::SoDataBase> data_skill, std::function<void()> onClick) {
    m_data_skill_ = std::move(data_skill);
    _onClick = std::move(onClick);
    // Set before the branch, so a pooled cell that was empty gets its icon back when a skill is
    // bound.
    m_image_icon->gameObject()->SetActive(m_data_skill_ != nullptr);
    if (!m_data_skill_) {
        ShowFrame(*m_image_slot, "圆形_待添加");
        m_text_name->set_text("");
        // The unlock text sits under this object, so hiding the mask hides any old level text as
        // well.
        m_image_unlocked->gameObject()->SetActive(false);
        return;
    }
    UiToCombat::SkillFacts facts = UiToCombat::Get().Skill(*m_data_skill_);
    ShowSprite(*m_image_slot, std::move(facts.slotIcon));
    ShowSprite(*m_image_icon, std::move(facts.icon));
    m_text_name->set_text(facts.name);
    // Strictly below: with unlock level 10, a player at level 9 sees the mask and one at level 10
    // doesn't.
    const bool locked = PlayerLevel() < facts.unlockPlayerLevel;
    m_image_unlocked->gameObject()->SetActive(locked);
    if (locked) {
        const char* mask = facts.normalAtk ? "蒙版_普通攻击" : "蒙版_技能";
        ShowSprite(*m_image_unlocked, TrySprite(AssetsHelper::Atlas::战斗场景_UI, mask));
        // The sprite-less stand-in of the mask darkens the cell instead of covering it.
        if (!m_image_unlocked->sprite()) m_image_unlocked->set_color({0, 0, 0, 0.6f});
    }
    // Written even when unlocked, where the hidden parent mask keeps it out of sight.
    m_text_unlockPlayerLevel->set_text(std::to_string(facts.unlockPlayerLevel));
}

}  // namespace Quor
