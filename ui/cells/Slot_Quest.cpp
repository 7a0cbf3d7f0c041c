/*
 * Shows an accepted quest and handles its reward button. SetData draws from the progress it is
 * given but keeps only the quest id; a click looks the progress up again through m_questProgress
 * and then either hands the quest in or shows its reward. Completion is therefore judged anew at
 * click time, not taken from what the cell last drew.
 */
#include "ui/cells/Slot_Quest.h"

#include <stdexcept>
#include <string>

#include "data/records/Data_Quest.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Quest.h"
#include "data/stores/QuestProgress.h"
#include "engine/core/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/seams/UiToScreens.h"
#include "ui/text/EventText.h"

namespace Quor {
namespace {

// The store is fetched on each call instead of being cached, and the result can be null.
Config_Quest* QuestStore() {
    return ConfigHelper::Get<Config_Quest>(ConfigHelper::Store::Quest);
}

}  // namespace

void Slot_Quest::Awake() {
    m_image_slot = Part<engine::ui::Image>("Image_Slot");
    m_image_status = Part<engine::ui::Image>("Image_Status");
    m_button_reward = Part<engine::ui::Button>("Button_Reward");
    // The image isn't kept in a member; SetData gets it again from the button's object to set the
    // reward sprite.
    Part<engine::ui::Image>("Button_Reward");
    m_text_reward = Part<engine::ui::Text>("Button_Reward/Text");
    m_eventText_describe = Part<EventText>("EventText_Describe");
    m_button_reward->onClick().AddListener([this] { OnClick_Reward(); });
}

void Slot_Quest::SetData(const QuestProgress& progress) {
    // The check comes before any write, so a throw leaves the cell as it was.
    const Data::Data_Quest* data = progress.data();
    if (data == nullptr)
        throw std::invalid_argument("Slot_Quest.SetData: the quest progress has no quest record");
    m_questId = data->m_questId;
    m_eventText_describe->set_text(data->Get_QuestDescribe(progress));
    const bool complete = progress.Complete();
    const char* suffix = complete ? "Complete" : "No";
    // Builds the sprite name from kind and state: "Status" on an open quest gives
    // "Quest_Status_No".
    auto show = [suffix](engine::ui::Image& image, const char* kind) {
        const std::string name = std::string("Quest_") + kind + "_" + suffix;
        ShowSprite(image, TrySprite(AssetsHelper::Atlas::悬赏界面, name));
    };
    show(*m_image_slot, "Slot");
    show(*m_image_status, "Status");
    show(*m_button_reward->gameObject()->GetComponent<engine::ui::Image>(), "Reward");
    // Without the atlas the state still shows: a gold button for a reward to claim, a grey one otherwise.
    if (!m_image_status->sprite())
        m_image_status->set_color(complete ? engine::Color{0.95f, 0.75f, 0.25f, 1}
                                           : engine::Color{0.4f, 0.42f, 0.48f, 1});
    m_text_reward->set_text(complete ? "领取奖励" : "查看奖励");
}

QuestProgress* Slot_Quest::m_questProgress() const {
    Config_Quest* store = QuestStore();
    return store != nullptr ? store->m_dict_questProgress.Find(m_questId) : nullptr;
}

void Slot_Quest::OnClick_Reward() {
    const QuestProgress* progress = m_questProgress();
    if (progress == nullptr) {
        engine::Log::Warning("Slot_Quest: the quest " + std::to_string(m_questId) +
                             " is no longer accepted; the reward button does nothing");
        return;
    }
    if (progress->Complete()) {
        // QuestStore needs no null check here, because a non-null progress already came from it.
        // Handing in may drop the progress object, so `progress` must not be used after this call;
        // the list is refreshed afterwards so that it reads the updated store.
        QuestStore()->CompleteQuest(m_questId);
        UiToScreens::Get().RefreshQuestList();
        return;
    }
    UiToScreens::Get().OpenMessagePopup("悬赏奖励", "悬赏积分：" + std::to_string(progress->RewardScope()));
}

}  // namespace Quor
