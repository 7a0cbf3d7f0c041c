/*
 * Plays the tutorial as a table of steps and fills the preset loadout it is fought with.
 * set_TutorialStep enters the script, DoTutorial carries out the current row, and a press, a
 * raised step event or the row itself leads on through the next step back into DoTutorial. One
 * wait and one monster listener exist at a time, and both are dropped when the script jumps or
 * stops. Callbacks that may outlive their moment carry a weak pointer to the loadout's life, and
 * the press and wait callbacks also the run number, so late calls do nothing. StopTutorial ends a
 * run from outside.
 */
#include "battle/loadout/BattleInfo_Tutorial.h"

#include <algorithm>
#include <string>
#include <utility>

#include "actor/events/ActorHandler_Event.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Actor_Monster.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "battle/hud/UH_Battle.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/NotImplementedError.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Quest.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/TimeHandler.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/Listener.h"
#include "foundation/tools/StringHelper.h"
#include "ui/shared/UItem.h"

namespace Quor {
namespace {

using Step = TutorialStep;
using Overlay = BattleInfo_Tutorial::Overlay;
using Advance = BattleInfo_Tutorial::Advance;
using ForceBan = Controller_Base::ForceBanType;

// Keys of the script's two removable listeners (equal by owner and tag, whatever they run).
const char kWaitTag = 0;
// The address of a tag is the key, not its value: both hold 0, yet they are separate objects, so a
// wait and a monster listener of one owner never count as equal.
const char kMonsterTag = 0;

// The areas are written as fractions, with 1 for the full extent, and are therefore independent of
// the resolution.
constexpr engine::Rect kWholeScreen{0, 0, 1, 1};
constexpr engine::Rect kDashCounter{0, 0.1f, 0.07f, 0.15f};
constexpr engine::Rect kSkillButtons{0, 0, 1, 0.15f};
constexpr engine::Rect kAutoToggles{0, 0.01f, 1, 0.05f};

// Called without a function it builds a bare key, which is how DropWait removes a listener without
// having kept it. The inner test is needed because calling an empty std::function throws.
Tools::Listener<Step> WaitListener(const BattleInfo_Tutorial* owner, std::function<void(Step)> run = {}) {
    return Tools::Listener<Step>::Keyed(owner, &kWaitTag, [run = std::move(run)](Step step) {
        if (run) run(step);
    });
}

// The same pattern for the monster's disposal; DropMonsterListener builds the bare key.
Tools::Listener<> MonsterListener(const BattleInfo_Tutorial* owner, std::function<void()> run = {}) {
    return Tools::Listener<>::Keyed(owner, &kMonsterTag, [run = std::move(run)] {
        if (run) run();
    });
}

void SetTimeScale(float value) {
    GameManager::TimeHandler().SetTimeScale(value);
}

// The first elite trait of the registry whose name holds "屏障"; null when none does.
const Data_Characteristic_Base* BarrierTrait() {
    const auto* traits = ActorSetup::m_list_allCharacteristicElite();
    if (traits == nullptr) return nullptr;
    for (const auto& trait : *traits) {
        if (trait && trait->m_name.find("屏障") != std::string::npos) return trait.get();
    }
    return nullptr;
}

// The one script that is currently playing. The last loadout to enter a step takes the place, and
// a loadout clears it only while it is still its own.
BattleInfo_Tutorial*& RunningScript() {
    static BattleInfo_Tutorial* running = nullptr;
    return running;
}

}  // namespace

// ---- The loadout ----

BattleInfo_Tutorial::BattleInfo_Tutorial() {
    // Ids and pieces come from the player record. The skill copies are not taken here but at the
    // first rebuild from this loadout.
    const Data::Data_Config_PlayerActor& record = Data::Data_Config_PlayerActor::Instance();
    // Surplus entries are ignored: of seven listed skills the first five are used. With three,
    // slots 3 and 4 keep the id 0 and stay empty.
    const std::size_t skills =
        std::min<std::size_t>(record.m_list_data_skill_tutorial.size(), kSkillSlotCount);
    for (std::size_t i = 0; i < skills; ++i) {
        const std::shared_ptr<Data::SoDataBase> skill = record.m_list_data_skill_tutorial[i].Get();
        if (const auto* data = dynamic_cast<const Data_Skill_Base*>(skill.get()))
            m_array_skillId[i] = data->Id();
    }
    const std::size_t armours =
        std::min<std::size_t>(record.m_list_data_armor_tutorial.size(), kArmorSlotCount);
    for (std::size_t i = 0; i < armours; ++i) {
        const std::shared_ptr<Data::Data_Armor> type = record.m_list_data_armor_tutorial[i].Get();
        // A missing type leaves its own slot empty; the pieces after it keep their positions.
        if (!type) continue;
        // These pieces are made here and do not come from the inventory, so this loadout's
        // pointers are what holds them. The local player is needed for it, so Instance must be
        // usable when the loadout is constructed.
        auto piece = std::make_shared<Data::Slot_Handler_Armor>(
            Controller_LocalPlayer::Instance(), type->Id(), Data::Enum_ItemQuality::Enum::橙色);
        m_array_armorSlotId[i] = piece->m_slotId;
        m_array_slotHandler_armor[i] = std::move(piece);
    }
}

// The listeners check m_life, so a raise after the loadout has gone does nothing; the events themselves may
// already be gone with the game root, so they are not touched here.
BattleInfo_Tutorial::~BattleInfo_Tutorial() {
    if (RunningScript() == this) RunningScript() = nullptr;
}

BattleInfo_Tutorial* BattleInfo_Tutorial::Running() {
    return RunningScript();
}

// Stores the level only; no event is raised, so the unit does not change until it is rebuilt.
void BattleInfo_Tutorial::set_PlayerLevel(int value) {
    m_playerLevel = std::max(value, 1);
}

// ---- The script ----

const std::array<BattleInfo_Tutorial::StepScript, BattleInfo_Tutorial::kStepCount>&
BattleInfo_Tutorial::Script() {
    // A step's number is its index here, so the rows must stand in the order of the enum; the
    // position picks the row, not its first field. An absent time scale leaves the current one in
    // force: the 0 of the first greeting also holds during the second, until the movement step
    // sets 1.
    static const std::array<StepScript, kStepCount> script{{
        {Step::问候语1, 0.0f, Overlay::Bottom, std::nullopt, "欢迎来到Zelvora！",
         "你可以通过装配不同的装备与技能，体验不同风格的战斗！", Advance::Press},
        {Step::问候语2, std::nullopt, Overlay::Bottom, std::nullopt,
         "首先，跟着我的讲解，一步一步了解游戏的操作方式吧！", "", Advance::Press},
        {Step::尝试移动, 1.0f, Overlay::Top, kWholeScreen, "使用摇杆让角色进行移动。", "", Advance::Event},
        {Step::尝试冲刺, std::nullopt, Overlay::Top, kWholeScreen, "做得好！接下来尝试一下冲刺。",
         "双击你想要到达的区域，即可进行冲刺。", Advance::Event},
        {Step::提示冲刺次数上限, std::nullopt, Overlay::Top, kDashCounter,
         "需要注意的是，你并不能无限次数的冲刺！",
         "但你可以通过携带装备等途径获取更多次数的，甚至更远距离的冲刺。", Advance::Press},
        {Step::提示语1, std::nullopt, Overlay::Top, std::nullopt,
         "很好！你已经掌握了角色的移动操作，接下来学习技能的释放。", "", Advance::Press},
        {Step::尝试拖拽释放技能, std::nullopt, Overlay::Top, kSkillButtons,
         "释放技能有三种方式！其一，按住技能图标，拖动到想要使用的区域即可。",
         "（注：倘若要撤回已经拖出的技能，只需将技能拖回至图标原处。）", Advance::Event},
        {Step::尝试双击释放技能, std::nullopt, Overlay::Top, kSkillButtons,
         "做得好！其二，双击技能图标，技能会自动挑选附近合适的目标进行释放。",
         "（注：部分技能比较特殊，若在技能范围中没有合适目标，则无法通过双击来释放，当前构筑只需双击第二个技"
         "能即"
         "可。）",
         Advance::Event},
        {Step::尝试开启自动技能, std::nullopt, Overlay::Top, kAutoToggles,
         "干的漂亮！其三，打开技能下方的按钮，该技能会进入自动释放的状态，可以通过自动释放托管一些不太要求操"
         "作的"
         "技能。",
         "", Advance::Event},
        {Step::提示语2, std::nullopt, Overlay::Top, std::nullopt,
         "这简直太轻松了！你已经掌握了游戏的全部操作，接下来就是学习成果的检验了。",
         "由于你是初来乍到，已经为你搭配好了一套比较强力的构筑体系，准备好进入战斗了吗？", Advance::Press},
        {Step::击杀一只怪物, std::nullopt, Overlay::None, std::nullopt, "", "", Advance::Event},
        {Step::提示语3, std::nullopt, Overlay::Bottom, std::nullopt,
         "做得好！除了普通怪之外，还存在另一种更高级的精英怪。",
         "精英怪具有特殊的能力，体型也比普通怪更大，你有把握能战胜吗？", Advance::Press},
        {Step::击杀一只精英怪, std::nullopt, Overlay::None, std::nullopt, "", "", Advance::Event},
        {Step::提示语4, std::nullopt, Overlay::Bottom, std::nullopt,
         "做得好！击杀怪物会增加闯关进度，当闯关进度达到100%"
         "之后，就可以挑战本层领主。只要在规定时间内击杀领主，"
         "即可通过此关卡，达到更高的层次。",
         "现在，你准备好接受挑战了吗？", Advance::Press},
        {Step::挑战开始, std::nullopt, Overlay::None, std::nullopt, "", "", Advance::AtOnce},
        {Step::新手引导通关, std::nullopt, Overlay::None, std::nullopt, "", "", Advance::Ending},
    }};
    return script;
}

std::string BattleInfo_Tutorial::DialogText(std::string_view firstParagraph,
                                            std::string_view secondParagraph) {
    std::string text(Tools::StringHelper::m_chineseDoubleSpace);
    text += firstParagraph;
    // Without a second paragraph no line break is added, so the text does not end in an empty
    // line.
    if (!secondParagraph.empty()) {
        text += Tools::StringHelper::m_nextLine;
        text += secondParagraph;
    }
    return text;
}

std::string BattleInfo_Tutorial::EndingText() {
    return DialogText("这简直太轻松了！你已经证明了自己的实力，在没有任何帮助的情况下击杀了领主。",
                      "最后，欢迎来到Zelvora的世界！");
}

// The entry point for starting and for jumping to any step. Normal progress goes through NextStep,
// which stays in the same run.
void BattleInfo_Tutorial::set_TutorialStep(TutorialStep value) {
    // A jump leaves the old step's wait behind: it must not fire for a step the script has passed.
    DropWait();
    DropMonsterListener();
    // Makes older callbacks stale: a button shown in run 3 compares its 3 with the new 4 and does
    // nothing.
    ++m_run;
    RunningScript() = this;
    m_tutorialStep = value;
    DoTutorial();
}

// Carries out one step in a fixed order: time scale, dialog, the step's own action, then the way
// on. It can call itself through NextStep, so a single call may play several steps.
void BattleInfo_Tutorial::DoTutorial() {
    const int index = static_cast<int>(m_tutorialStep);
    // The step is used as an array index below, and a cast can produce a value outside the enum,
    // so the range is checked first.
    if (index < 0 || index >= kStepCount) {
        throw Data::NotImplementedError("unknown tutorial step: " + std::to_string(index) + ".");
    }
    const StepScript& row = Script()[static_cast<std::size_t>(index)];
    if (row.timeScale) SetTimeScale(*row.timeScale);

    if (row.overlay != Overlay::None) {
        const std::string text = DialogText(row.firstParagraph, row.secondParagraph);
        const std::string top = row.overlay == Overlay::Top ? text : std::string();
        const std::string bottom = row.overlay == Overlay::Bottom ? text : std::string();
        UItem_TutorialHelper::NextDialogAction onPress;
        if (row.advance == Advance::Press) {
            // The life is tested before the run number, because reading m_run needs the loadout to
            // exist still.
            onPress = [this, life = std::weak_ptr<int>(m_life), run = m_run] {
                if (life.expired() || run != m_run) return;
                NextStep();
            };
        }
        // Remembered so that StopTutorial closes the dialog only if this script has shown one.
        m_overlayUsed = true;
        UItem::TutorialHelper().Active(row.hole, top, bottom, std::move(onPress));
    }

    switch (m_tutorialStep) {
        case Step::击杀一只怪物:
        case Step::击杀一只精英怪:
            if (!PlaceMonster(m_tutorialStep == Step::击杀一只精英怪)) {
                // Nothing to fight: the step cannot be played, so the script goes on rather than waiting
                // for ever.
                engine::Log::Error("tutorial: step " + std::to_string(index) +
                                   " needs a monster kind, the registry holds none; the step is skipped");
                NextStep();
                // The next step has already been played inside NextStep. Going on would apply this
                // step's row to the new m_tutorialStep and replace the wait that step has just
                // set.
                return;
            }
            break;
        case Step::挑战开始:
            StartChallenge();
            break;
        default:
            break;
    }

    switch (row.advance) {
        case Advance::Press:
            // Nothing to listen for: the action given to the dialog above leads on.
            break;
        case Advance::Event:
            // The step's own dialog stays up while the player acts and is closed when the event
            // arrives. The monster steps show none, so there is nothing to close.
            WaitFor(m_tutorialStep, row.overlay != Overlay::None, false);
            break;
        case Advance::AtOnce:
            // One step on without the setter: nothing of this step waits.
            m_tutorialStep = static_cast<Step>(index + 1);
            DoTutorial();
            break;
        case Advance::Ending:
            // No row follows the last one, so its event leads to Ending and not to NextStep.
            WaitFor(m_tutorialStep, false, true);
            break;
    }
}

// Can be called again without effect on the dialog: by then nothing waits and m_overlayUsed is
// false.
void BattleInfo_Tutorial::StopTutorial() {
    DropWait();
    DropMonsterListener();
    // The dialog's button may still hold an action of this run; the new number turns it off.
    ++m_run;
    if (RunningScript() == this) RunningScript() = nullptr;
    if (m_overlayUsed) UItem::TutorialHelper().Close();
    m_overlayUsed = false;
}

// Does not drop a wait itself: press steps have none, and an event wait has removed itself before
// it calls this.
void BattleInfo_Tutorial::NextStep() {
    m_tutorialStep = static_cast<Step>(static_cast<int>(m_tutorialStep) + 1);
    DoTutorial();
}

// Replaces any earlier wait, so at most one step is awaited at a time.
void BattleInfo_Tutorial::WaitFor(TutorialStep step, bool closeOverlay, bool ending) {
    DropWait();
    m_waitingFor = step;
    GameManager::EventHandler()._onEvent_tutorialStep.AddListener_NonPersistent(WaitListener(
        this,
        [this, life = std::weak_ptr<int>(m_life), run = m_run, step, closeOverlay, ending](Step raised) {
            // The event is shared by all steps, so each raise is compared with the awaited one:
            // while the dash step waits, a raise of the movement step is ignored.
            if (life.expired() || raised != step || run != m_run || m_waitingFor != step) return;
            // Must come before NextStep, which may add the next wait under the same key. Dropping
            // afterwards would remove that new wait, and the script would stand still.
            DropWait();
            if (closeOverlay) UItem::TutorialHelper().Close();
            if (ending) {
                Ending();
            } else {
                NextStep();
            }
        }));
}

void BattleInfo_Tutorial::DropWait() {
    // Leaves early when nothing waits, so the game's event handler is not needed for a script that
    // has no listener there.
    if (!m_waitingFor) return;
    m_waitingFor.reset();
    GameManager::EventHandler()._onEvent_tutorialStep.RemoveListener_NonPersistent(WaitListener(this));
}

// Returns false when the registry has no usable first entry or the spawn gives no monster. The
// caller then skips the step, since no disposal would ever raise its event.
bool BattleInfo_Tutorial::PlaceMonster(bool elite) {
    const auto* monsters = ActorSetup::m_list_allMonster();
    if (monsters == nullptr || monsters->empty() || !monsters->front()) return false;
    DropMonsterListener();
    const Controller_LocalPlayer* player = Controller_LocalPlayer::Instance();
    const engine::Vector2 at = player->Position();
    // An elite is placed even when no barrier trait is found; it then spawns without a trait but
    // still gets its stacks.
    const Data_Characteristic_Base* trait = elite ? BarrierTrait() : nullptr;
    // The monster appears kMonsterDistance above the player's position along y, at the same x.
    Controller_Monster* monster = GameManager::SpawnHandler().AddMonster_Custom(
        monsters->front(), trait, at.x, at.y + kMonsterDistance);
    if (monster == nullptr) return false;
    if (elite) {
        if (StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(*monster)) {
            stacks->Add(monster, ExecuteInfo::Info{}, Enum_State::OnlyCountType::屏障,
                        Data::ValueChanger::ChangeType::Plus, kEliteBarrierStacks);
        }
    }
    m_monster = ActorHandle(monster);
    // Fixed when the monster is placed, so its disposal reports the step it belongs to and not
    // whatever step is current by then.
    const Step raised = elite ? Step::击杀一只精英怪 : Step::击杀一只怪物;
    monster->m_actorHandler_event->_onDispose.AddListener_NonPersistent(
        MonsterListener(this, [this, life = std::weak_ptr<int>(m_life), raised] {
            if (life.expired()) return;
            // Cleared before the event is raised, because the raise can run the following step at
            // once. Clearing afterwards could wipe the handle of a monster placed there.
            m_monster = ActorHandle();
            GameManager::EventHandler()._onEvent_tutorialStep.Invoke(raised);
        }));
    return true;
}

void BattleInfo_Tutorial::DropMonsterListener() {
    // The handle gives null when there is no monster to reach, and then there is no listener to
    // remove either.
    if (Controller_Base* monster = m_monster.Get()) {
        monster->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(MonsterListener(this));
    }
    m_monster = ActorHandle();
}

void BattleInfo_Tutorial::StartChallenge() {
    if (UH_Battle* hud = UH_Battle::Existing()) {
        if (hud->m_group_progress != nullptr) hud->m_group_progress->set_alpha(1);
        if (hud->m_group_timer != nullptr) hud->m_group_timer->set_alpha(1);
    }
    Controller_LocalPlayer* player = Controller_LocalPlayer::Instance();
    // The flag is added to those already set, so other bans on the player stay in force.
    player->set_AllForceBan(player->AllForceBan() | ForceBan::免死亡);
    GameManager::SpawnHandler().StartSpawn();
}

void BattleInfo_Tutorial::Ending() {
    // Recorded before the dialog appears, so completion does not depend on the button being
    // pressed.
    ConfigHelper::Quest().SetTutorialComplete(true);
    // Time stands still while the closing dialog is up; its button then stops the battle, unless
    // the script was stopped or restarted in the meantime.
    SetTimeScale(0);
    m_overlayUsed = true;
    UItem::TutorialHelper().Active(std::nullopt, "", EndingText(),
                                   [life = std::weak_ptr<int>(m_life), run = m_run, this] {
                                       if (life.expired() || run != m_run) return;
                                       BattleHelper::Stop();
                                   });
}

}  // namespace Quor
