/*
 * Creates a step's generated objects, either one special object or a counted group of custom ones.
 * For custom objects, Do settles the count, records it, raises the event, and only then asks
 * FiguresOf for the life and motion figures, so these reflect whatever the event's listeners
 * changed. One CustomInfo is then reused for the whole group: each motion case overwrites the
 * position or direction it needs before each creation.
 */
#include "combat/steps/Data_Execute_Generate.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_GeneraterTransfer.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/Controller_Base.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/generated/GeneraterHandler_Special.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/steps/Data_Execute_Particle.h"
#include "combat/steps/StepGeometry.h"
#include "combat/steps/StepHelper.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Random.h"
#include "foundation/game/GameManager.h"

namespace Quor {
namespace {

using MotionType = Data_Generate::MotionType;
using Transfer = ActorHandler_GeneraterTransfer;
using CustomInfo = GeneraterHandler_Custom::CustomInfo;

// The object count of one run: the data's count through the source's value-change 400 (ceiling, at least
// 1, remembered), as a whole number of objects.
std::int32_t GenerateCount(const Data_Generate& data, Controller_Base& source, Controller_Base* target,
                           const ExecuteInfo::Info& info) {
    // The value change edits a float in place, so the whole count is converted for it and turned
    // back afterwards; a count of 2 raised to 2.4 comes out as 3 objects.
    float count = static_cast<float>(data.m_generateCount);
    source.m_actorHandler_event->ToValueChange(
        ExecuteInfo::InvokeParams_ValueChange(ExecuteInfo::ValueChangeType::生成数量, target, info),
        Data::MathHelper::RoundType::Ceil, 1, std::numeric_limits<float>::max(), count, true);
    return StepHelper::CeilCount(count);
}

// Combines what the step asks for with the types the object data allows, passing both through the
// source's transfer, which fills the life and motion results. The execute time is taken straight
// from the object data. Position and direction are left for Do to set.
CustomInfo FiguresOf(const Data_Generate& data, const Data_Generater& data_generater, Controller_Base& source,
                     Controller_Base* target, const ExecuteInfo::Info& info) {
    Transfer& transfer = *source.m_actorHandler_generaterTransfer;
    Transfer::LifeInfo life;
    transfer.Get_LifeInfo(
        target,
        {static_cast<std::uint8_t>(data.m_lifeType), static_cast<float>(data.m_lifeCount), data.m_lifeTime},
        static_cast<std::uint8_t>(data_generater.m_lifeType_allow), life);

    // The cast gives null both for a run without data and for data that is not a skill, and the
    // range is then empty. That is an error only when the radius has to come from it.
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
    const std::optional<float> skillRange =
        skill != nullptr ? std::optional<float>(skill->m_range) : std::nullopt;
    // This check must stay ahead of the motion figures, where the optional range is dereferenced.
    // With a skill range of 8 and an own radius of 3, the flag selects 8; without it the radius is
    // 3, though the range is still handed to the transfer.
    if (data.m_radius_useSkillRange && !skillRange) {
        throw std::invalid_argument(
            "<Do> error,reason:the radius is the skill's range but the run has no skill.");
    }
    Transfer::MotionInfo motion;
    transfer.Get_MotionInfo(target, skillRange,
                            {static_cast<std::uint8_t>(data.m_motionType), data.m_speed,
                             data.m_radius_useSkillRange ? *skillRange : data.m_radius},
                            static_cast<std::uint8_t>(data_generater.m_motionType_allow), motion);

    return CustomInfo(life.m_lifeType, life.m_lifeCount, life.m_lifeTime, motion.m_motionType, motion.m_speed,
                      motion.m_radius, data_generater.m_time_execute);
}

}  // namespace

void Data_Execute_Generate::Read(engine::JsonReader& r) {
    Data_Execute_Base::Read(r);
    r.Field("m_generateType", m_generateType);
    r.Field("m_generaterSpecialType", m_generaterSpecialType);
    r.Field("m_data_generate", m_data_generate);
    r.Field("m_data_generater", m_data_generater);
}

void Data_Execute_Generate::Do(Controller_Base& source, Controller_Base* target,
                               ExecuteInfo::Info& info) const {
    // A target alone is not enough: if the step does not search each target, the anchor stays at
    // the remembered aim point.
    const engine::Vector2 anchor = target != nullptr && Data_Execute_Particle::SearchesEachTarget(*this)
                                       ? target->Position()
                                       : info.m_memoryPosition;
    // The special object leaves before the count, the statistics and the event, and needs neither
    // data asset.
    if (m_generateType == GeneraterType::特殊类型) {
        GeneraterHandler_Special::Create(m_generaterSpecialType, source, anchor, info);
        return;
    }
    if (m_generateType != GeneraterType::自定义) {
        throw Data::NotImplementedError("Generater type cannot match,the type is " +
                                        std::to_string(static_cast<int>(m_generateType)) + ".");
    }
    const std::shared_ptr<Data_Generate> data = m_data_generate.Get();
    if (data == nullptr) throw std::invalid_argument("Data_Generate is null.");
    const std::shared_ptr<Data_Generater> data_generater = m_data_generater.Get();
    if (data_generater == nullptr) throw std::invalid_argument("Data_Generater is null.");

    const std::int32_t count = GenerateCount(*data, source, target, info);
    GameManager::AnalysisHandler().Write_ToPlayer(AnalysisHandler::AnalysisType_ToPlayer::玩家的生成物数量,
                                                  source, static_cast<float>(count));
    // A run that an event started does not raise this event again, which keeps a generating step
    // that answers it from setting itself off without end.
    if (info.m_executeType != ExecuteInfo::Info::ExecuteType::FromEvent) {
        source.m_actorHandler_event->ToExecute(
            ExecuteInfo::InvokeParams_Execute(ExecuteInfo::ExecuteEventType::生成物生成操作前, target, info));
    }
    if (count <= 0) return;

    CustomInfo custom = FiguresOf(*data, *data_generater, source, target, info);
    // Captures by reference, so each call uses the figures as they stand at that moment; set the
    // position and direction before calling it.
    const auto make = [&] { GeneraterHandler_Custom::Create(source, data_generater, custom, info); };
    // Switches on the type that came back from the transfer, which may differ from the one in the
    // step's data.
    switch (static_cast<MotionType>(custom.m_motionType)) {
        case MotionType::静止并指定位置: {
            custom.m_position = anchor;
            // All objects of this group share the anchor as position and differ only in direction.
            for (const engine::Vector2& direct : StepGeometry::StaticFan(count)) {
                custom.m_direct = direct;
                make();
            }
            break;
        }
        case MotionType::静止并随机位置: {
            const engine::Vector2 centre = source.Position();
            for (std::int32_t k = 0; k < count; ++k) {
                // The random point lies within a circle of radius 1, so a final radius of 4 places
                // objects up to 4 away from the source. The anchor plays no part here.
                custom.m_position = centre + engine::Random::insideUnitCircle() * custom.m_radius;
                make();
            }
            break;
        }
        case MotionType::直线: {
            // The fan is built around the line from the source to the anchor, and only the
            // direction is set for each object.
            const engine::Vector2 aim = StepGeometry::UnitToward(source.Position(), anchor);
            for (const engine::Vector2& direct : StepGeometry::StraightFan(aim, count)) {
                custom.m_direct = direct;
                make();
            }
            break;
        }
        case MotionType::公转:
            // Nothing is set per object here: every call passes the same figures.
            for (std::int32_t k = 0; k < count; ++k) make();
            break;
        default:
            // None, or a combination of types: no object.
            break;
    }
}

}  // namespace Quor
