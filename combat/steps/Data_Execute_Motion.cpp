/*
 * Moves either the source (dash, teleport) or the target (pull, knock back). Do works in two
 * passes: the first switch checks whether the authored type may run at all, then the source's
 * transfer may swap dash and teleport, and the second switch performs the result. The swap stays
 * within the source's pair, so the target checks of the first pass still hold when the second
 * dereferences the target.
 */
#include "combat/steps/Data_Execute_Motion.h"

#include <stdexcept>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_Motion.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/unit/Controller_Base.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/steps/StepGeometry.h"
#include "data/items/Slot_Handler_Armor.h"
#include "ui/text/FlyHelper.h"

namespace Quor {
namespace {

using Type = Data_Motion::Type;
using DashTransfer = ActorHandler_ExecuteTransfer::DashTransfer;
using Keyword = Enum_State::KeywordType;

// Works out a length and a direction from a centre, normally the source, and gives both to the
// target's motion component.
void PullOrKnockBack(const Data_Motion& motion, Controller_Base& source, Controller_Base& target,
                     ExecuteInfo::Info& info) {
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
    const float distance = motion.m_commonValue_forcedMovement.Get_Value(skill, info.m_slot_handler_armor);
    const engine::Vector2 targetPosition = target.Position();
    engine::Vector2 centre = source.Position();
    float gap = ActorBody::GetDistance(ActorBody::DistanceType::边缘距离, source, target);
    // Centre and gap must change together: if a generated object is the centre, the gap is
    // measured from that object and no longer from the source's edge.
    if (info.m_executeType == ExecuteInfo::Info::ExecuteType::FromGenerater &&
        motion.m_forcedMovement_generaterIsCenter && info.m_generaterHandler != nullptr) {
        centre = info.m_generaterHandler->Position();
        gap = info.m_generaterHandler->Get_OuterDistance(target);
    }
    const bool pull = motion.m_type == Type::拉近;
    const float length =
        pull ? StepGeometry::PullLength(motion.m_forcedMovement_absolute,
                                        engine::Vector2::Distance(targetPosition, centre), gap, distance)
             : StepGeometry::KnockBackLength(motion.m_forcedMovement_absolute, gap, distance);
    // With no length left there is nothing to move, so the motion component is not called.
    if (length <= 0) return;
    // With the centre at (0, 0) and the target at (5, 0), a pull points to (-1, 0) and a knock
    // back to (1, 0).
    const engine::Vector2 direct = pull ? StepGeometry::UnitToward(targetPosition, centre)
                                        : StepGeometry::UnitToward(centre, targetPosition);
    target.m_actorHandler_motion->拉近击退(source, motion, info, direct, length);
}

}  // namespace

// The order decides the word when both keywords are present: 无敌 wins. An empty result means only
// that no word is shown; the caller refuses the movement either way.
std::optional<FlyHelper::TextType> Data_Execute_Motion::HookDodgeWord(const Controller_Base& target) {
    const ActorHandler_State& state = *target.m_actorHandler_state;
    if (state.HasKeyword(Keyword::无敌)) return FlyHelper::TextType::无敌;
    if (state.HasKeyword(Keyword::霸体)) return FlyHelper::TextType::霸体;
    return std::nullopt;
}

void Data_Execute_Motion::Read(engine::JsonReader& r) {
    Data_Execute_Base::Read(r);
    r.Field("m_data_motion", m_data_motion);
}

void Data_Execute_Motion::Do(Controller_Base& source, Controller_Base* target,
                             ExecuteInfo::Info& info) const {
    // Holding the shared pointer keeps the asset alive for the reference used through the rest of
    // the run.
    const std::shared_ptr<Data_Motion> held = m_data_motion.Get();
    if (held == nullptr) {
        throw std::invalid_argument("<Do> error,reason:Data_Motion == null. Data_Execute_Motion \"" +
                                    location() + "\"");
    }
    const Data_Motion& motion = *held;
    Type type = motion.m_type;
    switch (type) {
        case Type::冲刺:
        case Type::传送:
            // Checked before the swap, so the same ban stops a dash and a teleport whichever of
            // them would finally run.
            if (source.Ban_PositiveMotion()) return;
            break;
        case Type::拉近:
        case Type::击退:
            // No target, or one whose life has ended, is not moved.
            if (target == nullptr || !target->Alive()) return;
            // This one ban blocks knock backs as well as pulls.
            if (target->Has_ForceBan(Controller_Base::ForceBanType::抓钩)) {
                if (const std::optional<FlyHelper::TextType> word = HookDodgeWord(*target)) {
                    FlyHelper::Create(FlyHelper::FlyType::躲避效果, *target, *word);
                }
                return;
            }
            break;
        default:
            return;
    }
    const DashTransfer transfer = source.m_actorHandler_executeTransfer->DashTransfer_Current;
    // The else matters: with two separate tests on a changing type, the branches could come to
    // undo each other. A dash under ToTeleport leaves here as a teleport, and a pull is untouched.
    if (type == Type::冲刺 && transfer == DashTransfer::ToTeleport) {
        type = Type::传送;
    } else if (type == Type::传送 && transfer == DashTransfer::ToDash) {
        type = Type::冲刺;
    }
    switch (type) {
        case Type::传送:
            // Goes to the remembered aim point even if there is a target, whereas a dash prefers
            // the target's position.
            source.m_actorHandler_motion->传送(info.m_memoryPosition);
            break;
        case Type::冲刺: {
            const engine::Vector2 aim = target != nullptr ? target->Position() : info.m_memoryPosition;
            // Passes an offset from the source, not a destination: from (1, 0) to an aim at (4, 0)
            // it is (3, 0) times the scale.
            source.m_actorHandler_motion->冲刺(info.m_data_skill, motion,
                                               (aim - source.Position()) * DASH_OFFSET_SCALE);
            break;
        }
        case Type::拉近:
        case Type::击退:
            PullOrKnockBack(motion, source, *target, info);
            break;
    }
}

}  // namespace Quor
