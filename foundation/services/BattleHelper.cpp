/*
 * Keeps the running battle's kind and level in one function-local record and surrounds the calls
 * into the battle layer with the steps that must come before or after them. Start writes the
 * record before the layer's start runs; Stop clears it before the layer's stop, which therefore
 * gets the ended kind as an argument. Pause and Continue go through only for kinds that
 * HasPausePage accepts, while Win and Lose pass straight on and do not touch the record
 * themselves.
 */
#include "foundation/services/BattleHelper.h"

#include "engine/core/Time.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/seams/FoundationToBattle.h"
#include "foundation/tools/CoroutineHelper.h"

namespace Quor {
namespace {

struct BattleState {
    Quor::BattleScene battleScene = Quor::BattleScene::未战斗;
    int stageLevel = 0;
};

BattleState& State() {
    static BattleState state;
    return state;
}

}  // namespace

BattleScene BattleHelper::BattleScene() {
    return State().battleScene;
}

int BattleHelper::StageLevel() {
    // Stop clears only the kind, so after a battle this still returns the level last started; it
    // is 0 before the first.
    return State().stageLevel;
}

void BattleHelper::Start(Quor::BattleScene battleScene, int stageLevel) {
    BattleState& state = State();
    state.battleScene = battleScene;
    state.stageLevel = stageLevel;
    FoundationToBattle::Get().StartBattle(battleScene, stageLevel);
}

void BattleHelper::Stop() {
    BattleState& state = State();
    const Quor::BattleScene ended = state.battleScene;
    state.battleScene = Quor::BattleScene::未战斗;
    // The battle's delayed work goes first: whatever the flow's stop queues on the normal host while
    // it reopens the menus belongs to the menus and must survive this stop.
    Tools::CoroutineHelper::StopAllCoroutines();
    FoundationToBattle::Get().StopBattle(ended);
    engine::Time::set_timeScale(1);
    // Without a game root there is no event hub to clean. The clear event is raised last, once
    // both battle ticks have lost their listeners.
    if (GameManager::Instance() != nullptr) {
        Quor::EventHandler& events = GameManager::EventHandler();
        events._onTick_update_battle.RemoveAllListener();
        events._onTick_lateUpdate_battle.RemoveAllListener();
        events._onEvent_clearSpawningMonster.Invoke();
    }
}

void BattleHelper::Restart() {
    // Read before Stop, which resets the kind; read afterwards, RestartBattle would be told 未战斗
    // instead of the battle to repeat.
    const Quor::BattleScene ended = State().battleScene;
    Stop();
    FoundationToBattle::Get().RestartBattle(ended);
}

namespace {

// The kinds with a pause page: main stages, simulation and free test.
bool HasPausePage(Quor::BattleScene battleScene) {
    switch (battleScene) {
        case Quor::BattleScene::试炼秘境:
        case Quor::BattleScene::实战模拟:
        case Quor::BattleScene::训练测试:
            return true;
        case Quor::BattleScene::未战斗:
        case Quor::BattleScene::技能演示:
        case Quor::BattleScene::新手引导:
            return false;
    }
    // Reached only by a value outside the enumerators, which counts as having no pause page.
    return false;
}

}  // namespace

void BattleHelper::Pause() {
    if (HasPausePage(State().battleScene)) FoundationToBattle::Get().OpenPausePage();
}

void BattleHelper::Continue() {
    if (HasPausePage(State().battleScene)) FoundationToBattle::Get().ClosePausePage();
}

void BattleHelper::Win() {
    FoundationToBattle::Get().WinBattle();
    // Saving comes after WinBattle so that store changes made during that call are included.
    if (GameManager::Instance() != nullptr) GameManager::ConfigSaveHandler().SaveAllImmediately();
}

void BattleHelper::Lose() {
    FoundationToBattle::Get().LoseBattle();
}

}  // namespace Quor
