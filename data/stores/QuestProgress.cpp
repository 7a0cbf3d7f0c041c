/*
 * Turns game events into progress on one quest. AddListener draws a target where the quest type
 * needs one, then Subscribe binds the single handler for that type; a handler whose condition
 * holds ends in Pass, which records completion and unsubscribes. The quest type decides what
 * m_value1 means: a drawn skill or armour id with 0 for none, or a running count of kills or
 * material. The setters mark the owning store.
 */
#include "data/stores/QuestProgress.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Quest.h"
#include "data/records/NotImplementedError.h"
#include "data/seams/DataToActor.h"
#include "data/seams/DataToCombat.h"
#include "data/stores/Config_Construct.h"
#include "data/stores/Config_Quest.h"
#include "foundation/game/EventHandler.h"
#include "foundation/tools/CollectionsHelper.h"

namespace Quor {
namespace {

using QuestType = Data::Data_Quest::QuestType;
using MonsterType = Data::Data_Quest::MonsterType;

// The material types OnGetMaterial compares with the one an event reports.
constexpr std::int32_t kGold = 1001;
constexpr std::int32_t kHighEnergyShard = 1003;
constexpr std::int32_t kPurple = 3;

// Values of KillInfo::actorType; an elite is not a type of its own but a flag beside it.
constexpr std::int32_t kActorMonster = 1;
constexpr std::int32_t kActorBoss = 2;

bool IsPurpleOrBetter(std::int32_t quality) {
    return quality >= kPurple;
}

}  // namespace

QuestProgress::QuestProgress(const Data::Data_Quest& data, Config_Quest* owner)
    : m_data_quest(&data), m_owner(owner) {}

// The subscribed listener points at this object, so it must be gone from the hub before the object
// is.
QuestProgress::~QuestProgress() {
    RemoveListener();
}

// Sets the flag only; the red dot and the subscription are handled by Pass.
void QuestProgress::SetComplete(bool value) {
    m_completed = value;
    Mark();
}

void QuestProgress::SetUpgradeLevel(std::int32_t value) {
    m_upgradeLevel = value;
    Mark();
}

void QuestProgress::SetValue1(std::int64_t value) {
    m_value1 = value;
    Mark();
}

// Belongs before AddListener, which reads these values: a loaded completion prevents subscribing,
// and a loaded target prevents a new draw.
void QuestProgress::Load(const QuestProgress& saved) {
    m_completed = saved.m_completed;
    m_upgradeLevel = saved.m_upgradeLevel;
    m_value1 = saved.m_value1;
}

// This and the next two getters look up the record at the current upgrade level, so they need a
// progress that was built with a record.
std::int64_t QuestProgress::RewardScope() const {
    return m_data_quest->Get_RewardScope(m_upgradeLevel);
}
std::int64_t QuestProgress::TargetValue1() const {
    return m_data_quest->Get_Value1(m_upgradeLevel);
}
std::int32_t QuestProgress::TargetItemQuality() const {
    return m_data_quest->Get_ItemQuality(m_upgradeLevel);
}

bool QuestProgress::HideSlot() const {
    // A type-1 quest without a target is hidden too: its text would name no skill.
    switch (m_data_quest->m_questType) {
        case QuestType::特定技能通关:
        case QuestType::特定装备通关_紫色及以上品质:
        case QuestType::制作特定装备_紫色及以上品质:
            return m_value1 == 0;
        // For the other types 0 is no missing target, so they stay visible.
        default:
            return false;
    }
}

void QuestProgress::Mark() {
    if (m_owner != nullptr) m_owner->MarkChanged();
}

// ---------------------------------------------------------------------------------------------------------
// Listening

void QuestProgress::AddListener() {
    if (m_completed) {
        if (m_owner != nullptr) m_owner->UpdateQuestRedDot(true);
        return;
    }
    const auto type = m_data_quest->m_questType;
    // Types are compared by number with 获得高能碎片 as the upper bound; anything above it is refused
    // before a target is drawn or a handler bound.
    if (static_cast<int>(type) > static_cast<int>(QuestType::获得高能碎片)) {
        throw Data::NotImplementedError("QuestProgress add listener error:quest type cannot match, " +
                                        std::to_string(static_cast<int>(type)) + ".");
    }
    if (type == QuestType::特定技能通关 || type == QuestType::特定装备通关_紫色及以上品质 ||
        type == QuestType::制作特定装备_紫色及以上品质) {
        // The draw may find nothing; the quest is subscribed all the same, and its handler ignores
        // events while m_value1 is 0.
        Update_Value1();
    }
    // Dropping an earlier subscription first lets AddListener be called again and still leave just
    // one.
    RemoveListener();
    // Without a hub m_listening stays false, and a later call can subscribe.
    if (EventHandler* events = Config_Quest::Events()) {
        Subscribe(*events, true);
        m_events = events;
        m_listening = true;
    }
}

void QuestProgress::RemoveListener() {
    if (!m_listening) return;
    // The hub may have gone with its game root (end of a run); a listener of a gone hub needs no removal.
    if (Config_Quest::Events() == m_events) Subscribe(*m_events, false);
    // Cleared even when the hub is gone, so m_events, which may then dangle, is not used again.
    m_listening = false;
    m_events = nullptr;
}

// Adding and removing share one switch, so both pick the same event. Removal passes a freshly
// built Listener, which has to match the added one by object and method.
void QuestProgress::Subscribe(EventHandler& events, bool add) {
    auto apply = [add](auto& event, auto listener) {
        if (add) {
            event.AddListener_NonPersistent(listener);
        } else {
            event.RemoveListener_NonPersistent(listener);
        }
    };
    using Tools::Listener;
    switch (m_data_quest->m_questType) {
        case QuestType::通关:
        case QuestType::特定技能通关:
        case QuestType::特定装备通关_紫色及以上品质:
            apply(events._onEvent_clearStageLevel, Listener<int>(this, &QuestProgress::OnClearStageLevel));
            break;
        case QuestType::制作特定装备_紫色及以上品质:
            apply(events._onEvent_quest_armorMake,
                  Listener<std::int64_t, std::int32_t>(this, &QuestProgress::OnArmorMake));
            break;
        case QuestType::提取装备改造石:
            apply(events._onEvent_quest_armorExtract,
                  Listener<std::int64_t, std::int32_t>(this, &QuestProgress::OnArmorExtract));
            break;
        case QuestType::击杀怪物:
            apply(events._onEvent_quest_killActor,
                  Listener<Controller_Base*>(this, &QuestProgress::OnKillActor));
            break;
        case QuestType::获得金币:
        case QuestType::获得高能碎片:
            apply(events._onEvent_quest_getMaterial,
                  Listener<std::int32_t, std::int64_t>(this, &QuestProgress::OnGetMaterial));
            break;
    }
}

// Reached from inside a handler, so the listener is removed while its event is being raised.
void QuestProgress::Pass() {
    SetComplete(true);
    if (m_owner != nullptr) m_owner->UpdateQuestRedDot(true);
    RemoveListener();
}

// ---------------------------------------------------------------------------------------------------------
// Checks

void QuestProgress::OnClearStageLevel(int stageLevel) {
    // Here and in the other handlers, this drops an event that still arrives after the quest has
    // unsubscribed.
    if (!m_listening) return;
    switch (m_data_quest->m_questType) {
        case QuestType::通关:
            if (stageLevel >= TargetValue1()) Pass();
            return;
        // Only clears near the top count: with a maximum stage level of 40, stage 35 qualifies and
        // 34 does not.
        case QuestType::特定技能通关: {
            // Without a target the quest waits: an empty skill slot must not count as the target.
            if (m_value1 == 0 || stageLevel < Config_Quest::MaxStageLevel() - 5) return;
            const std::vector<std::int64_t> skills = Config_Quest::CurrentPageSkillIds();
            if (std::find(skills.begin(), skills.end(), m_value1) != skills.end()) Pass();
            return;
        }
        case QuestType::特定装备通关_紫色及以上品质: {
            if (m_value1 == 0 || stageLevel < Config_Quest::MaxStageLevel() - 5) return;
            for (std::int64_t slotId : Config_Quest::CurrentPageArmorSlotIds()) {
                if (slotId <= 0) continue;
                const Data::Slot_Handler_Armor* piece = Config_Construct::ArmorPiece(slotId);
                if (piece == nullptr) {
                    throw Data::NotImplementedError(
                        "cannot find this armor, armor slot Id:" + std::to_string(slotId) + ".");
                }
                // m_value1 holds an armour id, not a slot id, so any equipped piece of that armour
                // will do. Quality above 2 is the same limit as IsPurpleOrBetter.
                if (piece->m_armorId == m_value1 && static_cast<std::int32_t>(piece->m_quality) > 2) {
                    Pass();
                    return;
                }
            }
            return;
        }
        default:
            return;
    }
}

void QuestProgress::OnArmorMake(std::int64_t armorId, std::int32_t quality) {
    if (!m_listening) return;
    // The zero test keeps an undrawn target from matching an armour id of 0.
    if (IsPurpleOrBetter(quality) && m_value1 != 0 && armorId == m_value1) Pass();
}

void QuestProgress::OnArmorExtract(std::int64_t, std::int32_t quality) {
    if (!m_listening) return;
    // The quality must be equal: a better piece does not count. One matching extraction completes
    // the quest.
    if (quality == TargetItemQuality()) Pass();
}

void QuestProgress::OnKillActor(Controller_Base* actor) {
    if (!m_listening) return;
    const std::optional<DataToActor::KillInfo> kill = DataToActor::Get().ClassifyKill(actor);
    if (!kill) return;
    bool counts = false;
    switch (m_data_quest->m_monsterType) {
        case MonsterType::怪物:
            // 怪物 takes both actor types, elite or not; 精英怪 below needs the elite flag on type 1,
            // so a boss never counts there.
            counts = kill->actorType == kActorMonster || kill->actorType == kActorBoss;
            break;
        case MonsterType::精英怪:
            counts = kill->actorType == kActorMonster && kill->elite;
            break;
        case MonsterType::领主怪:
            counts = kill->actorType == kActorBoss;
            break;
    }
    if (!counts) return;
    // Stored through the setter so that each counted kill marks the store; with a target of 10,
    // the kill that moves 9 to 10 passes.
    SetValue1(m_value1 + 1);
    if (m_value1 >= TargetValue1()) Pass();
}

void QuestProgress::OnGetMaterial(std::int32_t materialType, std::int64_t amount) {
    if (!m_listening) return;
    // Subscribe binds this handler for two quest types only, so whatever is not gold is the shard
    // quest.
    const std::int32_t wanted = m_data_quest->m_questType == QuestType::获得金币 ? kGold : kHighEnergyShard;
    if (materialType != wanted) return;
    AddMaterial(amount);
}

void QuestProgress::AddMaterial(std::int64_t amount) {
    // Capped at the target: 950 plus 100 with a target of 1000 stores 1000 and passes.
    SetValue1(std::min(m_value1 + amount, TargetValue1()));
    if (m_value1 >= TargetValue1()) Pass();
}

// ---------------------------------------------------------------------------------------------------------
// Drawing a target

void QuestProgress::Update_Value1() {
    // A nonzero target is kept, so a quest restored with one does not draw again. The owner is
    // required because the pools are its lists.
    if (m_data_quest == nullptr || m_owner == nullptr || m_completed || m_value1 != 0) return;
    std::vector<std::int64_t>* pool = nullptr;
    std::vector<std::int64_t> candidates;
    switch (m_data_quest->m_questType) {
        case QuestType::特定技能通关: {
            pool = &m_owner->m_list_skillId_quest2;
            const std::int32_t level = Config_Quest::PlayerLevel();
            DataToCombat& skills = DataToCombat::Get();
            for (std::int64_t id : *pool) {
                const std::optional<std::int32_t> unlock = skills.PlayerSkillUnlockLevel(id);
                // An id with no known unlock level, or one above the player's level, stays in the
                // pool for later draws.
                if (unlock && level >= *unlock) candidates.push_back(id);
            }
            break;
        }
        case QuestType::特定装备通关_紫色及以上品质:
        case QuestType::制作特定装备_紫色及以上品质: {
            // The two armour quest types draw from separate lists, so a pick for one does not use
            // up the other's.
            pool = m_data_quest->m_questType == QuestType::特定装备通关_紫色及以上品质
                       ? &m_owner->m_list_armorId_quest3
                       : &m_owner->m_list_armorId_quest4;
            for (std::int64_t id : *pool) {
                const std::optional<std::int32_t> best = Config_Quest::BestUnlockedQuality(id);
                if (best && IsPurpleOrBetter(*best)) candidates.push_back(id);
            }
            break;
        }
        default:
            return;
    }
    std::int64_t picked = 0;
    // With no candidate m_value1 stays 0, which HideSlot reports, and a later call tries again.
    if (!Tools::CollectionsHelper::TryRandomGet(candidates, picked)) return;
    // Also marks the owner, whose pool loses the picked id next so that this entry is not drawn
    // again.
    SetValue1(picked);
    pool->erase(std::find(pool->begin(), pool->end(), picked));
}

}  // namespace Quor
