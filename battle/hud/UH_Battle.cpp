/*
 * Runs the battle HUD: it looks up the widgets of its template, wires the buttons and shows the
 * values that other code pushes in. GetReference fills the widget pointers that the rest works on,
 * so it has to run before RegisterEvent, Initial and the opening. OnEvent_Open then sets the
 * layout for the battle scene and undoes what the last battle left. Opening a child page sets the
 * time scale to 0 and closing one sets it to 1, which is why the bars and the quit lock run on
 * real time. The lock-target marker is a separate object, made on demand and made anew when it has
 * been destroyed.
 */
#include "battle/hud/UH_Battle.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/statistics/AnalysisHandler.h"
#include "battle/hud/LockTarget.h"
#include "battle/hud/Slot_Battle.h"
#include "battle/hud/Slot_Battle_Handler.h"
#include "battle/seams/BattleToScreens.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/skills/SkillHandler_Base.h"
#include "combat/skills/SkillHandler_Common.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "foundation/game/TimeHandler.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/Extension.h"
#include "ui/framework/UIHelper.h"
#include "ui/lists/InfiniteScroll_Grid.h"

namespace Quor {

namespace {

// The bar and lock times are in seconds of real time; the last two constants are shares, of the
// progress range and of the joystick background's width.
constexpr float kBossBarSeconds = 0.2f;
constexpr float kPlayerBarSeconds = 0.5f;
constexpr float kWinQuitLockSeconds = 2;
// Below a tenth of the range the progress text stays at its original place instead of following
// the slider's handle.
constexpr float kProgressTextFollowFrom = 0.1f;
constexpr float kJoystickReachOfWidth = 0.6f;

// The child at `path` under `root`; a template without it is a fault of the template, named here.
engine::Transform& Child(engine::Transform& root, std::string_view path) {
    engine::Transform* found = root.Find(path);
    if (found == nullptr)
        throw std::logic_error("UH_Battle: the template \"UH_Battle\" has no child \"" + std::string(path) +
                               "\"");
    return *found;
}

// Two faults are told apart: Child throws when the path does not exist, and this function throws
// when the object is there but lacks the component. The result is therefore never null, and the
// code after GetReference uses most of these pointers without a test.
template <class T>
T* Part(engine::Transform& root, std::string_view path) {
    T* part = Child(root, path).gameObject()->GetComponent<T>();
    if (part == nullptr) {
        throw std::logic_error("UH_Battle: the child \"" + std::string(path) +
                               "\" of the template \"UH_Battle\" lacks its widget");
    }
    return part;
}

// Child already gives a reference or throws, so the address is never null.
engine::RectTransform* RectOf(engine::Transform& root, std::string_view path) {
    return &Child(root, path);
}

// The fill of a bar, current / max, eased out over `seconds` of real time (so it moves while a page holds
// the time scale at 0). A maximum that is not positive shows an empty bar.
void TweenFill(engine::ui::Image* image, float current, float max, float seconds) {
    if (image == nullptr) return;
    // 30 of 120 gives 0.25, and 150 of 120 is held at 1. The maximum is tested first, so a zero
    // maximum never reaches the division.
    const float fill = max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f;
    // A tween still running on this image is ended first; otherwise two quick changes would leave
    // two tweens writing the same fill.
    engine::tween::Kill(image);
    engine::tween::DOFillAmount(image, fill, seconds)
        ->SetEase(engine::tween::Ease::OutCubic)
        ->SetUpdate(true);
}

std::string NumberText(float value) {
    return engine::text::FormatNumber(value);
}

// Used as the default branch of both page switches, so a page kind added without a case there is
// reported by name.
[[noreturn]] void ThrowPageType(UH_Battle::ChildPageType childPageType) {
    throw Data::NotImplementedError("The child page type cannot match,the type is " +
                                    Tools::EnumNames<UH_Battle::ChildPageType>::ToString(childPageType) +
                                    ".");
}

// A page shows by enabling its canvas. A nested canvas draws as part of the HUD's tree whether it is
// enabled or not, so the page's object follows the canvas's state.
void SetCanvas(engine::ui::Canvas* canvas, bool enabled) {
    // A null canvas is ignored. The object's active state is set together with the enabled flag,
    // so the two always agree after this call.
    if (canvas == nullptr) return;
    canvas->set_enabled(enabled);
    canvas->gameObject()->SetActive(enabled);
}

void SetShown(engine::ui::Button* button, bool shown) {
    if (button != nullptr) button->gameObject()->SetActive(shown);
}

}  // namespace

namespace {
// The HUD once its panel is built; handlers live for the whole run, so only the registry's release (tests,
// tools) ends it.
UH_Battle* s_existing = nullptr;
}  // namespace

UH_Battle::UH_Battle() : UIHandler_Base(CanvasLayer::CameraMid) {}

UH_Battle::~UH_Battle() {
    // Only the instance that published itself withdraws the pointer, so destroying another one
    // leaves it in place.
    if (s_existing == this) s_existing = nullptr;
}

// Goes through the UI registry, while Existing only reads the pointer set by Initial. Code that
// must cope with a HUD that is not there uses Existing and tests for null.
UH_Battle& UH_Battle::Instance() {
    return UIHelper::GetHandler<UH_Battle>();
}

UH_Battle* UH_Battle::Existing() {
    // Needs both: the pointer is null until Initial has run, and after that the panel may be gone
    // while the handler lives on.
    return s_existing != nullptr && s_existing->PanelAlive() ? s_existing : nullptr;
}

// ---- Building ----

void UH_Battle::GetReference() {
    // Apart from the battle slots and the dash markers, a missing child or widget throws here, so
    // a faulty template shows at building time and not in the middle of a battle.
    engine::Transform& root = *m_recT;

    engine::Transform& slots = Child(root, "Panel_Slot_Battle");
    // A template with fewer slots than kSlotCount is accepted; the entries left over are null, and
    // the code that walks the slots tests for that.
    for (int i = 0; i < kSlotCount; ++i) {
        m_array_slot_battle[i] =
            i < slots.childCount() ? slots.GetChild(i)->gameObject()->GetComponent<Slot_Battle>() : nullptr;
    }

    m_button_reset = Part<engine::ui::Button>(root, "Button_Reset");
    m_button_pause = Part<engine::ui::Button>(root, "Button_Pause");
    m_group_timer = Part<engine::ui::CanvasGroup>(root, "Panel_Timer");
    m_text_timer = Part<engine::ui::Text>(root, "Panel_Timer/Text_Timer");
    m_group_progress = Part<engine::ui::CanvasGroup>(root, "Panel_Progress");
    m_slider_progress = Part<engine::ui::Slider>(root, "Panel_Progress/Slider_Progress");
    m_text_progress = Part<engine::ui::Text>(root, "Panel_Progress/Text_Progress");
    m_slider_timer = Part<engine::ui::Slider>(root, "Panel_Progress/Slider_Timer");
    m_group_boss = Part<engine::ui::CanvasGroup>(root, "Panel_Boss");
    m_image_health_boss = Part<engine::ui::Image>(root, "Panel_Boss/Image_Health");
    m_text_health_boss = Part<engine::ui::Text>(root, "Panel_Boss/Text_Health");
    m_trans_panel_stateItem_positive_boss =
        &Child(root, "Panel_Boss/Panel_Status/Panel_Left/Panel_StateItem_Positive");
    m_trans_panel_stateItem_special_boss =
        &Child(root, "Panel_Boss/Panel_Status/Panel_Left/Panel_StateItem_Special");
    m_trans_panel_stateItem_negative_boss =
        &Child(root, "Panel_Boss/Panel_Status/Panel_Right/Panel_StateItem_Negative");

    m_trans_panel_dash = &Child(root, "Panel_PlayerStatus/Panel_Left/Panel_Dash");
    for (int i = 0; i < kDashSlotCount; ++i) {
        // Cleared before the child count is tested, so a marker the template does not have leaves
        // null entries, which the dash setters check.
        m_array_group_dashCD[i] = nullptr;
        m_array_text_dashCD[i] = nullptr;
        if (i >= m_trans_panel_dash->childCount()) continue;
        engine::Transform& marker = *m_trans_panel_dash->GetChild(i);
        m_array_group_dashCD[i] = Part<engine::ui::CanvasGroup>(marker, "CanvasGroup");
        // The text lies below the cover group, so fading the cover out hides its text as well.
        m_array_text_dashCD[i] = Part<engine::ui::Text>(marker, "CanvasGroup/Text");
    }
    m_image_health_localPlayer = Part<engine::ui::Image>(root, "Panel_PlayerStatus/Panel_Left/Image_Health");
    m_text_health_localPlayer = Part<engine::ui::Text>(root, "Panel_PlayerStatus/Panel_Left/Text_Health");
    m_image_energy_localPlayer = Part<engine::ui::Image>(root, "Panel_PlayerStatus/Panel_Right/Image_Energy");
    m_text_energy_localPlayer = Part<engine::ui::Text>(root, "Panel_PlayerStatus/Panel_Right/Text_Energy");
    m_trans_panel_stateItem_positive_localPlayer =
        &Child(root, "Panel_PlayerStatus/Panel_Left/Panel_StateItem_Positive");
    m_trans_panel_stateItem_special_localPlayer =
        &Child(root, "Panel_PlayerStatus/Panel_Left/Panel_StateItem_Special");
    m_trans_panel_stateItem_negative_localPlayer =
        &Child(root, "Panel_PlayerStatus/Panel_Right/Panel_StateItem_Negative");

    m_go_panel_joystick = Child(root, "Panel_Joystick").gameObject();
    m_recT_joystickBackground = RectOf(root, "Panel_Joystick/Image_Background");
    m_recT_joystickHandle = RectOf(root, "Panel_Joystick/Image_Handle");
    m_recT_joystickLeftPoint = RectOf(root, "Panel_Joystick/Image_LeftPoint");
    m_recT_joystickCenterPoint = RectOf(root, "Panel_Joystick/Image_CenterPoint");
    m_recT_joystickRightPoint = RectOf(root, "Panel_Joystick/Image_RightPoint");

    m_canvas_pause = Part<engine::ui::Canvas>(root, "Panel_Pause");
    m_button_pause_boss = Part<engine::ui::Button>(root, "Panel_Pause/Button_Boss");
    m_button_pause_continue = Part<engine::ui::Button>(root, "Panel_Pause/Button_Continue");
    m_button_pause_restart = Part<engine::ui::Button>(root, "Panel_Pause/Button_Restart");
    m_button_pause_quit = Part<engine::ui::Button>(root, "Panel_Pause/Button_Quit");

    m_canvas_win = Part<engine::ui::Canvas>(root, "Panel_Win");
    m_button_win_quit = Part<engine::ui::Button>(root, "Panel_Win/Button_Quit");
    m_text_winTime = Part<engine::ui::Text>(root, "Panel_Win/Text_Time");
    m_button_analysis = Part<engine::ui::Button>(root, "Panel_Win/Button_Analysis");
    m_slider_exp = Part<engine::ui::Slider>(root, "Panel_Win/Box_Exp/Slider");
    m_text_exp = Part<engine::ui::Text>(root, "Panel_Win/Box_Exp/Slider/Text");
    m_text_level = Part<engine::ui::Text>(root, "Panel_Win/Box_Exp/Text_Level");
    m_infiniteScroll_prize = Part<InfiniteScroll_Grid>(root, "Panel_Win/InfiniteScroll_Prize");

    m_canvas_lose = Part<engine::ui::Canvas>(root, "Panel_Lose");
    m_button_lose_restart = Part<engine::ui::Button>(root, "Panel_Lose/Button_Restart");
    m_button_lose_quit = Part<engine::ui::Button>(root, "Panel_Lose/Button_Quit");
}

// Needs the pointers from GetReference. The listeners are added without any check for earlier
// ones, so a second call would make each click act twice.
void UH_Battle::RegisterEvent() {
    m_slider_progress->onValueChanged().AddListener([this](float value) { OnValueChanged_Progress(value); });
    m_button_reset->onClick().AddListener([this] { ResetCooldowns(); });
    m_button_pause_boss->onClick().AddListener([this] {
        // Closing the page first puts the time scale back to 1, so time already runs when the
        // progress is set.
        Close_ChildPage(ChildPageType::暂停);
        GameManager::SpawnHandler().set_Progress(1);
    });
    m_button_pause->onClick().AddListener([] { BattleHelper::Pause(); });
    m_button_pause_continue->onClick().AddListener([] { BattleHelper::Continue(); });
    m_button_pause_restart->onClick().AddListener([] { BattleHelper::Restart(); });
    m_button_lose_restart->onClick().AddListener([] { BattleHelper::Restart(); });
    // The quit buttons of the pause, win and lose pages all stop the battle in the same way.
    for (engine::ui::Button* quit : {m_button_pause_quit, m_button_win_quit, m_button_lose_quit})
        quit->onClick().AddListener([] { BattleHelper::Stop(); });
    m_button_analysis->onClick().AddListener([this] { OpenAnalysis(); });
}

void UH_Battle::Initial() {
    // Read before OnValueChanged_Progress can move the text along with the slider; OnEvent_Open
    // returns the text to this position.
    m_originPos_progressText = m_text_progress->transform()->anchoredPosition();
    // From here on Existing can return this HUD; until now it gave null although the object was
    // already there.
    s_existing = this;
}

// ---- Opening and closing ----

void UH_Battle::OnEvent_Open() {
    const BattleScene scene = BattleHelper::BattleScene();
    // The scene decides which of pause and reset show and whether timer and progress are visible.
    // An unlisted scene throws before the common resets below are reached.
    switch (scene) {
        case BattleScene::试炼秘境:
        case BattleScene::实战模拟:
            SetShown(m_button_pause, true);
            SetShown(m_button_reset, false);
            // Timer and progress are hidden by alpha, not by deactivating them, so their objects
            // stay active and can still be updated unseen.
            m_group_timer->set_alpha(1);
            m_group_progress->set_alpha(1);
            break;
        case BattleScene::训练测试:
            SetShown(m_button_pause, true);
            SetShown(m_button_reset, true);
            m_group_timer->set_alpha(0);
            m_group_progress->set_alpha(0);
            break;
        case BattleScene::新手引导:
            SetShown(m_button_pause, false);
            SetShown(m_button_reset, false);
            m_group_timer->set_alpha(0);
            m_group_progress->set_alpha(0);
            // The normal attack starts without its automatic mode in the tutorial, which teaches it.
            Tools::CoroutineHelper::WaitAtNextFrame([this] {
                // The slot is read when the callback runs, not when it is queued, and a missing
                // slot or toggle simply skips the step.
                Slot_Battle* first = m_array_slot_battle[0];
                if (first != nullptr && first->m_toggle != nullptr)
                    Tools::Extension::SetValueAndInvoke(*first->m_toggle, false);
            });
            break;
        default:
            throw Data::NotImplementedError("Battle scene is wrong,the scene is " +
                                            Tools::EnumNames<BattleScene>::ToString(scene) + ".");
    }

    m_slider_timer->set_value(0);
    // The text has to be put back explicitly: for a value of 0, OnValueChanged_Progress writes
    // "0%" but leaves the text where it stands, which could be the far end of the last battle's
    // bar.
    m_text_progress->transform()->set_anchoredPosition(m_originPos_progressText);
    Tools::Extension::SetValueAndInvoke(*m_slider_progress, 0);
    m_group_boss->set_alpha(0);
    // The pages are hidden directly and not through Close_ChildPage, so opening the HUD does not
    // touch the time scale.
    SetCanvas(m_canvas_pause, false);
    SetCanvas(m_canvas_win, false);
    SetCanvas(m_canvas_lose, false);
    m_go_panel_joystick->SetActive(false);
    SetShown(m_button_pause_boss, false);
    // The page 结束用暂停 hides this button on the shared pause canvas, and it would stay hidden in the
    // next battle without this line.
    SetShown(m_button_pause_continue, true);
}

// Drops the armour handlers, closes the prize list and hides the marker, so that nothing of this
// battle shows after the HUD is closed.
void UH_Battle::OnEvent_Close() {
    m_list_slotHandler_armor.clear();
    m_infiniteScroll_prize->Close();
    // Called for its side effect: afterwards m_lockTarget refers to a live marker, made now if
    // need be, which the next line hides.
    Group_LockTarget();
    if (LockTarget* marker = m_lockTarget.get()) marker->Hide();
}

// ---- Child pages ----

void UH_Battle::Open_ChildPage(ChildPageType childPageType) {
    // Set before the page is chosen, since time stands still under every kind of page. Anything
    // animated or timed on a page has to use real time.
    GameManager::TimeHandler().SetTimeScale(0);
    switch (childPageType) {
        case ChildPageType::胜利: {
            SetCanvas(m_canvas_win, true);
            // The quit button waits 2 s of real time, so a tap meant for the battle does not leave the
            // page unread. Only the latest page's wait gives the button back.
            m_button_win_quit->set_interactable(false);
            // Each opening takes a new number. If the win page opens twice within 2 s, the waits
            // carry 1 and 2; the first to end finds 1 against 2 and does nothing, and the second
            // unlocks the button. The button is thus locked for the full time after the latest
            // opening.
            const std::uint64_t delay = ++m_winQuitDelay;
            Tools::CoroutineHelper::WaitTimeRealtime(kWinQuitLockSeconds, [this, delay] {
                if (delay == m_winQuitDelay) m_button_win_quit->set_interactable(true);
            });
            break;
        }
        case ChildPageType::失败:
            SetCanvas(m_canvas_lose, true);
            break;
        case ChildPageType::暂停:
            SetCanvas(m_canvas_pause, true);
            break;
        case ChildPageType::结束用暂停:
            // Shares the canvas with the ordinary pause but takes away the ways back into the
            // battle, which leaves restart and quit.
            SetCanvas(m_canvas_pause, true);
            SetShown(m_button_pause_boss, false);
            SetShown(m_button_pause_continue, false);
            break;
        default:
            ThrowPageType(childPageType);
    }
}

void UH_Battle::Close_ChildPage(ChildPageType childPageType) {
    // Always sets 1 and does not restore the scale that held before the page opened.
    GameManager::TimeHandler().SetTimeScale(1);
    switch (childPageType) {
        case ChildPageType::胜利:
            SetCanvas(m_canvas_win, false);
            break;
        case ChildPageType::失败:
            SetCanvas(m_canvas_lose, false);
            break;
        // Both kinds of pause use the same canvas, so either value closes it.
        case ChildPageType::暂停:
        case ChildPageType::结束用暂停:
            SetCanvas(m_canvas_pause, false);
            break;
        default:
            ThrowPageType(childPageType);
    }
}

// ---- Skill buttons ----

void UH_Battle::Update_SkillInteract() {
    // Without a local player the buttons keep the state they had.
    Controller_LocalPlayer* player = Controller_LocalPlayer::Existing();
    if (player == nullptr) return;
    const bool banNormalAtk = player->Ban_NormalAtk();
    const bool banSkill = player->Ban_Skill();
    const bool banMotion = player->Ban_PositiveMotion();
    // Chaos control overrules all the other tests: it switches off every slot, whatever its
    // handler. A player without a state component counts as not in chaos.
    const bool chaos =
        player->m_actorHandler_state != nullptr && player->m_actorHandler_state->InChaosControl();

    for (Slot_Battle* slot : m_array_slot_battle) {
        if (slot == nullptr) continue;
        Slot_Battle_Handler_Base* handler = slot->SlotHandler();
        // Starts as usable and is only taken away by a rule below, so a handler of a kind not
        // listed here stays usable unless chaos holds.
        bool interact = true;
        // A slot without a handler has nothing to cast, so it is switched off as well.
        if (chaos || handler == nullptr) {
            interact = false;
        } else if (dynamic_cast<Slot_Battle_Handler_NormalAtk*>(handler) != nullptr) {
            interact = !banNormalAtk;
        } else if (auto* common = dynamic_cast<Slot_Battle_Handler_Common*>(handler)) {
            const SkillHandler_Common* skill = common->m_skillHandler;
            // Skill or data may be null. Then the tests that need them are skipped, and only the
            // general skill ban can switch the slot off.
            const Data_Skill_Base* data = skill != nullptr ? skill->Data_Skill().get() : nullptr;
            if (banSkill) {
                // The general ban comes first, then the ban on motion, which only hits skills
                // marked 禁锢时不可释放, and last the number of uses left.
                interact = false;
            } else if (banMotion && data != nullptr &&
                       data->HasSpecialType(Data_Skill_Base::SpecialType::禁锢时不可释放)) {
                // With 0 uses left the slot is off, and with 1 it is on again.
                interact = false;
            } else if (skill != nullptr && skill->m_leftCount < 1) {
                interact = false;
            }
        } else if (dynamic_cast<Slot_Battle_Handler_Halo*>(handler) != nullptr) {
            // Halo slots obey only the skill ban; neither the motion ban nor a use count is looked
            // at.
            interact = !banSkill;
        }
        slot->set_Interact(interact);
    }
}

// ---- Dash markers ----

void UH_Battle::Set_DashCount(int dashCount) {
    // Limited to the smaller of the template's markers and the array size, so GetChild is never
    // asked for a child that does not exist. With 3 markers and a count of 2, markers 0 and 1 show
    // and 2 is hidden; a count above the markers shows them all.
    const int markers = std::min(m_trans_panel_dash->childCount(), kDashSlotCount);
    for (int i = 0; i < markers; ++i) m_trans_panel_dash->GetChild(i)->gameObject()->SetActive(i < dashCount);
    for (engine::ui::CanvasGroup* cover : m_array_group_dashCD) {
        // All covers are faded out, so a new dash count starts with no cooldown shown. The texts
        // below them keep their content, unseen.
        if (cover != nullptr) cover->set_alpha(0);
    }
}

void UH_Battle::Set_DashSlotShown(int index, bool shown) {
    // An index out of range or a marker the template lacks is ignored, so a caller may pass any
    // dash number. The two text functions below guard in the same way.
    if (index < 0 || index >= kDashSlotCount || m_array_group_dashCD[index] == nullptr) return;
    m_array_group_dashCD[index]->set_alpha(shown ? 1.0f : 0.0f);
}

void UH_Battle::Set_DashSlotText(int index, int seconds) {
    if (index < 0 || index >= kDashSlotCount || m_array_text_dashCD[index] == nullptr) return;
    // Changes only the text; whether it can be seen depends on the cover's alpha, set by
    // Set_DashSlotShown.
    m_array_text_dashCD[index]->set_text(std::to_string(seconds));
}

void UH_Battle::Clear_DashSlotText(int index) {
    if (index < 0 || index >= kDashSlotCount || m_array_text_dashCD[index] == nullptr) return;
    m_array_text_dashCD[index]->set_text("");
}

// ---- Bars ----

void UH_Battle::Update_SliderValue_BossHealth(float currentHealth, float maxHealth) {
    // The bar glides to its new value while the number beside it changes at once.
    TweenFill(m_image_health_boss, currentHealth, maxHealth, kBossBarSeconds);
    m_text_health_boss->set_text(NumberText(currentHealth));
}

void UH_Battle::Update_SliderValue_LocalHealth(float currentHealth, float maxHealth) {
    TweenFill(m_image_health_localPlayer, currentHealth, maxHealth, kPlayerBarSeconds);
    // Rounded up so that a small rest of health does not read as 0%: 1 of 1000 is 0.1 and shows 1.
    // The percentage is not limited as the bar is, so 150 of 100 shows 150 beside a full bar.
    const float percent = maxHealth > 0 ? std::ceil(currentHealth / maxHealth * 100) : 0;
    m_text_health_localPlayer->set_text(NumberText(currentHealth) + "/" + NumberText(maxHealth) + "(" +
                                        NumberText(percent) + "%)");
}

void UH_Battle::Update_SliderValue_LocalEnergy(float currentEnergy, float maxEnergy) {
    TweenFill(m_image_energy_localPlayer, currentEnergy, maxEnergy, kPlayerBarSeconds);
    m_text_energy_localPlayer->set_text(NumberText(currentEnergy));
}

void UH_Battle::OnValueChanged_Progress(float value) {
    // Rounded down, so the text reaches 100% only at the full value: 0.999 still shows 99%.
    m_text_progress->set_text(std::to_string(static_cast<int>(std::floor(value * 100))) + "%");
    // The text is written before this return, so the percentage stays right even while the text
    // does not move.
    if (value < kProgressTextFollowFrom) return;
    // Uses the world position, since the handle and the text hang under different parents and
    // their local coordinates do not compare. A slider without a handle leaves the text in place.
    if (engine::Transform* handle = m_slider_progress->handleRect())
        m_text_progress->transform()->set_position(handle->position());
}

// ---- Joystick ----

void UH_Battle::Show_Joystick(bool shown) {
    m_go_panel_joystick->SetActive(shown);
}

void UH_Battle::Update_JoystickBackground(engine::Vector2 position) {
    m_recT_joystickBackground->set_anchoredPosition(position);
}

void UH_Battle::Update_JoystickHandle(engine::Vector2 position) {
    m_recT_joystickHandle->set_anchoredPosition(position);
}

// The points are numbered from left to right: 0 left, 1 centre, 2 right. The result is an anchored
// position, the same measure the two setters above take.
engine::Vector2 UH_Battle::Get_JoystickPoint(int point) const {
    switch (point) {
        case 0:
            return m_recT_joystickLeftPoint->anchoredPosition();
        case 1:
            return m_recT_joystickCenterPoint->anchoredPosition();
        case 2:
            return m_recT_joystickRightPoint->anchoredPosition();
        default:
            throw Data::NotImplementedError("The joystick point cannot match,the point is " +
                                            std::to_string(point) + ".");
    }
}

float UH_Battle::Get_JoystickHandleMaxDistance() const {
    // The rectangle's width does not include the object's own scale, so the scale is multiplied
    // in: a width of 200 at scale 1.5 gives 200 × 0.6 × 1.5 = 180.
    return m_recT_joystickBackground->rect().width * kJoystickReachOfWidth *
           m_recT_joystickBackground->localScale().x;
}

// ---- Lock-target marker ----

engine::ui::CanvasGroup* UH_Battle::Group_LockTarget() {
    // The reference yields null once the marker has been destroyed. The plain group pointer cannot
    // tell that, so it is read anew from the live marker on each call.
    if (LockTarget* marker = m_lockTarget.get()) {
        m_group_lockTarget = marker->Group();
        return m_group_lockTarget;
    }
    // Made on first use, and again should the old one have gone down with a body it hung on.
    engine::GameObject* made = BundleHelper::Instantiate_Sync("LockTarget");
    if (made == nullptr) throw std::runtime_error("UH_Battle: the template \"LockTarget\" cannot be made");
    auto* marker = made->AddComponent<LockTarget>();
    // Without a GameManager there is no root to hang the marker on, and it stays where it was
    // made.
    if (GameManager::Instance() != nullptr)
        made->transform()->SetParent(GameManager::RootHandler().Trans_Temp(), false);
    // A new marker stays hidden until Show_LockTarget gives it a target.
    marker->Hide();
    m_lockTarget = marker;
    m_group_lockTarget = marker->Group();
    return m_group_lockTarget;
}

void UH_Battle::Show_LockTarget(Controller_Base* target) {
    // Makes sure there is a live marker before it is told its target, since the old one may have
    // been destroyed with the body it hung on.
    Group_LockTarget();
    if (LockTarget* marker = m_lockTarget.get()) marker->Mark(target);
}

// ---- Statistics and the free test's reset ----

void UH_Battle::OpenAnalysis() {
    // The statistics are read at the click, so the popup shows the figures as they stand at that
    // moment.
    BattleToScreens::Get().OpenPopup_Common("统计数据", GameManager::AnalysisHandler().Read());
}

void UH_Battle::ResetCooldowns() {
    Controller_LocalPlayer* player = Controller_LocalPlayer::Existing();
    // Before a player exists, or while it has no skill component, the button does nothing.
    if (player == nullptr || player->m_actorHandler_skill == nullptr) return;
    for (const auto& handler : player->m_actorHandler_skill->SkillHandlers()) {
        // Entries for which AsSkillHandler gives null are passed over; the others have their
        // cooldown timer set to 0.
        if (SkillHandler_Base* skill = handler->AsSkillHandler()) skill->set_CDTimer(0);
    }
}

}  // namespace Quor
