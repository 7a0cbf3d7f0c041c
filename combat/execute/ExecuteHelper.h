// The single entry that runs an execute list: for each step it finds the targets, applies the taunt rule,
// evaluates the step's conditions and runs the step once, or repeatedly on a timer while the source lives.
//
// Auto takes the steps of `info.m_container_execute` (a Container_Execute) in list order and dispatches each
// at once by its search type: searched (Search), passed in (Input) or passed in and filtered (CheckInput);
// another type skips the step. A step's timed repeats are routines on the source unit and do not delay the
// next step; the source's disposal ends them. Every dispatch remembers its targets in the source's event
// hub (Get_MemoryExecute) and every condition its result (ToMemoryJudge), where formulas and later
// conditions read them. The stages below are public for the step kinds' tests and callers that need one
// stage; the game goes through Auto. Errors of a step (missing payload data) are not caught: they end the
// Auto call. No state of its own; main thread only.
//
// Targets that a repeat reaches after the dispatch are held as ActorHandle and resolved at each run: a
// target whose life has ended reads as no target (null), never as the unit that reused its object. Target
// lists come from the pooled temporary lists; a dispatch allocates at most one small holder (the copy of the
// run record) and only when it schedules repeats.
#pragma once

#include <memory>
#include <vector>

#include "actor/events/ExecuteInfo.h"

namespace Quor {

class Controller_Base;
class Data_Execute_Base;

class ExecuteHelper final {
  public:
    using Step = std::shared_ptr<const Data_Execute_Base>;

    // How the taunt rule sees a step kind.
    enum class TauntKind { Other, Damage, Recover };

    ExecuteHelper() = delete;

    // Runs every step of `info.m_container_execute` for `source` with one passed-in target (may be null).
    // Nothing happens without a container.
    static void Auto(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info);
    // The same with a passed-in list of targets, which is only read: each dispatch visits its own copy, so
    // a list that the runs change (a halo's live list) is safe to pass.
    static void Auto(Controller_Base& source, const std::vector<Controller_Base*>& targets,
                     ExecuteInfo::Info& info);

    // 检索: without a search asset the step is skipped. A single-target search is asked for one unit with
    // the passed target as its context and the one-target dispatch follows, also with no result; a
    // multi-target search fills a pooled list for the list dispatch. Another search asset skips the step.
    static void Search(const Step& step, Controller_Base& source, Controller_Base* target,
                       ExecuteInfo::Info& info);
    // The list form asks a single-target search with no context.
    static void Search(const Step& step, Controller_Base& source,
                       const std::vector<Controller_Base*>& targets, ExecuteInfo::Info& info);
    // 仅传入: the one-target dispatch on the source itself when `m_inputOwner` is set, else on the target.
    static void Input(const Step& step, Controller_Base& source, Controller_Base* target,
                      ExecuteInfo::Info& info);
    // With `m_inputOwner` the one-target dispatch on the source; otherwise the list dispatch on the list.
    static void Input(const Step& step, Controller_Base& source, const std::vector<Controller_Base*>& targets,
                      ExecuteInfo::Info& info);
    // 传入且验证角色身份: the candidate (the source with `m_inputOwner`, else the target) is dispatched when
    // the step's target filter accepts it; otherwise nothing happens and the remembered result stays as it
    // was. A step without a filter throws std::invalid_argument naming it.
    static void CheckInput(const Step& step, Controller_Base& source, Controller_Base* target,
                           ExecuteInfo::Info& info);
    // With `m_inputOwner` the one-target form on the source; otherwise the accepted targets, in order, go
    // to the list dispatch, also when none is accepted (which empties the remembered targets).
    static void CheckInput(const Step& step, Controller_Base& source,
                           const std::vector<Controller_Base*>& targets, ExecuteInfo::Info& info);

    // One-target dispatch: the taunt rule, the remembered targets set to `target`, the before-dispatch
    // conditions, count and interval taken once, the record copied once, then the runs (at once for a
    // count of 1 or less, else a routine on the source).
    static void JudgeAndDo(const Step& step, Controller_Base& source, Controller_Base* target,
                           ExecuteInfo::Info& info);
    // List dispatch (no taunt rule): the remembered targets set to the list; nothing more for an empty list
    // or failing before-dispatch conditions; else the record copied once and the targets visited from the
    // last to the first, each with its own count and interval, the visit stopping once the source is dead.
    static void JudgeAndDo(const Step& step, Controller_Base& source,
                           const std::vector<Controller_Base*>& targets, ExecuteInfo::Info& info);

    // The before-dispatch conditions in order, each result remembered; false at the first false result of
    // a condition with `m_execute_onlyJudgeIsTrue` (the rest are not evaluated), else true.
    static bool Judge_ExecuteBefore(const Data_Execute_Base& step, Controller_Base& source,
                                    ExecuteInfo::Info& info);
    // The per-run conditions before the step, each result remembered. A true condition with steps in its
    // own list runs that list on the target at once, with the target's position as aim point; a false one
    // with `m_execute_onlyJudgeIsTrue` refuses the run.
    static bool Judge_TargetBefore(const Data_Execute_Base& step, Controller_Base& source,
                                   Controller_Base* target, ExecuteInfo::Info& info);
    // The per-run conditions after the step: all evaluated and remembered, their lists run as above.
    static void Judge_TargetAfter(const Data_Execute_Base& step, Controller_Base& source,
                                  Controller_Base* target, ExecuteInfo::Info& info);

    // The taunt rule: true when `target` is the unit taunting `source` in its present life, the step is
    // passed in (仅传入 or 传入且验证角色身份) without `m_inputOwner`, and it is a damage step between units
    // of the same current team or a healing step between units of different teams.
    static bool TauntSkips(const Data_Execute_Base& step, const Controller_Base& source,
                           const Controller_Base* target);
    // Damage for Data_Execute_Damage and its kinds, Recover for Data_Execute_Recover and its kinds.
    static TauntKind TauntKindOf(const Data_Execute_Base& step);
};

}  // namespace Quor
