/*
 * Routes what happens to one unit through events and memories. The constructor subscribes the
 * persistent listeners that suit the owner's kind, and they stay subscribed for as long as the hub
 * exists. Leaving play runs through Leave, which clears the alive flag, raises death if the unit
 * died, then raises disposal. ToValueChange passes a number through listeners, rounding and
 * clamping, and ToExecute announces a code and then stops the waits recorded under it. Both work
 * on state that ClearData empties, so formulas and judges must read the memories before that.
 */
#include "actor/events/ActorHandler_Event.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "actor/body/ActorBody.h"
#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"
#include "data/records/SoDataBase.h"
#include "data/rules/ValueChanger.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

using ActorType = Controller_Base::ActorType;

// One listener object each for the whole program, shared by every hub.
void LoseBattle() {
    BattleHelper::Lose();
}
void WinBattle() {
    BattleHelper::Win();
}

}  // namespace

// The owner must already be fully constructed as its final class. InstallListeners asks for its
// type with dynamic_cast, which inside a base class constructor would not yet see the derived
// class.
ActorHandler_Event::ActorHandler_Event(Controller_Base* owner) : m_owner(owner) {
    InstallListeners();
}

// Meant to run once per hub. A second run would add every persistent listener again, so a boss's
// death would then call BattleHelper::Win twice.
void ActorHandler_Event::InstallListeners() {
    // 1. Every unit: its own health bar and number.
    _onHealthChanged.AddListener_Persistent(Tools::Listener(this, &ActorHandler_Event::OnHealthChanged_Body));

    // 2. The battle HUD's bars of the player and the boss.
    Controller_Base* owner = m_owner;
    // Kinds that reach the default have no HUD bar and update only the bar on their own body.
    // Energy is shown for the local player alone.
    switch (owner->_ActorType()) {
        case ActorType::Boss:
            _onHealthChanged.AddListener_Persistent([owner] {
                ActorToBattle::Get().Update_SliderValue_BossHealth(owner->CurrentHealth(),
                                                                   owner->MaxHealth_Total());
            });
            break;
        case ActorType::LocalPlayer:
            _onHealthChanged.AddListener_Persistent([owner] {
                ActorToBattle::Get().Update_SliderValue_LocalHealth(owner->CurrentHealth(),
                                                                    owner->MaxHealth_Total());
            });
            _onEnergyChanged.AddListener_Persistent([owner] {
                ActorToBattle::Get().Update_SliderValue_LocalEnergy(owner->CurrentEnergy(),
                                                                    owner->MaxEnergy());
            });
            break;
        default:
            break;
    }

    // 3. Where the unit's object goes when it leaves play, by its class.
    if (auto* player = dynamic_cast<Controller_LocalPlayer*>(owner)) {
        // The player is not handed to a pool as the other three classes are; its root is only
        // detached from its parent.
        _onDispose.AddListener_Persistent([player] { player->RootTransform()->SetParent(nullptr, true); });
    } else if (auto* summoned = dynamic_cast<Controller_Summoned*>(owner)) {
        _onDispose.AddListener_Persistent(
            [summoned] { Tools::BundlePool::Recycle<Controller_Summoned>(summoned); });
    } else if (auto* monster = dynamic_cast<Controller_Monster*>(owner)) {
        // Besides going back to its pool, a monster has to leave the list of live monsters, and
        // its elite flag is passed along with it.
        _onDispose.AddListener_Persistent([monster] {
            Tools::BundlePool::Recycle<Controller_Monster>(monster);
            ActorToBattle::Get().RemoveLiveMonster(*monster, monster->Elite());
        });
    } else if (auto* boss = dynamic_cast<Controller_Boss*>(owner)) {
        _onDispose.AddListener_Persistent([boss] { Tools::BundlePool::Recycle<Controller_Boss>(boss); });
    }

    // 4. Every unit: "before death", then the kill a main-stage quest counts.
    _onDeath.AddListener_Persistent(Tools::Listener(this, &ActorHandler_Event::OnDeath_Common));

    // 5. The end of the battle on the player's or the boss's death.
    if (dynamic_cast<Controller_LocalPlayer*>(owner) != nullptr) {
        _onDeath.AddListener_Persistent(Tools::Listener(&LoseBattle));
    } else if (dynamic_cast<Controller_Boss*>(owner) != nullptr) {
        _onDeath.AddListener_Persistent(Tools::Listener(&WinBattle));
    }
}

// The number changes at once while the bar glides to its new fill. A unit without a body is
// skipped, and the text and the image are each optional.
void ActorHandler_Event::OnHealthChanged_Body() {
    ActorBody* body = m_owner->m_actorBody.get();
    if (body == nullptr) return;
    const float current = m_owner->CurrentHealth();
    if (engine::ui::Text* text = body->m_text_health.get())
        text->set_text(Controller_Base::WholeNumberText(current));
    if (engine::ui::Image* image = body->m_image_health.get()) {
        // Ends the tween still running on this image, so that two hits in quick succession do not
        // leave two tweens driving the same fill.
        engine::tween::Kill(image);
        // The fill is a share of the total maximum: 30 health out of 120 moves the bar to 0.25.
        engine::tween::DOFillAmount(image, current / m_owner->MaxHealth_Total(), 0.2f)
            ->SetEase(engine::tween::Ease::OutCubic);
    }
}

// Runs as a listener of _onDeath, so Leave has already marked the unit not alive when these
// execute listeners are called. Going through ToExecute also stops the waits recorded under this
// code. The null info means that listeners receive no skill, state or other cause.
void ActorHandler_Event::OnDeath_Common() {
    ToExecute(ExecuteInfo::InvokeParams_Execute(ExecuteEventType::自身死亡前, m_owner,
                                                ExecuteInfo::Info::m_nullInfo));
    if (BattleHelper::BattleScene() == BattleScene::试炼秘境) {
        GameManager::EventHandler()._onEvent_quest_killActor.Invoke(m_owner);
    }
}

void ActorHandler_Event::ToDeath() {
    Leave(true);
}

void ActorHandler_Event::ToRecycle() {
    Leave(false);
}

// The one path out of play for both ToDeath and ToRecycle. Without the death event, neither the
// execute event before death nor the win or loss of the battle is triggered.
void ActorHandler_Event::Leave(bool died) {
    if (!m_owner->Alive()) return;
    // Cleared before any event is raised, so a listener that calls ToDeath or ToRecycle again
    // returns at the test above and disposal is not raised a second time.
    m_owner->set_Alive(false);
    if (died) _onDeath.Invoke();
    _onDispose.Invoke();
    m_owner->OnLastDispose();
}

// Works on the caller's variable in place, in a fixed order: queue, round, clamp. For example, a
// value that rounds to 12 with a maxValue of 10.5 ends as 10.5, since the clamp comes last and its
// bounds are not rounded.
void ActorHandler_Event::ToValueChange(const ExecuteInfo::InvokeParams_ValueChange& invokeParams,
                                       Data::MathHelper::RoundType roundType, float minValue, float maxValue,
                                       float& value, bool memoryValue) {
    const int round = static_cast<int>(roundType);
    // Checked before anything else, so a bad rounding type throws with the value, the memories and
    // the listeners untouched.
    if (round < 0 || round > 3) {
        throw Data::NotImplementedError("<ToValueChange> error,reason:round type cannot match,the type is " +
                                        std::to_string(round) + ".");
    }
    // Stored before the event so that a listener reading this code's memory finds the incoming
    // value. The call at the end overwrites it with the final one.
    if (memoryValue) ToMemoryValue(invokeParams.m_eventType, value);
    {
        // Listeners only queue changes; the scope keeps a failing listener's changes from reaching the next
        // value.
        Data::ValueChanger::Scope scope;
        _onEvent_valueChange.Invoke(invokeParams);
        Data::ValueChanger::CalculateQueue(value);
    }
    value = Data::MathHelper::Round(value, roundType);
    // With crossed bounds the lower one is tested first: for a minimum of 5 and a maximum of 3, a
    // value of 4 becomes 5.
    if (value < minValue) {
        value = minValue;
    } else if (value > maxValue) {
        value = maxValue;
    }
    if (memoryValue) ToMemoryValue(invokeParams.m_eventType, value);
}

// The lookup follows the event, so a wait that a listener records under this same code during the
// call is stopped as well.
void ActorHandler_Event::ToExecute(const ExecuteInfo::InvokeParams_Execute& invokeParams) {
    _onEvent_execute.Invoke(invokeParams);
    auto found = m_dict_cutDown_coroutineKey.find(invokeParams.m_eventType);
    if (found == m_dict_cutDown_coroutineKey.end()) return;
    // The list is moved out and left empty before any wait is stopped, so the loop does not depend
    // on the map if stopping a wait changes it.
    const std::vector<std::int64_t> keys = std::exchange(found->second, {});
    for (std::int64_t key : keys) Tools::CoroutineHelper::StopKeyCoroutine(key);
}

// Keyed by the asset's address, so a later result for the same judge replaces the earlier one.
void ActorHandler_Event::ToMemoryJudge(const Data::SoDataBase* data_judge, bool judgeResult) {
    m_dict_memoryJudge[data_judge] = judgeResult;
}

void ActorHandler_Event::ToMemoryValue(ValueChangeType eventType, float value) {
    m_dict_memoryValue[eventType] = value;
}

// The reference stays valid while other steps are added, because a std::map does not move its
// elements. ClearData ends its life, so it must not be held beyond that.
ExecuteInfo::ExecuteResult& ActorHandler_Event::Get_MemoryExecute(const Data::SoDataBase* data_execute) {
    return m_dict_memoryExecute[data_execute];
}

// No judge counts as passed. For a real one, ToMemoryJudge must have run earlier in the same life,
// otherwise this throws.
bool ActorHandler_Event::Get_MemoryJudge(const Data::SoDataBase* data_judge) const {
    if (data_judge == nullptr) return true;
    auto found = m_dict_memoryJudge.find(data_judge);
    if (found == m_dict_memoryJudge.end()) {
        throw Data::NotImplementedError("The judge result cannot find,the judge asset is " +
                                        data_judge->name() + ".");
    }
    return found->second;
}

// Callers that cannot be sure the code was stored can ask Has_MemoryValue first, as a missing
// entry throws rather than giving 0.
float ActorHandler_Event::Get_MemoryValue(ValueChangeType eventType) const {
    auto found = m_dict_memoryValue.find(eventType);
    if (found == m_dict_memoryValue.end()) {
        throw Data::NotImplementedError("The value has no memory,memory type is " +
                                        Tools::EnumNames<ValueChangeType>::ToString(eventType) + ".");
    }
    return found->second;
}

// Persistent listeners survive this call, which is why InstallListeners need not run again for the
// unit's next life.
void ActorHandler_Event::ClearData() {
    // The components clear their own tick listeners too; dropping every removable one here keeps a
    // listener that something else subscribed in this life from ticking on into the next.
    for (Event* tick : {&_onTick_motion, &_onTick_immunity, &_onTick_skill, &_onTick_fsm,
                        &_onTick_characteristic, &_onTick_state, &_onTick_generater, &_onTick_armor}) {
        tick->RemoveAllListener();
    }
    _onDispose.RemoveAllListener();
    _onDeath.RemoveAllListener();
    _onHealthChanged.RemoveAllListener();
    _onEnergyChanged.RemoveAllListener();
    _onEvent_valueChange.RemoveAllListener();
    _onEvent_execute.RemoveAllListener();
    m_dict_memoryExecute.clear();
    m_dict_memoryJudge.clear();
    m_dict_memoryValue.clear();
    // Taken out of the member first, so the map is already empty while the waits are being
    // stopped.
    const auto cutDown = std::exchange(m_dict_cutDown_coroutineKey, {});
    for (const auto& [code, keys] : cutDown) {
        for (std::int64_t key : keys) Tools::CoroutineHelper::StopKeyCoroutine(key);
    }
}

}  // namespace Quor
