/*
 * Gives back cooldown on the source's own skills, casts some of them at random, or casts the
 * running skill again. Refunds and random casts share Gather, which picks candidate skills into a
 * pooled list that the caller must hand back. Casts run a skill's execute list through
 * ExecuteHelper::Auto with a run record derived from the current one. A recast is put off to the
 * end of the frame, and its remaining count lives in a ContinuedInfo that is shared by the whole
 * chain of recasts.
 */
#include "combat/steps/Data_SpecialOperation_Chant.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ArmorTimer.h"
#include "actor/unit/ActorHandle.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillHandler_Common.h"
#include "combat/skills/SkillHelper.h"
#include "data/formulas/FormulaHelper.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Random.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/TempList.h"

namespace Quor {
namespace {

using Candidates = Tools::TempList<SkillHandler_Common*>;

// The source's skills the cooldown operations choose from, in table order: its active skills (normal attacks
// and halos never count) that pass the filter.
Candidates::Handle Gather(const Controller_Base& source, const SkillFilter& filter) {
    // The list is borrowed from a pool and passes to the caller, who returns it with
    // Candidates::Recycle.
    Candidates::Handle list = Candidates::Get();
    for (const std::unique_ptr<ActorHandler_Skill::Handler>& handler :
         source.m_actorHandler_skill->SkillHandlers()) {
        // The cast gives null for handlers of another kind, which drops them before the filter is
        // asked.
        auto* common = dynamic_cast<SkillHandler_Common*>(handler->AsSkillHandler());
        if (common != nullptr && SkillHelper::CheckFilter(common->Data_Skill().get(), filter))
            list->push_back(common);
    }
    return list;
}

// Whether the source still holds the handler: a cast may dispose of the source, which empties its table.
bool Holds(const Controller_Base& source, const SkillHandler_Base* handler) {
    // Only addresses are compared and the argument is never dereferenced, so a pointer to a
    // handler that is already gone may be passed.
    for (const std::unique_ptr<ActorHandler_Skill::Handler>& held :
         source.m_actorHandler_skill->SkillHandlers())
        if (held->AsSkillHandler() == handler) return true;
    return false;
}

}  // namespace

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
        case O::返还自身随机一个技能的冷却:
        case O::返还自身冷却最长的技能的冷却:
            Refund(source, target, info);
            return;
        case O::自身随机释放一个技能:
            CastRandom(source, info);
            return;
        case O::再次释放当前技能:
            Recast(source, target, info);
            return;
    }
    ThrowTypeCannotMatch(static_cast<int>(m_operationType));
}

void Data_SpecialOperation_Chant::Refund(Controller_Base& source, Controller_Base* target,
                                         ExecuteInfo::Info& info) const {
    using O = OperationType;
    auto amount = [&] {
        float value = 0;
        Data::FormulaHelper::GetContainerResult(m_container_formula, &source, info, value);
        return value;
    };
    // Only these two kinds depend on the running skill: one refunds it, the other leaves it out.
    // The remaining kinds also work in a run that no skill started.
    if (m_operationType == O::返还自身当前技能的冷却 || m_operationType == O::返还自身其它技能的冷却) {
        if (info.m_skillHandler == nullptr)
            throw std::invalid_argument("<Operation> error,reason:Data_Skill == null," + TextForm() + ".");
    }
    if (m_operationType == O::返还自身当前技能的冷却) {
        // A skill that is ready is skipped, and the formula is then not evaluated.
        if (info.m_skillHandler->CDTimer() > 0) RefundBy(*info.m_skillHandler, amount());
        return;
    }
    Candidates::Handle candidates = Gather(source, m_skillFilter);
    switch (m_operationType) {
        case O::返还自身其它技能的冷却:
            // The formula is evaluated anew for each skill refunded.
            for (SkillHandler_Common* skill : *candidates)
                if (skill != info.m_skillHandler && skill->CDTimer() > 0) RefundBy(*skill, amount());
            break;
        case O::返还自身随机一个技能的冷却: {
            // Ready skills are removed before the draw, so the pick cannot be wasted on a skill
            // with nothing to refund. The empty test must follow this removal, because the index
            // draw needs at least one entry.
            std::erase_if(*candidates,
                          [](const SkillHandler_Common* skill) { return skill->CDTimer() <= 0; });
            if (candidates->empty()) break;
            const int pick = engine::Random::Range(0, static_cast<int>(candidates->size()));
            RefundBy(*(*candidates)[static_cast<std::size_t>(pick)], amount());
            break;
        }
        case O::返还自身冷却最长的技能的冷却: {
            SkillHandler_Common* longest = nullptr;
            // The strict comparison keeps the first skill in table order when two have the same
            // time left.
            for (SkillHandler_Common* skill : *candidates)
                if (skill->CDTimer() > 0 && (longest == nullptr || skill->CDTimer() > longest->CDTimer()))
                    longest = skill;
            if (longest == nullptr) break;
            // This case evaluates the formula with the run's target, which the lambda above does
            // not pass.
            float value = 0;
            Data::FormulaHelper::GetContainerResult(m_container_formula, &source, target, info, value);
            RefundBy(*longest, value);
            break;
        }
        default:
            break;
    }
    // The cases leave by break, not return, so that the borrowed list is handed back here.
    Candidates::Recycle(std::move(candidates));
}

void Data_SpecialOperation_Chant::RefundBy(SkillHandler_Base& skill, float amount) const {
    // Seconds (at least 0.1), or a fraction of the full cooldown; the timer itself stops at 0.
    if (m_boolean) {
        // With 5 seconds left, an amount of 2 leaves 3, and an amount of 0 still takes 0.1.
        skill.set_CDTimer(skill.CDTimer() - std::max(amount, 0.1f));
    } else {
        // The fraction is of the full cooldown, not of the time left. With a full cooldown of 10
        // and 4 seconds left, 0.25 takes 2.5 and leaves 1.5, while 0.5 would take 5 and ends at 0.
        skill.set_CDTimer(skill.CDTimer() - skill.CDTime() * std::clamp(amount, 0.0f, 1.0f));
    }
}

void Data_SpecialOperation_Chant::CastRandom(Controller_Base& source, ExecuteInfo::Info& info) const {
    Candidates::Handle candidates = Gather(source, m_skillFilter);
    bool cast = false;
    if (!candidates->empty()) {
        // Each round draws from the whole list again, so a skill can be picked more than once.
        // With m_int 2 and m_int2 3 there are at most 6 casts.
        for (std::int32_t i = 0; i < m_int; ++i) {
            const int pick = engine::Random::Range(0, static_cast<int>(candidates->size()));
            SkillHandler_Common* skill = (*candidates)[static_cast<std::size_t>(pick)];
            for (std::int32_t j = 0; j < m_int2; ++j) {
                // Asked before every cast, because the list holds plain pointers and the previous
                // cast may have removed the handler. The break ends this pick only; later picks go
                // through the same test.
                if (!Holds(source, skill)) break;
                // The shared pointer keeps the skill data alive through the cast, since the run
                // record below points into it.
                const std::shared_ptr<Data_Skill_Base> data_skill = skill->Data_Skill();
                // Searched anew for each cast, because the one before may have killed or moved the
                // earlier target.
                Controller_Base* found = source.m_actorHandler_skill->Search_FirstTarget(*data_skill);
                if (found == nullptr) break;
                // The skill's list runs as a cast of it; its cooldown, costs and uses are left alone.
                ExecuteInfo::Info run(ExecuteInfo::Info::ExecuteType::FromCommonSkill, info);
                // The record starts from the outer run, so its skill, execute list and position
                // are replaced with those of the picked skill.
                run.m_skillHandler = skill;
                run.m_data_skill = data_skill.get();
                run.m_container_execute = &data_skill->m_container_execute;
                run.m_memoryPosition = found->Position();
                ExecuteHelper::Auto(source, found, run);
                cast = true;
            }
        }
    }
    Candidates::Recycle(std::move(candidates));
    // An armour effect that started this run and cast nothing may act again at once.
    if (!cast && info.m_armorTimer_event_execute != nullptr) info.m_armorTimer_event_execute->m_cdTimer = 0;
}

// Schedules at most one recast per call. The recast runs the skill's list, which can reach this
// operation again with the same chain, and so the repetition goes on until the shared count is
// used up or no fitting target is found.
void Data_SpecialOperation_Chant::Recast(Controller_Base& source, Controller_Base* target,
                                         ExecuteInfo::Info& info) const {
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(info.m_data_skill);
    if (info.m_skillHandler == nullptr || skill == nullptr)
        throw std::invalid_argument("<Operation> error,reason:skill is null," + TextForm() + ".");
    // A run that is already a recast brings its chain along; the first run makes one and fixes its
    // target as the original. With m_int 2 the first recast leaves 1, the second leaves 0, and the
    // run after that stops at the test below. With m_boolean the count starts at the largest
    // 32-bit value, which is endless in practice.
    std::shared_ptr<ExecuteInfo::ContinuedInfo> chain = info.m_continuedInfo;
    if (!chain) {
        chain = std::make_shared<ExecuteInfo::ContinuedInfo>(
            ActorHandle(target), m_boolean ? std::numeric_limits<std::int32_t>::max() : m_int);
    }
    if (chain->m_continueCount < 1) return;
    // Units can disappear before the end of the frame, so handles are kept in place of pointers
    // and resolved again when the callback runs.
    const ActorHandle sourceHandle(&source);
    const ActorHandle hitHandle(target);
    // The run record is copied because the reference is only good during this call, while the
    // chain is shared so that all recasts lower one count. The step data and the skill are held by
    // plain pointer and must still exist at the end of the frame.
    Tools::CoroutineHelper::WaitAtEndFrame(&source, [this, skill, chain, sourceHandle, hitHandle,
                                                     copy = info] {
        Controller_Base* liveSource = sourceHandle.Get();
        if (liveSource == nullptr) return;
        // Several runs of one frame may each have scheduled a recast of this chain: only as many as it
        // still allows take place.
        if (chain->m_continueCount < 1) return;
        // Spent before a target is looked for, so a recast that finds nobody still uses up one of
        // the chain.
        --chain->m_continueCount;
        Controller_Base* hit = hitHandle.Get();
        ExecuteInfo::Info run(ExecuteInfo::Info::ExecuteType::FromCommonSkill, copy);
        Controller_Base* next = nullptr;
        switch (m_continueTargetType) {
            case ContinueTargetType::原目标:
                // This is the target of the run that began the chain, which can differ from the
                // unit hit last.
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
        // An original target may have died since the chain began, and a search may find nobody;
        // either way the chain ends here.
        if (next == nullptr || !next->Alive()) return;
        // Without m_boolean2 the unit just hit may not be hit again in a row, and choosing it ends
        // the chain.
        if (!m_boolean2 && next == hit) return;
        run.m_container_execute = &skill->m_container_execute;
        // Handing the chain on is what links the next run to this count; without it that run would
        // begin a new chain with a full count.
        run.m_continuedInfo = chain;
        run.m_lastTarget = hitHandle;
        run.m_memoryPosition = next->Position();
        ExecuteHelper::Auto(*liveSource, next, run);
    });
}

}  // namespace Quor
