/*
 * Applies a unit's registered rewrites to the figures of the objects it generates. Register folds
 * size effects into one running factor at once and lists life and motion effects for later. Each
 * getter lets the listed rewrites act in order on a copy of the incoming figures, so a later
 * rewrite sees what an earlier one left, and writes its output last.
 */
#include "actor/components/ActorHandler_GeneraterTransfer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actor/events/ActorHandler_Event.h"
#include "actor/unit/Controller_Base.h"
#include "data/armor_effects/Data_ArmorEffect_GeneraterTransfer.h"
#include "data/formulas/FormulaHelper.h"
#include "data/items/Slot_Handler_Armor.h"

namespace Quor {
namespace {

using TransferType = Data::Data_ArmorEffect_GeneraterTransfer::TransferType;
using ValueChange = ExecuteInfo::ValueChangeType;
using Round = Data::MathHelper::RoundType;

constexpr float kMaxValue = std::numeric_limits<float>::max();

// What a CommonValue of a rewrite reads as the skill: only its range.
struct SkillRange {
    float m_range;
};

// Zero is ruled out on its own because 0 & allow equals 0 and would pass the mask test. With allow
// 3, type 2 passes (2 & 3 is 2) and type 4 fails (4 & 3 is 0).
bool Allowed(std::uint8_t type, std::uint8_t allow) {
    return type != 0 && (type & allow) == type;
}

// The rewrite's simple formula folded onto `value` for its armour piece.
float Folded(const ActorHandler_GeneraterTransfer::Entry& entry, float value) {
    if (entry.first != nullptr) {
        Data::FormulaHelper::GetContainerResult(entry.second->m_container_formula_simple, *entry.first,
                                                value);
    }
    return value;
}

float RewriteRadius(const ActorHandler_GeneraterTransfer::Entry& entry, std::optional<float> skillRange) {
    if (skillRange) {
        const SkillRange skill{*skillRange};
        return entry.second->m_commonValue_radius.Get_Value(&skill, entry.first);
    }
    return entry.second->m_commonValue_radius.Get_Value(static_cast<const SkillRange*>(nullptr), entry.first);
}

}  // namespace

void ActorHandler_GeneraterTransfer::Register(
    const Data::Slot_Handler_Armor* slot_handler_armor,
    const Data::Data_ArmorEffect_GeneraterTransfer* data_armorEffect_generaterTransfer) {
    if (data_armorEffect_generaterTransfer == nullptr) return;
    const Entry entry(slot_handler_armor, data_armorEffect_generaterTransfer);
    switch (data_armorEffect_generaterTransfer->m_transferType) {
        case TransferType::转换体积:
            // The floor applies after each fold, not once at the end: a factor pushed down to 0.02
            // enters the next effect as 0.1.
            m_scaleMultiple_generater = std::max(0.1f, Folded(entry, m_scaleMultiple_generater));
            break;
        case TransferType::转换生命类型:
            m_list_lifeTransfer.push_back(entry);
            break;
        case TransferType::转换运动方式:
            m_list_motionTransfer.push_back(entry);
            break;
    }
}

void ActorHandler_GeneraterTransfer::Get_LifeInfo(Controller_Base* target, const LifeInfo& data,
                                                  std::uint8_t lifeType_allow, LifeInfo& transferInfo) {
    LifeInfo info = data;
    for (const Entry& entry : m_list_lifeTransfer) {
        const std::uint8_t type = entry.second->m_lifeType;
        // The comparison is with the running type, so a time rewrite followed by a count rewrite
        // both act, while two time rewrites in a row act once.
        if (type == info.m_lifeType || !Allowed(type, lifeType_allow)) continue;
        if (type == LIFE_TYPE_TIME) {
            // The time is made from the old count, which must be read before the next line
            // overwrites it. A count of 40 that the formula leaves alone becomes a time of 30.
            info.m_lifeTime = std::clamp(Folded(entry, info.m_lifeCount), LIFE_TIME_MIN, LIFE_TIME_MAX);
            info.m_lifeCount = LIFE_COUNT_UNLIMITED;
        } else if (type == LIFE_TYPE_COUNT) {
            // The reverse turns time into whole uses: 2.3 gives 3, and a result of zero or less
            // still gives 1.
            info.m_lifeCount = std::max(1.0f, std::ceil(Folded(entry, info.m_lifeTime)));
            info.m_lifeTime = LIFE_TIME_COUNT;
        }
        info.m_lifeType = type;
    }
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    const ExecuteInfo::Info& none = ExecuteInfo::Info::m_nullInfo;
    if (info.m_lifeType == LIFE_TYPE_COUNT) {
        hub.ToValueChange(ExecuteInfo::InvokeParams_ValueChange(ValueChange::生成物生效次数, target, none),
                          Round::Ceil, 1, kMaxValue, info.m_lifeCount, false);
    } else if (info.m_lifeType == LIFE_TYPE_TIME) {
        hub.ToValueChange(ExecuteInfo::InvokeParams_ValueChange(ValueChange::生成物存活时间, target, none),
                          Round::Origin, LIFE_TIME_MIN, LIFE_TIME_MAX, info.m_lifeTime, false);
    }
    hub.ToMemoryValue(ValueChange::生成物生效次数, info.m_lifeCount);
    hub.ToMemoryValue(ValueChange::生成物存活时间, info.m_lifeTime);
    transferInfo = info;
}

void ActorHandler_GeneraterTransfer::Get_MotionInfo(Controller_Base* target, std::optional<float> skillRange,
                                                    const MotionInfo& data, std::uint8_t motionType_allow,
                                                    MotionInfo& transferInfo) {
    MotionInfo info = data;
    for (const Entry& entry : m_list_motionTransfer) {
        const std::uint8_t type = entry.second->m_motionType;
        if (type == info.m_motionType || !Allowed(type, motionType_allow)) continue;
        if (type == MOTION_TYPE_LINE) {
            // A straight path takes over the speed only, so after an orbit rewrite the orbit's
            // radius is still in place.
            info.m_speed = entry.second->m_speed;
        } else if (type == MOTION_TYPE_ORBIT) {
            info.m_speed = entry.second->m_speed;
            info.m_radius = RewriteRadius(entry, skillRange);
        } else if (type == MOTION_TYPE_RANDOM) {
            info.m_radius = RewriteRadius(entry, skillRange);
        }
        info.m_motionType = type;
    }
    if (target != nullptr) {
        m_owner->m_actorHandler_event->ToValueChange(
            ExecuteInfo::InvokeParams_ValueChange(ValueChange::生成物移动速度, target,
                                                  ExecuteInfo::Info::m_nullInfo),
            Round::Origin, 0.1f, kMaxValue, info.m_speed, true);
    }
    // Added once after the loop, because a rewrite replaces the radius outright and would drop it:
    // 3 with a body radius of 0.5 gives 3.5.
    info.m_radius += m_owner->BodyRadius();
    transferInfo = info;
}

// A size fold cannot be undone for a single effect; taking one away means clearing and registering
// the rest again.
void ActorHandler_GeneraterTransfer::ClearData() {
    m_list_lifeTransfer.clear();
    m_list_motionTransfer.clear();
    m_scaleMultiple_generater = 1;
}

float ActorHandler_GeneraterTransfer::ScaleMultiple_Generater() const {
    // A factor of 4 gives 2 for each side, which covers four times the area.
    return std::sqrt(m_scaleMultiple_generater);
}

}  // namespace Quor
