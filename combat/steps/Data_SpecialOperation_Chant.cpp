#include "combat/steps/Data_SpecialOperation_Chant.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include "actor/unit/ActorHandle.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/skills/Data_Skill_Base.h"
#include "data/records/NotImplementedError.h"
#include "foundation/tools/CoroutineHelper.h"

namespace Quor {

void Data_SpecialOperation_Chant::Read(engine::JsonReader& r) {
    r.Field("m_operationType", m_operationType);
    r.Field("m_continueTargetType", m_continueTargetType);
    r.Field("m_data_search_target", m_data_search_target);
    r.Field("m_container_formula", m_container_formula);
    r.Field("m_skillFilter", m_skillFilter);
    r.Field("m_boolean", m_boolean);
    r.Field("m_boolean2", m_boolean2);
    r.Field("m_int", m_int);
    r.Field("m_int2", m_int2);
}

void Data_SpecialOperation_Chant::Operation(Controller_Base& source, Controller_Base* target,
                                            const Data_Execute_SpecialOperation&,
                                            ExecuteInfo::Info& info) const {
    using O = OperationType;
    switch (m_operationType) {
        case O::返还自身当前技能的冷却:
        case O::返还自身其它技能的冷却:
            if (info.m_skillHandler == nullptr)
                throw std::invalid_argument("<Operation> error,reason:Data_Skill == null," + TextForm() +
                                            ".");
            ThrowNotBuilt("SkillHandler_Base.CDTime and CDTimer");
        case O::返还自身随机一个技能的冷却:
        case O::返还自身冷却最长的技能的冷却:
            ThrowNotBuilt("SkillHandler_Base.CDTime and CDTimer");
        case O::自身随机释放一个技能:
            ThrowNotBuilt("the skill component's skill handlers");
        case O::再次释放当前技能:
            Recast(source, target, info);
            return;
    }
    ThrowTypeCannotMatch(static_cast<int>(m_operationType));
}

void Data_SpecialOperation_Chant::Recast(Controller_Base& source, Controller_Base* target,
                                         ExecuteInfo::Info& info) const {
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
    if (info.m_skillHandler == nullptr || skill == nullptr)
        throw std::invalid_argument("<Operation> error,reason:skill is null," + TextForm() + ".");
    std::shared_ptr<ExecuteInfo::ContinuedInfo> chain = info.m_continuedInfo;
    if (!chain) {
        chain = std::make_shared<ExecuteInfo::ContinuedInfo>(
            ActorHandle(target), m_boolean ? std::numeric_limits<std::int32_t>::max() : m_int);
    }
    if (chain->m_continueCount < 1) return;
    const ActorHandle sourceHandle(&source);
    const ActorHandle hitHandle(target);
    Tools::CoroutineHelper::WaitAtEndFrame(&source, [this, skill, chain, sourceHandle, hitHandle,
                                                     copy = info] {
        Controller_Base* liveSource = sourceHandle.Get();
        if (liveSource == nullptr) return;
        // Several runs of one frame may each have scheduled a recast of this chain: only as many as it
        // still allows take place.
        if (chain->m_continueCount < 1) return;
        --chain->m_continueCount;
        Controller_Base* hit = hitHandle.Get();
        ExecuteInfo::Info run(ExecuteInfo::Info::ExecuteType::FromCommonSkill, copy);
        Controller_Base* next = nullptr;
        switch (m_continueTargetType) {
            case ContinueTargetType::原目标:
                next = chain->m_originTarget.Get();
                break;
            case ContinueTargetType::原技能检索资源:
                if (const std::shared_ptr<Data_Search_Target> search = skill->m_data_search_firstTarget.Get())
                    next = search->Search(*liveSource, hit, run);
                break;
            case ContinueTargetType::指定检索资源:
                if (const std::shared_ptr<Data_Search_Target> search = m_data_search_target.Get())
                    next = search->Search(*liveSource, hit, run);
                break;
            default:
                throw Data::NotImplementedError(
                    "<Operation> error,reason:continue target type is not implemented,"
                    "the type is " +
                    std::to_string(static_cast<int>(m_continueTargetType)) + ".");
        }
        if (next == nullptr || !next->Alive()) return;
        if (!m_boolean2 && next == hit) return;
        run.m_container_execute = &skill->m_container_execute;
        run.m_continuedInfo = chain;
        run.m_lastTarget = hitHandle;
        run.m_memoryPosition = next->Position();
        ExecuteHelper::Auto(*liveSource, next, run);
    });
}

}  // namespace Quor
