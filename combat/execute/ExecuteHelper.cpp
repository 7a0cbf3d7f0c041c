#include "combat/execute/ExecuteHelper.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "actor/components/ActorHandler_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/records/Data_Check_Target.h"
#include "actor/unit/ActorHandle.h"
#include "actor/unit/Controller_Base.h"
#include "combat/execute/Container_Execute.h"
#include "combat/execute/Data_Execute_Base.h"
#include "combat/judges/Data_Judge_Execute_List.h"
#include "combat/judges/Data_Judge_Execute_Target.h"
#include "combat/search/Data_Search_Target.h"
#include "combat/search/Data_Search_Targets.h"
#include "combat/steps/Data_Execute_Damage.h"
#include "combat/steps/Data_Execute_Recover.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/TempList.h"

namespace Quor {
namespace {

using Step = ExecuteHelper::Step;
using TargetList = Tools::TempList<Controller_Base*>;
using SearchType = Data_Execute_Base::SearchType;

// What the scheduled runs of one dispatch share: the step, the source in the life it had at the dispatch,
// and the dispatch's copy of the run record.
struct DispatchHold {
    DispatchHold(Step step, Controller_Base& source, const ExecuteInfo::Info& info)
        : m_step(std::move(step)), m_source(&source), m_info(info) {}

    Step m_step;
    ActorHandle m_source;
    ExecuteInfo::Info m_info;
};

// The one copy of the run record that every run of a dispatch uses. It stays on the stack while all runs
// happen at once, and moves into a shared holder the first time a run is scheduled, so a dispatch whose
// runs are all immediate allocates nothing, and later targets of a list still see the same copy.
class DispatchCopy {
  public:
    DispatchCopy(const Step& step, Controller_Base& source, const ExecuteInfo::Info& info)
        : m_step(step), m_source(source), m_local(info) {}

    const Step& StepOf() const { return m_step; }
    ExecuteInfo::Info& Info() { return m_shared ? m_shared->m_info : m_local; }

    const std::shared_ptr<DispatchHold>& Share() {
        if (!m_shared) m_shared = std::make_shared<DispatchHold>(m_step, m_source, m_local);
        return m_shared;
    }

  private:
    const Step& m_step;
    Controller_Base& m_source;
    ExecuteInfo::Info m_local;
    std::shared_ptr<DispatchHold> m_shared;
};

ExecuteInfo::ExecuteResult& Memory(Controller_Base& source, const Data_Execute_Base& step) {
    return source.m_actorHandler_event->Get_MemoryExecute(&step);
}

// One run: nothing once the source has left its life; else the per-run conditions, the step, and the
// after-conditions. The target's own life is the step kind's concern.
void RunOnce(const Data_Execute_Base& step, Controller_Base& source, Controller_Base* target,
             ExecuteInfo::Info& info) {
    if (!source.Alive()) return;
    if (!ExecuteHelper::Judge_TargetBefore(step, source, target, info)) return;
    step.Do(source, target, info);
    ExecuteHelper::Judge_TargetAfter(step, source, target, info);
}

// The `count` runs of one target: at once for a count of 1 or less, else a routine on the source that waits
// `interval` before each run. A scheduled run resolves the source and the target in the lives they had at
// the dispatch (a target whose life ended is no target).
void Runs(DispatchCopy& copy, Controller_Base& source, Controller_Base* target, std::int32_t count,
          float interval) {
    if (count <= 1) {
        RunOnce(*copy.StepOf(), source, target, copy.Info());
        return;
    }
    std::shared_ptr<DispatchHold> hold = copy.Share();
    Tools::CoroutineHelper::WaitTimeMultiple(
        &source, {count, interval}, [hold = std::move(hold), targetHandle = ActorHandle(target)] {
            Controller_Base* liveSource = hold->m_source.Get();
            if (liveSource == nullptr) return;
            RunOnce(*hold->m_step, *liveSource, targetHandle.Get(), hold->m_info);
        });
}

// The list dispatch on a list that nothing else changes while it runs.
void DispatchList(const Step& step, Controller_Base& source, const std::vector<Controller_Base*>& targets,
                  ExecuteInfo::Info& info) {
    Memory(source, *step).Set_Targets(targets);
    if (targets.empty()) return;
    if (!ExecuteHelper::Judge_ExecuteBefore(*step, source, info)) return;
    DispatchCopy copy(step, source, info);
    for (std::size_t i = targets.size(); i-- > 0;) {
        if (!source.Alive()) return;
        Controller_Base* target = targets[i];
        const std::int32_t count = step->Get_ExecuteCount(source, target, copy.Info());
        const float interval = step->Get_ExecuteInterval();
        Runs(copy, source, target, count, interval);
    }
}

// A true condition with steps of its own runs them on the target at once, aimed at the target's position.
void RunConditionList(const Data_Judge_Execute_Target& judge, Controller_Base& source,
                      Controller_Base* target, const ExecuteInfo::Info& info) {
    const auto* container = judge.m_container_execute.As<Container_Execute>();
    if (container == nullptr || container->m_list_execute.empty()) return;
    ExecuteInfo::Info conditionInfo(info);
    conditionInfo.m_container_execute = container;
    // Without a target there is no position to aim at; the run's own aim point stays.
    if (target != nullptr) conditionInfo.m_memoryPosition = target->Position();
    ExecuteHelper::Auto(source, target, conditionInfo);
}

// Each step of the run's container in order, its targets found the step's way: `targets` is the one target
// or the list passed in.
template <class Targets>
void RunContainer(Controller_Base& source, const Targets& targets, ExecuteInfo::Info& info) {
    const auto* container = dynamic_cast<const Container_Execute*>(info.m_container_execute);
    if (container == nullptr) return;
    for (const engine::AssetRef<Data_Execute_Base>& entry : container->m_list_execute) {
        const Step step = entry.Get();
        if (step == nullptr) continue;
        switch (step->m_searchType) {
            case SearchType::检索:
                ExecuteHelper::Search(step, source, targets, info);
                break;
            case SearchType::仅传入:
                ExecuteHelper::Input(step, source, targets, info);
                break;
            case SearchType::传入且验证角色身份:
                ExecuteHelper::CheckInput(step, source, targets, info);
                break;
            default:
                break;
        }
    }
}

// The per-target conditions in order, each remembered in the source's hub; a true one runs its own steps
// first. With `mayRefuse`, a false condition that allows the step only when true refuses it (false).
bool JudgeTargets(const std::vector<engine::AssetRef<Data_Judge_Execute_Target>>& judges, bool mayRefuse,
                  Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) {
    for (const engine::AssetRef<Data_Judge_Execute_Target>& entry : judges) {
        const std::shared_ptr<Data_Judge_Execute_Target> judge = entry.Get();
        if (judge == nullptr) continue;
        const bool result = judge->GetResult(source, target, info);
        source.m_actorHandler_event->ToMemoryJudge(judge.get(), result);
        if (result) {
            RunConditionList(*judge, source, target, info);
        } else if (mayRefuse && judge->m_execute_onlyJudgeIsTrue) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ExecuteHelper::Auto(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) {
    RunContainer(source, target, info);
}

void ExecuteHelper::Auto(Controller_Base& source, const std::vector<Controller_Base*>& targets,
                         ExecuteInfo::Info& info) {
    RunContainer(source, targets, info);
}

void ExecuteHelper::Search(const Step& step, Controller_Base& source, Controller_Base* target,
                           ExecuteInfo::Info& info) {
    if (step->m_data_search.empty()) return;
    const std::shared_ptr<Data::SoDataBase> search = step->m_data_search.Get();
    if (const auto* single = dynamic_cast<const Data_Search_Target*>(search.get())) {
        JudgeAndDo(step, source, single->Search(source, target, info), info);
        return;
    }
    if (const auto* multi = dynamic_cast<const Data_Search_Targets*>(search.get())) {
        TargetList::Handle found = TargetList::Get();
        multi->Search(source, info, found);
        DispatchList(step, source, *found, info);
        TargetList::Recycle(std::move(found));
    }
}

void ExecuteHelper::Search(const Step& step, Controller_Base& source, const std::vector<Controller_Base*>&,
                           ExecuteInfo::Info& info) {
    Search(step, source, static_cast<Controller_Base*>(nullptr), info);
}

void ExecuteHelper::Input(const Step& step, Controller_Base& source, Controller_Base* target,
                          ExecuteInfo::Info& info) {
    JudgeAndDo(step, source, step->m_inputOwner ? &source : target, info);
}

void ExecuteHelper::Input(const Step& step, Controller_Base& source,
                          const std::vector<Controller_Base*>& targets, ExecuteInfo::Info& info) {
    if (step->m_inputOwner) {
        JudgeAndDo(step, source, &source, info);
        return;
    }
    JudgeAndDo(step, source, targets, info);
}

namespace {

const Data_Check_Target& FilterOf(const Data_Execute_Base& step, std::shared_ptr<Data_Check_Target>& held) {
    held = step.m_data_check_target.Get();
    if (held == nullptr) {
        throw std::invalid_argument(
            "The execute step checks its targets but has no target filter,the step is " + step.location() +
            ".");
    }
    return *held;
}

}  // namespace

void ExecuteHelper::CheckInput(const Step& step, Controller_Base& source, Controller_Base* target,
                               ExecuteInfo::Info& info) {
    std::shared_ptr<Data_Check_Target> held;
    const Data_Check_Target& filter = FilterOf(*step, held);
    Controller_Base* candidate = step->m_inputOwner ? &source : target;
    if (!filter.Check(source, candidate, info)) return;
    JudgeAndDo(step, source, candidate, info);
}

void ExecuteHelper::CheckInput(const Step& step, Controller_Base& source,
                               const std::vector<Controller_Base*>& targets, ExecuteInfo::Info& info) {
    if (step->m_inputOwner) {
        CheckInput(step, source, &source, info);
        return;
    }
    std::shared_ptr<Data_Check_Target> held;
    const Data_Check_Target& filter = FilterOf(*step, held);
    TargetList::Handle accepted = TargetList::Get(static_cast<int>(targets.size()));
    for (Controller_Base* target : targets) {
        if (filter.Check(source, target, info)) accepted->push_back(target);
    }
    DispatchList(step, source, *accepted, info);
    TargetList::Recycle(std::move(accepted));
}

void ExecuteHelper::JudgeAndDo(const Step& step, Controller_Base& source, Controller_Base* target,
                               ExecuteInfo::Info& info) {
    if (TauntSkips(*step, source, target)) return;
    Memory(source, *step).Set_Target(target);
    if (!Judge_ExecuteBefore(*step, source, info)) return;
    const std::int32_t count = step->Get_ExecuteCount(source, target, info);
    const float interval = step->Get_ExecuteInterval();
    DispatchCopy copy(step, source, info);
    Runs(copy, source, target, count, interval);
}

void ExecuteHelper::JudgeAndDo(const Step& step, Controller_Base& source,
                               const std::vector<Controller_Base*>& targets, ExecuteInfo::Info& info) {
    // The runs may change the caller's list (a kill that leaves a halo's live list): visit a copy.
    TargetList::Handle snapshot = TargetList::Get(static_cast<int>(targets.size()));
    snapshot->assign(targets.begin(), targets.end());
    DispatchList(step, source, *snapshot, info);
    TargetList::Recycle(std::move(snapshot));
}

bool ExecuteHelper::Judge_ExecuteBefore(const Data_Execute_Base& step, Controller_Base& source,
                                        ExecuteInfo::Info& info) {
    for (const engine::AssetRef<Data_Judge_Execute_List>& entry : step.m_list_judge_execute_list_before) {
        const std::shared_ptr<Data_Judge_Execute_List> judge = entry.Get();
        if (judge == nullptr) continue;
        const bool result = judge->GetResult(source, info);
        source.m_actorHandler_event->ToMemoryJudge(judge.get(), result);
        if (!result && judge->m_execute_onlyJudgeIsTrue) return false;
    }
    return true;
}

bool ExecuteHelper::Judge_TargetBefore(const Data_Execute_Base& step, Controller_Base& source,
                                       Controller_Base* target, ExecuteInfo::Info& info) {
    return JudgeTargets(step.m_list_judge_execute_target_before, true, source, target, info);
}

void ExecuteHelper::Judge_TargetAfter(const Data_Execute_Base& step, Controller_Base& source,
                                      Controller_Base* target, ExecuteInfo::Info& info) {
    JudgeTargets(step.m_list_judge_execute_target_after, false, source, target, info);
}

bool ExecuteHelper::TauntSkips(const Data_Execute_Base& step, const Controller_Base& source,
                               const Controller_Base* target) {
    if (target == nullptr || step.m_inputOwner) return false;
    if (step.m_searchType != SearchType::仅传入 && step.m_searchType != SearchType::传入且验证角色身份)
        return false;
    if (source.m_actorHandler_state == nullptr || source.m_actorHandler_state->m_tauntSource.Get() != target)
        return false;
    switch (TauntKindOf(step)) {
        case TauntKind::Damage:
            return source.CurrentTeam() == target->CurrentTeam();
        case TauntKind::Recover:
            return source.CurrentTeam() != target->CurrentTeam();
        case TauntKind::Other:
            break;
    }
    return false;
}

ExecuteHelper::TauntKind ExecuteHelper::TauntKindOf(const Data_Execute_Base& step) {
    if (dynamic_cast<const Data_Execute_Damage*>(&step) != nullptr) return TauntKind::Damage;
    if (dynamic_cast<const Data_Execute_Recover*>(&step) != nullptr) return TauntKind::Recover;
    return TauntKind::Other;
}

}  // namespace Quor
