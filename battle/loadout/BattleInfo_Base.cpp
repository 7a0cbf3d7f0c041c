/*
 * Turns a loadout into the state of the player's unit. Ids are changed first, then
 * Update_SlotHandlerArmor and Update_DataSkill fetch the objects behind them, and
 * UpdateProperty_LocalPlayer carries both over to the unit. The rebuild clears, hands each worn
 * piece's effects to the unit's handlers by effect class, and only then works out totals, skill
 * copies and special operations, because these build on what the effects registered. The list of
 * kept pieces is shared by the loadouts, so a rebuild from one replaces what another left. Of the
 * level setters here, the main loadout's raises the event that leads to a rebuild.
 */
#include "battle/loadout/BattleInfo_Base.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Armor.h"
#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_GeneraterTransfer.h"
#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/ActorHandler_SkillTransfer.h"
#include "actor/components/ActorHandler_StateLock.h"
#include "actor/components/ArmorTimer.h"
#include "actor/components/DoubleClickDash.h"
#include "actor/components/Pool_Characteristic.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "actor/records/Data_Check_Target.h"
#include "battle/hud/UH_Battle.h"
#include "battle/loadout/ArmorEffectListeners.h"
#include "battle/seams/BattleToScreens.h"
#include "combat/execute/Container_Execute.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/judges/Data_Judge_Simple.h"
#include "combat/skills/SkillPool.h"
#include "data/armor_effects/Container_ArmorEffect.h"
#include "data/armor_effects/Data_ArmorEffect_ActorProperty.h"
#include "data/armor_effects/Data_ArmorEffect_Event_Execute.h"
#include "data/armor_effects/Data_ArmorEffect_Event_ValueChange.h"
#include "data/armor_effects/Data_ArmorEffect_ExecuteTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_GeneraterTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_GroupCharacteristic.h"
#include "data/armor_effects/Data_ArmorEffect_Immunity.h"
#include "data/armor_effects/Data_ArmorEffect_SkillTransfer.h"
#include "data/armor_effects/Data_ArmorEffect_Spawn.h"
#include "data/armor_effects/Data_ArmorEffect_SpecialOperation.h"
#include "data/armor_effects/Data_ArmorEffect_StateLock.h"
#include "data/armor_effects/Data_ArmorEffect_TimeExecute.h"
#include "data/formulas/FormulaHelper.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/Enum_ArmorProp.h"
#include "data/rules/ValueChanger.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Log.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

using Property = Controller_Base::Property;
using ArmorProp = Data::Enum_ArmorProp::Enum;
using OperationType = Data::Data_ArmorEffect_SpecialOperation::OperationType;

// The combined property an armour piece's random property adds to. The two orders differ (the piece lists
// motion speed before the two reductions and toughness), so this is a table, not arithmetic.
const Controller_Base::PropertyRow* RowOfArmorProp(ArmorProp prop) {
    switch (prop) {
        case ArmorProp::生命值:
            return &Controller_Base::RowOf(Property::MaxHealth);
        case ArmorProp::攻击力:
            return &Controller_Base::RowOf(Property::Attack);
        case ArmorProp::防御力:
            return &Controller_Base::RowOf(Property::Defence);
        case ArmorProp::暴击率:
            return &Controller_Base::RowOf(Property::Crit);
        case ArmorProp::暴击增幅:
            return &Controller_Base::RowOf(Property::CritPower);
        case ArmorProp::攻击速度:
            return &Controller_Base::RowOf(Property::AttackSpeed);
        case ArmorProp::移动速度:
            return &Controller_Base::RowOf(Property::MotionSpeed);
        case ArmorProp::冷却缩减:
            return &Controller_Base::RowOf(Property::CDReduction);
        case ArmorProp::吟唱缩减:
            return &Controller_Base::RowOf(Property::ChantReduction);
        case ArmorProp::韧性:
            return &Controller_Base::RowOf(Property::Toughness);
        // A property without a row gives null, and the rebuild then skips that random property
        // instead of failing.
        default:
            return nullptr;
    }
}

// The pieces the player's unit was last rebuilt from. The unit's tables point into them, so they are kept
// until the next rebuild even when a loadout or the inventory lets go of one in between.
std::vector<std::shared_ptr<Data::Slot_Handler_Armor>>& RebuiltPieces() {
    // One list for the whole program, not one per loadout: there is a single player unit, and it
    // is the unit's last rebuild that decides which pieces must stay alive.
    static std::vector<std::shared_ptr<Data::Slot_Handler_Armor>> pieces;
    return pieces;
}

// Adds one property effect to the terms from which Update_PropertyTotalValue later makes the
// totals, so it has to run before that call and after Initial_PropertyValue has reset the terms.
void ApplyActorProperty(Controller_LocalPlayer& player, const Data::Slot_Handler_Armor& piece,
                        const Data::Data_ArmorEffect_ActorProperty& effect) {
    // An optional condition, judged with the player as both sides. A failed judgement drops the
    // effect until the next rebuild asks again; an effect with no judge record, or with one of
    // another class, applies unconditionally.
    if (const std::shared_ptr<Data::SoDataBase> judgeRecord = effect.m_data_judge_simple.Get()) {
        if (const auto* judge = dynamic_cast<const Data_Judge_Simple*>(judgeRecord.get())) {
            ExecuteInfo::Info info;
            if (!judge->GetResult(player, &player, info)) return;
        }
    }
    // A dynamic effect adds no fixed amount here. The player receives pointers to the piece and
    // the effect instead, which is one reason why the worn pieces are kept between rebuilds.
    if (effect.m_dynamicValue) {
        player.Add_PropertyValue_Dynamic(&piece, &effect);
        return;
    }
    // The effect stores its property as a number, and a number that matches no row leaves the
    // player unchanged.
    const Controller_Base::PropertyRow* row = Controller_Base::RowOfLiveCode(effect.m_propertyType);
    if (row == nullptr) return;
    float value = 0;
    Data::FormulaHelper::GetContainerResult(effect.m_container_formula, piece, value);
    // The mode picks one of the row's three terms. The first two are running sums, so several
    // pieces add up; the third is a list with one factor per effect. A formula result of 0.2 is
    // stored there as the factor 1.2, and a result of 0 as the neutral factor 1.
    switch (effect.m_accmulationType) {
        case Controller_Base::AccumulationType::始终相加:
            player.*row->plus += value;
            break;
        case Controller_Base::AccumulationType::先相加后相乘:
            player.*row->plusThenMultiple += value;
            break;
        case Controller_Base::AccumulationType::始终相乘:
            (player.*row->multiple).push_back(1 + value);
            break;
        default:
            break;
    }
}

// Runs the effect's execute list once, at the moment of registration. Each rebuild during a battle
// comes through here again, so the list runs again with every one of them.
void RunSpawnEffect(Controller_LocalPlayer& player, const Data::Slot_Handler_Armor& piece,
                    const Data::Data_ArmorEffect_Spawn& effect) {
    // Only for a live player in a running battle: a rebuild in the menus or at the player's last disposal
    // would make summons or objects that no battle owns.
    if (!player.Alive() || !BattleHelper::InBattle()) return;
    // An effect whose container is empty or of another class has nothing to run.
    const auto* container = effect.m_container_execute.As<Container_Execute>();
    if (container == nullptr) return;
    // The info names the piece as the source and remembers where the player stands now, so the
    // list can refer to both while it runs. The player is passed as actor and as target.
    ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromEvent);
    info.m_container_execute = container;
    info.m_slot_handler_armor = &piece;
    info.m_memoryPosition = player.Position();
    ExecuteHelper::Auto(player, &player, info);
}

// One armour effect registered by its class; a class outside the table does nothing.
void RegisterEffect(Controller_LocalPlayer& player, const Data::Slot_Handler_Armor& piece,
                    const Data::Data_ArmorEffect_Base& effect) {
    // The casts are tried from top to bottom and the first match wins. A new effect class needs a
    // branch here, and if it derives from a class already listed, its branch must stand before
    // that one.
    if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_SkillTransfer*>(&effect)) {
        player.m_actorHandler_skillTransfer->Register(piece, *e);
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_ExecuteTransfer*>(&effect)) {
        player.m_actorHandler_executeTransfer->Register(*e);
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_GeneraterTransfer*>(&effect)) {
        player.m_actorHandler_generaterTransfer->Register(&piece, e);
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_ActorProperty*>(&effect)) {
        ApplyActorProperty(player, piece, *e);
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_StateLock*>(&effect)) {
        player.m_actorHandler_stateLock->Register(&piece, e);
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_TimeExecute*>(&effect)) {
        player.m_actorHandler_armor->Add(std::make_shared<ArmorTimer_TimeExecute>(piece, *e));
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_Event_ValueChange*>(&effect)) {
        // The timer goes to the armour handler first, and the shared pointer that Add returns goes
        // to the listener, so both work with the same timer object.
        auto timer =
            player.m_actorHandler_armor->Add(std::make_shared<ArmorTimer_Event_ValueChange>(piece, *e));
        ArmorEffectListeners::Listen_ValueChange(player, piece, *e, std::move(timer));
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_Event_Execute*>(&effect)) {
        auto timer = player.m_actorHandler_armor->Add(std::make_shared<ArmorTimer_Event_Execute>(piece, *e));
        ArmorEffectListeners::Listen_Execute(player, piece, *e, std::move(timer));
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_GroupCharacteristic*>(&effect)) {
        // These references may be empty or of another class; the cast then yields null, and the
        // item is registered with a null trait or check.
        const std::shared_ptr<Data::SoDataBase> trait = e->m_data_characteristic.Get();
        const std::shared_ptr<Data::SoDataBase> check = e->m_data_check_target.Get();
        Pool_Characteristic::Register(
            Pool_Characteristic::Item(&player, dynamic_cast<const Data_Characteristic_Base*>(trait.get()),
                                      nullptr, dynamic_cast<const Data_Check_Target*>(check.get()), &piece));
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_Spawn*>(&effect)) {
        RunSpawnEffect(player, piece, *e);
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_Immunity*>(&effect)) {
        // Registered now and taken back when the unit is disposed. The listener names the same
        // piece and effect pointers, since this pair is what identifies the entry to Unregister.
        player.m_actorHandler_immunity->Register(&piece, e);
        Controller_Base* owner = &player;
        const Data::Slot_Handler_Armor* armor = &piece;
        player.m_actorHandler_event->_onDispose.AddListener_NonPersistent(Tools::Listener<>::Callable(
            [owner, armor, e] { owner->m_actorHandler_immunity->Unregister(armor, e); }));
    } else if (const auto* e = dynamic_cast<const Data::Data_ArmorEffect_SpecialOperation*>(&effect)) {
        player.m_actorHandler_armor->Add_SpecialOperation(piece, *e);
    }
}

// Builds a limit whose lower bound is always switched on. The upper bound is switched on only with
// hasMax, so callers without one pass 0 as a placeholder for maxValue.
Data::ValueChanger::ValueLimit Limit(bool hasMax, float minValue, float maxValue) {
    Data::ValueChanger::ValueLimit limit;
    limit.m_minLimit = true;
    limit.m_minValue = minValue;
    limit.m_maxLimit = hasMax;
    limit.m_maxValue = maxValue;
    return limit;
}

// The start value with every special operation of the kind queued (in registration order) and applied.
float SpecialOperationValue(const ActorHandler_Armor& armor, OperationType type, float startValue,
                            const Data::ValueChanger::ValueLimit& limit) {
    const std::vector<ActorHandler_Armor::SpecialOperation>& operations = armor.Get_SpecialOperations(type);
    // With no operation registered the start value comes back exactly as given; the limit travels
    // with the queued items and so plays no part here.
    if (operations.empty()) return startValue;
    // Each operation's amount comes from its own formula and its own piece, and its change type
    // goes into the queue with it. Nothing is applied until the loop is done.
    for (const auto& [piece, effect] : operations) {
        float value = 0;
        Data::FormulaHelper::GetContainerResult(effect->m_container_formula, *piece, value);
        Data::ValueChanger::Enqueue(effect->m_valueChangeType, Data::ValueChanger::ValueItem(value, limit));
    }
    // The queue is not passed as an argument, so Enqueue and CalculateQueue meet in shared state.
    // Nothing else may enqueue between the loop and this call, or its items would end up in this
    // value.
    float result = startValue;
    Data::ValueChanger::CalculateQueue(result);
    return result;
}

}  // namespace

// Only the skill copies need handing back by hand; the armour pieces are released by their shared
// pointers.
BattleInfo_Base::~BattleInfo_Base() {
    // The copies go back to their pools once, here or at their slot's last refresh.
    for (std::shared_ptr<Data_Skill_Base>& copy : m_array_dataSkill) {
        // Empty slots are skipped, and the slot lets go right after the hand-back, so this loadout
        // keeps no pointer to a copy that the pool may give out again.
        if (copy) SkillPool::Recycle(copy);
        copy.reset();
    }
}

// An index outside the slots raises std::out_of_range from at(), before anything is changed.
void BattleInfo_Base::Update_SkillId(int index, std::int64_t newSkillId) {
    std::int64_t& slot = m_array_skillId.at(static_cast<std::size_t>(index));
    if (slot == newSkillId) return;
    // Keeps a skill from sitting in two slots. If slot 2 holds 7 and slot 4 is given 7, the loop
    // stops at slot 2, sets it to -1 and empties its cell on the build screen; then slot 4 takes
    // 7.
    for (int other = 0; other < kSkillSlotCount; ++other) {
        if (other == index || m_array_skillId[static_cast<std::size_t>(other)] != newSkillId) continue;
        m_array_skillId[static_cast<std::size_t>(other)] = -1;
        if (BattleToScreens::Installed()) BattleToScreens::Get().EmptySkillBuildCell(other);
        break;
    }
    slot = newSkillId;
}

// Callers that change an id must call this for the changed slot, and also for the slot that
// Update_SkillId emptied, or wait for the next rebuild, which refreshes all five.
void BattleInfo_Base::Update_DataSkill(int index) {
    std::shared_ptr<Data_Skill_Base>& slot = m_array_dataSkill.at(static_cast<std::size_t>(index));
    // The old copy is moved out before it is recycled, so the slot is already empty whatever
    // happens below, including a failed load.
    if (std::shared_ptr<Data_Skill_Base> former = std::move(slot)) SkillPool::Recycle(former);
    slot.reset();
    const std::int64_t id = m_array_skillId[static_cast<std::size_t>(index)];
    // Both 0, the value of a slot that was never filled, and -1, the value of a slot that lost its
    // skill, mean empty.
    if (id < 1) return;
    std::shared_ptr<Data_Skill_Base> copy;
    try {
        copy = SkillPool::Get(Data_Skill_Base::SkillType::玩家技能, id);
    } catch (const engine::AssetError& error) {
        // A saved page may name a skill the package no longer has: the slot stays empty and the rest of
        // the loadout still works.
        engine::Log::Error("loadout: skill slot " + std::to_string(index) + " names the skill " +
                           std::to_string(id) + ", which cannot be loaded (" + error.what() +
                           "); the slot stays empty");
        return;
    }
    // Uses Existing, so refreshing a slot does not require a player. Without one the copy goes in
    // as the pool gave it, and the next rebuild takes a new one and rewrites it.
    if (Controller_LocalPlayer* player = Controller_LocalPlayer::Existing()) {
        player->EnsureCreated();
        player->m_actorHandler_skillTransfer->Transfer_SkillProperty(*copy);
    }
    slot = std::move(copy);
}

void BattleInfo_Base::UpdateProperty_LocalPlayer() {
    Controller_LocalPlayer& player = *Controller_LocalPlayer::Instance();
    // 1. Nothing of the last rebuild stays.
    player.ClearHandlersData();
    // Group characteristics are registered in a pool outside the unit's own handlers, so clearing
    // the handlers does not reach them. Left in place, they would pile up with each rebuild.
    Pool_Characteristic::Clear_LocalPlayer();
    player.Initial_PropertyValue();
    std::vector<std::shared_ptr<Data::Slot_Handler_Armor>> pieces;
    for (const auto& piece : m_array_slotHandler_armor) {
        if (piece) pieces.push_back(piece);
    }
    // After the swap the local list holds the former pieces, which are therefore released only
    // when this method returns, well after the unit's handlers were cleared of them.
    RebuiltPieces().swap(pieces);
    // 2. The pieces' random properties.
    for (const auto& piece : m_array_slotHandler_armor) {
        if (!piece) continue;
        for (const auto& [prop, value] : piece->m_sortedDict_armorProp) {
            // Random properties go into the plain additive term, the same one that always-added
            // effects use, so two pieces with 10 attack each contribute 20.
            if (const Controller_Base::PropertyRow* row = RowOfArmorProp(prop)) player.*row->plus += value;
        }
    }
    // 3. The armour effects, by slot and list order.
    RegisterArmorEffects(player);
    // 4. Totals; 5. the skill copies through the transfers just registered; 6. the area multiples.
    player.Update_PropertyTotalValue();
    // Has to follow the registration of effects, because Update_DataSkill rewrites each copy with
    // the skill transfers known at that moment. Copies taken earlier would miss the transfers of
    // the pieces now worn.
    for (int index = 0; index < kSkillSlotCount; ++index) Update_DataSkill(index);
    player.m_actorHandler_skillTransfer->Transfer_EffectRangeMultiple();
    // 7. The special operations.
    ApplySpecialOperations(player);
}

// Only registers and never removes, so running it without the clearing at the start of the rebuild
// would register each effect twice.
void BattleInfo_Base::RegisterArmorEffects(Controller_LocalPlayer& player) {
    for (const auto& piece : m_array_slotHandler_armor) {
        if (!piece) continue;
        // The piece's quality decides which containers of its armour type apply, so two pieces of
        // one type can register different effects.
        for (const Data::Container_ArmorEffect* container :
             piece->Data_Armor().AppliedEffects(piece->m_quality)) {
            for (const auto& ref : container->m_list_data_armorEffect) {
                const std::shared_ptr<Data::Data_ArmorEffect_Base> effect = ref.Get();
                // A reference that yields no effect is skipped, and the piece's other effects
                // still register.
                if (effect) RegisterEffect(player, *piece, *effect);
            }
        }
    }
}

// Needs the operations that RegisterEffect has put into the armour handler, hence its place at the
// end of the rebuild.
void BattleInfo_Base::ApplySpecialOperations(Controller_LocalPlayer& player) {
    const ActorHandler_Armor& armor = *player.m_actorHandler_armor;
    const Data::Data_Config_PlayerActor& record = Data::Data_Config_PlayerActor::Instance();
    // The cap is a share: it starts at 0.7 and the operations may move it between 0 and 1.
    player.set_Defence_UpLimit(
        SpecialOperationValue(armor, OperationType::防御力减免上限, kDefenceUpLimitStart, Limit(true, 0, 1)));
    // Starts from the player record's count, at least 1 and without an upper bound. The formulas
    // work in floats, so the count stays a float until it is rounded below.
    const float count =
        SpecialOperationValue(armor, OperationType::双击冲刺次数,
                              static_cast<float>(record.m_dash_doubleClick_count), Limit(false, 1, 0));
    const float dashTime = SpecialOperationValue(armor, OperationType::双击冲刺充能时间,
                                                 record.m_dash_doubleClick_time, Limit(false, 0.1f, 0));
    // Rounds up, so a part of a charge counts as a whole one: 2.2 gives 3, while 2.0 stays 2.
    const int dashCount = static_cast<int>(std::ceil(count));
    // The dash component and the battle screen may each be absent. Both get the same rounded
    // count, which keeps the display in step with the charges.
    if (player.m_doubleClickDash) player.m_doubleClickDash->Set_DashCount(dashCount, dashTime);
    if (UH_Battle* hud = UH_Battle::Existing()) hud->Set_DashCount(dashCount);
}

// ---- The kinds ----

void BattleInfo_Main::set_PlayerLevel(int value) {
    // The level is stored before the event goes out, because the listener added by
    // BattleHandler::Initial rebuilds the player from this loadout at once. A value of 0 or below
    // becomes 1.
    m_playerLevel = std::max(value, 1);
    if (BattleToScreens::Installed())
        BattleToScreens::Get().ShowArmorSlotBanCovers(
            Config_LocalData::Get_UnlockedArmorSlotCount(m_playerLevel));
    // Raised even when the level is unchanged. The event handler belongs to the game manager, so
    // without one the level is only stored.
    if (GameManager::Instance() != nullptr) GameManager::EventHandler()._onValueChanged_playerLevel.Invoke();
}

// Changes the id alone. The piece worn in the slot stays the old one until Update_SlotHandlerArmor
// is called for the same index.
void BattleInfo_Main::Update_ArmorSlotId(int index, std::int64_t newArmorSlotId) {
    std::int64_t& slot = m_array_armorSlotId.at(static_cast<std::size_t>(index));
    if (slot != newArmorSlotId) slot = newArmorSlotId;
}

void BattleInfo_Main::Update_SlotHandlerArmor(int index) {
    std::shared_ptr<Data::Slot_Handler_Armor>& slot =
        m_array_slotHandler_armor.at(static_cast<std::size_t>(index));
    // The piece is dropped before the lookup, so an id that is not found leaves the slot empty,
    // while the id itself stays stored.
    slot.reset();
    const std::int64_t id = m_array_armorSlotId[static_cast<std::size_t>(index)];
    if (id <= 0) return;
    const auto& pieces = Config_Inventory::Current().m_dict_slotHandler_armor;
    const auto found = pieces.find(id);
    if (found == pieces.end()) {
        throw std::out_of_range(
            "<Update_SlotHandlerArmor> error,reason:the inventory holds no armour of slot id " +
            std::to_string(id) + ".");
    }
    // The loadout shares the inventory's own object and makes no copy, so both see later changes
    // to the piece.
    slot = found->second;
}

// Stores the level without raising the player-level event or touching the armour covers, so a
// caller who wants the unit to follow must rebuild it.
void BattleInfo_SkillTest::set_PlayerLevel(int value) {
    m_playerLevel = std::max(value, 1);
}

}  // namespace Quor
