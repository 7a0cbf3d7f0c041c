/*
 * Drives a battle by its kind: Start and Stop are handed the kind, while Win and Lose read the
 * running one from BattleHelper. Stop and Restart share one mapping from kind to setup screen. A
 * main-stage win pays straight into the local data and the inventory, while the win page animates
 * from values taken before the payment. The finished record then replaces the one LastWinRewards
 * returns, which lives in a function-local static.
 */
#include "battle/flow/BattleFlow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "actor/components/ActorHandler_State.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/statistics/AnalysisHandler.h"
#include "battle/hud/UH_Battle.h"
#include "battle/loadout/BattleHandler.h"
#include "battle/map/CameraHandler.h"
#include "battle/map/MapHandler.h"
#include "battle/seams/BattleToScreens.h"
#include "battle/spawn/SpawnHandler.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/items/Slot_Handler_Material.h"
#include "data/items/SortHelper.h"
#include "data/records/Data_Config_Audio.h"
#include "data/records/Data_Config_System.h"
#include "data/records/Data_Material.h"
#include "data/records/Enum_MaterialType.h"
#include "data/rules/MathHelper.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/services/TutorialStep.h"
#include "foundation/services/UH_MainMenu.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/Extension.h"
#include "foundation/tools/Listener.h"
#include "ui/cells/Slot_Armor.h"
#include "ui/lists/InfiniteScroll_Grid.h"

namespace Quor {
namespace {

using Bgm = Data::Data_Config_Audio::Bgm;
using MaterialType = Data::Enum_MaterialType::MaterialType;
using ArmorPtr = std::shared_ptr<Data::Slot_Handler_Armor>;

// Created on first use and kept for the rest of the program. Before the first main-stage win it
// holds the defaults, so repeats is 0, a value no paid win has.
BattleFlow::WinRewards& LastRewards() {
    static BattleFlow::WinRewards rewards;
    return rewards;
}

std::string TwoDigits(std::int64_t value) {
    // 24 bytes hold the longest 64-bit value, 20 characters with its sign, and the terminator. Two
    // digits are a minimum: 5 gives "05" and 120 gives "120".
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

std::string ExpText(std::int64_t shown, std::int64_t need) {
    return std::to_string(shown) + "/" + std::to_string(need);
}

float ExpFill(double shown, std::int64_t need) {
    // A need of 0 or less gives an empty bar instead of a division by zero; 40 of 160 gives 0.25.
    return need > 0 ? static_cast<float>(shown / static_cast<double>(need)) : 0.0f;
}

void SetText(engine::ui::Text* text, const std::string& value) {
    // A HUD without this widget is tolerated, so the payment that follows still runs.
    if (text != nullptr) text->set_text(value);
}

void SetFill(engine::ui::Slider* slider, float value) {
    if (slider != nullptr) slider->set_value(value);
}

// The screen a battle of kinds 1 to 3 returns to and restarts from.
bool SetupScreenOf(BattleScene battleScene, BattleToScreens::SetupScreen& screen) {
    // The screen is written only when the result is true; on false the caller's value is untouched
    // and must not be used. The kinds are listed without a default, so a compiler can warn when a
    // new one is not handled.
    switch (battleScene) {
        case BattleScene::试炼秘境:
            screen = BattleToScreens::SetupScreen::BattleReady;
            return true;
        case BattleScene::实战模拟:
            screen = BattleToScreens::SetupScreen::Training_实战模拟;
            return true;
        case BattleScene::训练测试:
            screen = BattleToScreens::SetupScreen::Training_训练测试;
            return true;
        case BattleScene::未战斗:
        case BattleScene::技能演示:
        case BattleScene::新手引导:
            break;
    }
    return false;
}

// ---- The win page ----

void ShowWinTime(UH_Battle& hud) {
    SetText(hud.m_text_winTime, BattleFlow::ClearTimeText(GameManager::SpawnHandler().GameTimer()));
}

// The level-up animation: per level passed a 0.8 s fill to that level's need, a reset to the next level
// and a 0.2 s pause; last a 0.5 s fill to the remaining experience. Unscaled, since the win page holds
// the time scale at 0.
void PlayLevelUp(UH_Battle& hud, int levelBefore, std::int64_t expBefore, int levelAfter,
                 std::int64_t expAfter) {
    // Shared by the tweens' callbacks, which run after this function has returned; a local float
    // would be gone by then. Each tween continues from the value the one before it left here.
    auto shown = std::make_shared<float>(static_cast<float>(expBefore));
    engine::ui::Slider* slider = hud.m_slider_exp;
    engine::ui::Text* text = hud.m_text_exp;
    engine::ui::Text* levelText = hud.m_text_level;
    engine::tween::SequencePtr sequence = engine::tween::NewSequence();
    // One round per level passed, none when the level did not change. From level 3 to 5 this
    // queues two fills and two pauses, 2 × (0.8 + 0.2) s, and with the last 0.5 s tween the
    // animation takes 2.5 s.
    for (int level = levelBefore; level < levelAfter; ++level) {
        const std::int64_t need = Data::MathHelper::GetExp_LevelUp(level);
        const std::int64_t nextNeed = Data::MathHelper::GetExp_LevelUp(level + 1);
        sequence->Append(engine::tween::To([shown] { return *shown; },
                                           [shown](float value) { *shown = value; }, static_cast<float>(need),
                                           BattleFlow::kLevelTweenSeconds)
                             ->OnUpdate([shown, slider, text, need] {
                                 // The need is captured per level, so each fill is measured
                                 // against its own level and not against the last one.
                                 SetFill(slider, ExpFill(*shown, need));
                                 SetText(text, ExpText(static_cast<std::int64_t>(*shown), need));
                             })
                             ->OnComplete([shown, slider, text, levelText, level, nextNeed] {
                                 *shown = 0;
                                 // The shared value goes back to 0 along with the bar; otherwise
                                 // the next fill would start from the old level's need.
                                 SetFill(slider, 0);
                                 SetText(levelText, "Lv." + std::to_string(level + 1));
                                 SetText(text, "0/" + std::to_string(nextNeed));
                             }));
        sequence->AppendInterval(BattleFlow::kLevelPauseSeconds);
    }
    const std::int64_t lastNeed = Data::MathHelper::GetExp_LevelUp(levelAfter);
    // Without a level-up this is the whole animation, running from the experience before the win
    // to the experience after it.
    sequence->Append(engine::tween::To([shown] { return *shown; }, [shown](float value) { *shown = value; },
                                       static_cast<float>(expAfter), BattleFlow::kLastTweenSeconds)
                         ->OnUpdate([shown, slider, text, lastNeed] {
                             SetFill(slider, ExpFill(*shown, lastNeed));
                             SetText(text, ExpText(static_cast<std::int64_t>(*shown), lastNeed));
                         }));
    sequence->SetUpdate(true);
    sequence->SetAutoKill(true);
    sequence->Play();
}

// The held stack of high-energy shards, for the shard cell's frame, icon and name.
std::shared_ptr<const Data::Data_Material> ShardMaterial() {
    // The first matching stack is enough, since just its material record is used. Empty entries
    // are skipped, and null is returned when no shard is held, which BindShardCell allows for.
    for (const auto& stack : ConfigHelper::Inventory().m_list_slotHandler_material) {
        if (stack && stack->m_data_material &&
            stack->m_data_material->m_materialType == MaterialType::高能碎片)
            return stack->m_data_material;
    }
    return nullptr;
}

// Every prize cell hands its drags to the grid's scroll view, so the grid scrolls under a finger on a cell.
void HandDragsToGrid(Slot_Armor& cell, engine::ui::ScrollRect* scroll) {
    PointerHandler* pointer = cell.m_pointerHandler.get();
    if (pointer == nullptr) return;
    pointer->_onLongPress = nullptr;
    // Cells come from a pool and may carry handlers from an earlier grid, so without a scroll view
    // the old ones are removed rather than left in place.
    if (scroll == nullptr) {
        pointer->_onBeginDrag = nullptr;
        pointer->_onDrag = nullptr;
        pointer->_onEndDrag = nullptr;
        return;
    }
    // The handlers hold a Ref and ask it for the scroll view on each event, so a drag that arrives
    // after the view is gone does nothing.
    engine::Ref<engine::ui::ScrollRect> target(scroll);
    pointer->_onBeginDrag = [target](engine::ui::PointerEventData& e) {
        if (engine::ui::ScrollRect* s = target.get()) s->OnBeginDrag(e);
    };
    pointer->_onDrag = [target](engine::ui::PointerEventData& e) {
        if (engine::ui::ScrollRect* s = target.get()) s->OnDrag(e);
    };
    pointer->_onEndDrag = [target](engine::ui::PointerEventData& e) {
        if (engine::ui::ScrollRect* s = target.get()) s->OnEndDrag(e);
    };
}

void BindShardCell(Slot_Armor& cell, std::int64_t shards) {
    cell.SetData(ArmorPtr{}, false);
    // Switched on after SetData, because the cell was given no piece and the shard's frame and
    // icon still have to be visible.
    Tools::Extension::SetActive(*cell.m_group_all, true);
    const std::shared_ptr<const Data::Data_Material> material = ShardMaterial();
    // With no stack in the inventory the name comes from the material type alone, and the frame
    // and icon are not set.
    const std::string name =
        material ? material->Name() : Data::Data_Material::NameOf(MaterialType::高能碎片);
    if (material) {
        const engine::SpriteRef frame = material->SlotIcon();
        Slot_Base::ShowSprite(*cell.m_image_slot, Slot_Base::TrySprite(frame), frame.spriteName());
        Slot_Base::ShowSprite(*cell.m_image_icon, Slot_Base::TrySprite(material->m_icon));
    }
    // Name and count are captured by value, so the popup tells this win's count even if shards are
    // spent while the page is open.
    cell.m_pointerHandler->_onPointerClick = [name, shards](engine::ui::PointerEventData&) {
        BattleToScreens::Get().OpenPopup_Common(
            name, "通过自动分解总共获得了" + std::to_string(shards) + "个" + name);
    };
}

void BindPieceCell(Slot_Armor& cell, const ArmorPtr& piece) {
    cell.SetData(piece, false);
    engine::Ref<Slot_Armor> place(&cell);
    // The handler holds the piece weakly, so a pooled cell does not keep it alive. A click does
    // nothing once the piece or the cell is gone.
    std::weak_ptr<Data::Slot_Handler_Armor> held = piece;
    cell.m_pointerHandler->_onPointerClick = [held, place](engine::ui::PointerEventData&) {
        ArmorPtr shown = held.lock();
        Slot_Armor* at = place.get();
        if (shown && at != nullptr) BattleToScreens::Get().OpenPopup_Common_Armor(shown, at->transform());
    };
}

void OpenPrizeGrid(UH_Battle& hud, std::int64_t shards) {
    InfiniteScroll_Grid* grid = hud.m_infiniteScroll_prize;
    if (grid == nullptr) return;
    // The shard cell takes index 0 and moves the pieces up by one: with 5 pieces and some shards
    // there are 6 cells, and index 3 shows piece 2. Without shards, index and piece agree.
    const bool shardCell = shards > 0;
    const int total = static_cast<int>(hud.m_list_slotHandler_armor.size()) + (shardCell ? 1 : 0);
    engine::Ref<engine::ui::ScrollRect> scroll(grid->m_scrollRect);
    grid->Open<Slot_Armor>(
        total, [] { return Tools::BundlePool::Get<Slot_Armor>(); },
        [](Slot_Armor* cell) { Tools::BundlePool::Recycle(cell); },
        [&hud, shardCell, shards, scroll](engine::RectTransform* rect, int index) {
            Slot_Armor* cell = rect->gameObject()->GetComponent<Slot_Armor>();
            if (cell == nullptr) return;
            if (shardCell && index == 0) {
                BindShardCell(*cell, shards);
            } else {
                const std::size_t at = static_cast<std::size_t>(shardCell ? index - 1 : index);
                // The list is read from the HUD at the time a cell is bound, not copied when the
                // grid opens, so an index past a list that has since become shorter must be
                // refused.
                if (at >= hud.m_list_slotHandler_armor.size()) return;
                BindPieceCell(*cell, hud.m_list_slotHandler_armor[at]);
            }
            // Comes after binding, for both sorts of cell, so that nothing the binding does to the
            // name label or the drag handlers outlasts these settings.
            cell->m_text_name->gameObject()->SetActive(false);
            HandDragsToGrid(*cell, scroll.get());
        });
}

void WinMainStage() {
    UH_Battle& hud = UH_Battle::Instance();
    Config_LocalData& localData = ConfigHelper::LocalData();
    Config_Inventory& inventory = ConfigHelper::Inventory();
    BattleHandler& battleHandler = GameManager::BattleHandler();
    BattleToScreens& screens = BattleToScreens::Get();
    const Data::Data_Config_System& system = Data::Data_Config_System::Instance();
    // Read once, so the gold, experience and piece counts all use the stage that was won, although
    // the highest stage may be raised below.
    const int stageLevel = BattleHelper::StageLevel();
    BattleFlow::WinRewards rewards;

    // 1-2: the page and the clear time.
    hud.Open_ChildPage(UH_Battle::ChildPageType::胜利);
    ShowWinTime(hud);

    // 3: the next stage opens when the highest one is cleared.
    if (localData.MaxStageLevel() == stageLevel) {
        localData.SetMaxStageLevel(localData.MaxStageLevel() + 1);
        screens.BattleReady_SetStageValue(0);
    }

    // 4: the casual points spent on the preparation screen multiply the reward.
    const float sliderValue = screens.BattleReady_CasualPointValue();
    // Checked for a finite value first, because converting NaN or infinity to int is undefined.
    // Fractions are cut and negatives become 0, so 2.7 spends 2 points and pays 3 times, and a
    // slider at 0 still pays once.
    const int spent = std::isfinite(sliderValue) ? std::max(0, static_cast<int>(sliderValue)) : 0;
    // Reset only after the value has been read, so the next win does not spend the same choice
    // again.
    screens.BattleReady_SetCasualPointValue(0);
    localData.SetCasualPoint(localData.CasualPoint() - spent);
    const int repeats = spent + 1;
    rewards.repeats = repeats;

    // 5: the bounty quests hear of the cleared stage.
    GameManager::EventHandler()._onEvent_clearStageLevel.Invoke(stageLevel);

    // 6: gold, each repetition with its own random factor.
    for (int i = 0; i < repeats; ++i) {
        // Asked for anew in each round and not multiplied, so the total is a sum of separate
        // rolls; experience below is computed once and multiplied.
        const std::int64_t gold = Data::MathHelper::GetGold_BattleWin(stageLevel);
        rewards.gold += gold;
        localData.SetGold(localData.Gold() + gold);
    }

    // 7-8: experience and levels, the page showing the state before the gain.
    BattleInfo_Main& mainInfo = *battleHandler.m_mainInfo;
    // Level and experience are copied before anything is stored. The page and the animation start
    // from these copies, and reading them after SetExp would show the gain as already made.
    rewards.levelBefore = mainInfo.PlayerLevel();
    rewards.expBefore = localData.Exp();
    const std::int64_t needBefore = Data::MathHelper::GetExp_LevelUp(rewards.levelBefore);
    SetText(hud.m_text_level, "Lv." + std::to_string(rewards.levelBefore));
    SetFill(hud.m_slider_exp, ExpFill(static_cast<double>(rewards.expBefore), needBefore));
    SetText(hud.m_text_exp, ExpText(rewards.expBefore, needBefore));
    rewards.exp = Data::MathHelper::GetExp_BattleWin(stageLevel) * repeats;
    const BattleFlow::ExpResult gained =
        BattleFlow::GainExp(rewards.levelBefore, rewards.expBefore, rewards.exp);
    rewards.levelAfter = gained.level;
    rewards.expAfter = gained.exp;
    localData.SetExp(gained.exp);
    // The setter is called only on a real rise, so a win without a level-up does not touch the
    // level.
    if (gained.level > rewards.levelBefore) mainInfo.set_PlayerLevel(gained.level);

    // 9: the animation runs while the rest is paid.
    PlayLevelUp(hud, rewards.levelBefore, rewards.expBefore, rewards.levelAfter, rewards.expAfter);

    // 10: extractors, one chance per repetition.
    for (int i = 0; i < repeats; ++i) {
        // Each repetition is a separate chance, so 3 repetitions give between 0 and 3 extractors,
        // which are then created in one call.
        if (engine::Random::value() <= system.m_extractTool_percent) ++rewards.extractors;
    }
    if (rewards.extractors > 0) {
        inventory.Create_Material(static_cast<std::int32_t>(MaterialType::提取器), rewards.extractors,
                                  [](Data::Slot_Handler_Material&) {});
    }

    // 11: armour pieces, auto-broken ones counted as shards.
    const int pieceCount = Data::MathHelper::GetArmorCount_BattleWin(stageLevel) * repeats;
    // Cleared even when no piece is due, so the list cannot still hold the previous win's pieces.
    hud.m_list_slotHandler_armor.clear();
    if (pieceCount > 0) {
        const auto shardType = static_cast<std::int32_t>(MaterialType::高能碎片);
        // The count held before the loop is taken off afterwards, so only shards gained here are
        // reported: 40 before and 55 after gives 15.
        const std::int64_t shardsBefore = inventory.GetCount_Material(shardType);
        const std::vector<std::int64_t> armorIds = Config_Inventory::ArmorKeys();
        // An empty id list ends the loop at once, so no index is drawn from an empty range.
        for (int i = 0; i < pieceCount && !armorIds.empty(); ++i) {
            const std::int64_t armorId = armorIds[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(armorIds.size())))];
            ArmorPtr piece;
            // A piece is listed only if the call succeeds and hands one back; one that was broken
            // down shows up in the shard difference instead.
            if (inventory.CreateAndBreak_Armor(armorId, system.Get_RandomQuality(), piece) && piece)
                hud.m_list_slotHandler_armor.push_back(piece);
        }
        rewards.shards = inventory.GetCount_Material(shardType) - shardsBefore;
        // Sorted before the grid opens, since cells find their piece by position, and before the
        // copy below, so the record has the same order as the page.
        SortHelper::Sort_Armor_Quality(hud.m_list_slotHandler_armor);
        OpenPrizeGrid(hud, rewards.shards);
    }
    rewards.pieces = hud.m_list_slotHandler_armor;
    // The record shares ownership of the listed pieces, so they stay alive until the next
    // main-stage win replaces it, even if the HUD's list is cleared sooner.
    LastRewards() = std::move(rewards);
}

}  // namespace

// The level is not used here. The switch picks loadout, music and HUD; the steps after it run for
// each kind, and the player and camera steps depend on placePlayer.
void BattleFlow::Start(BattleScene battleScene, int) {
    BattleHandler& battleHandler = GameManager::BattleHandler();
    bool placePlayer = false;
    switch (battleScene) {
        case BattleScene::试炼秘境:
        case BattleScene::实战模拟:
        case BattleScene::训练测试:
            GameManager::AudioHandler().Play(Bgm::战斗开始);
            battleHandler.set_CurrentInfoType(BattleInfoType::Main);
            UH_Battle::Instance().Open();
            placePlayer = true;
            break;
        case BattleScene::技能演示:
            // A skill demonstration opens no HUD, plays no battle music and leaves placePlayer
            // false, so neither the player nor the follow camera is set up for it.
            battleHandler.set_CurrentInfoType(BattleInfoType::SkillTest);
            break;
        case BattleScene::新手引导:
            GameManager::AudioHandler().Play(Bgm::战斗开始);
            battleHandler.set_CurrentInfoType(BattleInfoType::Tutorial);
            // The step is set after the loadout has become the tutorial's and before the HUD
            // opens, so the HUD opens with the first step already in place.
            battleHandler.m_tutorialInfo->set_TutorialStep(TutorialStep::问候语1);
            UH_Battle::Instance().Open();
            placePlayer = true;
            break;
        case BattleScene::未战斗:
            break;
    }
    MapHandler& map = GameManager::MapHandler();
    map.SetActive_Map(true);
    map.SetActive_MapControl(false);
    GameManager::AnalysisHandler().Clear();
    // The player is placed before spawning, so that the first wave gathers around the map centre and
    // not around wherever the player's body stood when the previous battle ended.
    Controller_LocalPlayer* player = placePlayer ? Controller_LocalPlayer::Instance() : nullptr;
    if (player != nullptr) player->Active(engine::Vector2{0, 0});
    GameManager::SpawnHandler().Initial();
    // The rotating keyword icons turn on the battle tick of every kind; the stop removes the listener.
    GameManager::EventHandler()._onTick_update_battle.AddListener_NonPersistent(
        Tools::Listener<>(&ActorHandler_State::OnTick_StateItem_BodyRotate));
    // The same pointer guards both player steps: it is null when the kind places no player or when
    // no local player exists, and the battle then starts without abilities or a following camera.
    if (player != nullptr) {
        player->Load_AllAbilities();
        GameManager::CameraHandler().Start(*player);
    }
}

// The kind arrives as an argument because the recorded one is already cleared at this point;
// asking BattleHelper here would not tell which battle ended.
void BattleFlow::Stop(BattleScene endedScene) {
    // The script goes first: closing the spawning recycles its monster, whose disposal would move it on.
    if (BattleInfo_Tutorial* tutorial = BattleInfo_Tutorial::Running()) tutorial->StopTutorial();
    // Uses the HUD only if there is one, since a battle that never opened it, such as a skill
    // demonstration, has nothing to close.
    if (UH_Battle* hud = UH_Battle::Existing()) hud->Close();
    MapHandler& map = GameManager::MapHandler();
    BattleToScreens::SetupScreen screen{};
    const bool hasSetup = SetupScreenOf(endedScene, screen);
    switch (endedScene) {
        case BattleScene::试炼秘境:
        case BattleScene::实战模拟:
            GameManager::AudioHandler().Play(Bgm::主界面);
            map.SetActive_Map(false);
            break;
        case BattleScene::训练测试:
            GameManager::AudioHandler().Play(Bgm::主界面);
            // The free test's map stays visible and gets its controls back, unlike the other
            // kinds, which hide it.
            map.SetActive_MapControl(true);
            break;
        case BattleScene::技能演示:
            GameManager::BattleHandler().set_CurrentInfoType(BattleInfoType::Main);
            map.SetActive_Map(false);
            break;
        case BattleScene::新手引导:
            GameManager::AudioHandler().Play(Bgm::主界面);
            GameManager::BattleHandler().set_CurrentInfoType(BattleInfoType::Main);
            map.SetActive_Map(false);
            UH_MainMenu::Open(UH_MainMenu::PageType::主页);
            break;
        case BattleScene::未战斗:
            break;
    }
    // Opened after the switch, so the map and music are already in their menu state when the setup
    // screen appears.
    if (hasSetup) BattleToScreens::Get().OpenSetupScreen(screen);
    GameManager::CameraHandler().Close();
    // Camera and spawning are closed for each kind, even one for which the switch did nothing.
    GameManager::SpawnHandler().Close();
}

void BattleFlow::Restart(BattleScene endedScene) {
    BattleToScreens::SetupScreen screen{};
    // Starts from the same screen that Stop opens for this kind, so both follow any change to
    // SetupScreenOf.
    if (SetupScreenOf(endedScene, screen)) BattleToScreens::Get().GameStart(screen);
}

// Also serves as the closing page: the simulation ends here on a win or a loss, and the free test
// on a loss.
void BattleFlow::OpenPausePage() {
    UH_Battle::Instance().Open_ChildPage(UH_Battle::ChildPageType::暂停);
}

void BattleFlow::ClosePausePage() {
    UH_Battle::Instance().Close_ChildPage(UH_Battle::ChildPageType::暂停);
}

void BattleFlow::Win() {
    // Decided by the running kind, so this must be called before the battle is stopped and its
    // kind cleared.
    switch (BattleHelper::BattleScene()) {
        case BattleScene::试炼秘境:
            WinMainStage();
            break;
        case BattleScene::实战模拟:
            OpenPausePage();
            break;
        // Only the event is sent; showing the end of the tutorial is left to its listeners.
        case BattleScene::新手引导:
            GameManager::EventHandler()._onEvent_tutorialStep.Invoke(TutorialStep::新手引导通关);
            break;
        case BattleScene::未战斗:
        case BattleScene::训练测试:
        case BattleScene::技能演示:
            break;
    }
}

void BattleFlow::Lose() {
    switch (BattleHelper::BattleScene()) {
        case BattleScene::试炼秘境:
            UH_Battle::Instance().Open_ChildPage(UH_Battle::ChildPageType::失败);
            break;
        case BattleScene::实战模拟:
        case BattleScene::训练测试:
            OpenPausePage();
            break;
        case BattleScene::未战斗:
        case BattleScene::技能演示:
        case BattleScene::新手引导:
            break;
    }
}

int BattleFlow::ClearSeconds(float remainingTimer) {
    // Computed in double and rounded up, so a started second counts: with 187.4 s left, 112.6 s
    // have passed and the result is 113.
    const double elapsed = std::ceil(static_cast<double>(kBattleTime) - static_cast<double>(remainingTimer));
    // Written as a negated test so that NaN also gives 0, as does a timer at or above its start
    // value. A timer below 0 is capped at 300 by the next line.
    if (!(elapsed > 0)) return 0;
    return static_cast<int>(std::min<double>(elapsed, kBattleTime));
}

std::string BattleFlow::ClearTimeText(float remainingTimer) {
    const int seconds = ClearSeconds(remainingTimer);
    // Minutes and seconds come from the same whole number, so 113 gives 01:53 and the seconds part
    // never reaches 60.
    return "战斗用时：" + TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

// Changes nothing outside its result; the caller stores it. With needs of 100 and 200 for levels 1
// and 2, level 1 with 40 and a gain of 150 uses 60 to reach level 2, and the remaining 90 stays as
// experience. A gain of 0 or less returns the input as it is.
BattleFlow::ExpResult BattleFlow::GainExp(int level, std::int64_t exp, std::int64_t gain) {
    ExpResult result{level, exp};
    while (gain > 0) {
        const std::int64_t need = Data::MathHelper::GetExp_LevelUp(result.level) - result.exp;
        // Strictly less, so a gain that meets the need exactly raises the level and leaves 0
        // experience.
        if (gain < need) {
            result.exp += gain;
            break;
        }
        ++result.level;
        result.exp = 0;
        // If the stored experience already exceeds the need, the difference is negative; it counts
        // as 0, since subtracting it would make the gain grow.
        gain -= std::max<std::int64_t>(need, 0);
        // A level that asks for nothing more would loop for ever; what is left stays as experience.
        if (need <= 0 && Data::MathHelper::GetExp_LevelUp(result.level) <= 0) {
            result.exp = gain;
            break;
        }
    }
    return result;
}

// Returns a reference to the shared record, so the next main-stage win changes what the caller
// sees; copy it to keep the values.
const BattleFlow::WinRewards& BattleFlow::LastWinRewards() {
    return LastRewards();
}

}  // namespace Quor
