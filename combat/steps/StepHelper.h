// What the damage, healing and summon steps share: turning a formula result into a run count, and dealing
// a value at once or split into timed parts.
//
// Counts are whole numbers of at least 1 and at most EXECUTE_COUNT_MAX for any formula result (a negative
// one, not-a-number, or one too large for an integer). A split value of x in n timed parts deals
// x − floor(x / (n + 1)) × n at once and then n parts of floor(x / (n + 1)), 1, 2, …, n seconds later, so the
// whole of x is dealt and nothing more. The timed parts are routines on the source unit (its disposal ends
// them) and hold both units as ActorHandle: a part does nothing once either unit's life has ended, so a
// dead target is not killed twice and a recycled and reused one is never hit. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "actor/events/ExecuteInfo.h"

namespace Quor {

class Controller_Base;

class StepHelper final {
  public:
    StepHelper() = delete;

    // The most runs or summons one step makes from one formula result.
    static constexpr std::int32_t EXECUTE_COUNT_MAX = 10000;
    // Seconds between the timed parts of a split value.
    static constexpr float SPLIT_INTERVAL = 1;

    // Rounded up, within [1, EXECUTE_COUNT_MAX]; not-a-number gives 1.
    static std::int32_t CeilCount(float value);
    // Rounded to the nearest whole number, halves to the even one, within [1, EXECUTE_COUNT_MAX];
    // not-a-number gives 1.
    static std::int32_t RoundCount(float value);

    // A value split into an immediate part and `m_partCount` timed parts of `m_part` each.
    struct SplitValue {
        float m_now = 0;
        float m_part = 0;
        std::int32_t m_partCount = 0;
    };
    // The split of `value` into `executeTime` timed parts (a negative count is taken as 0, which leaves
    // the whole value for now). Parts of 0 or less are not kept: with fewer whole units than parts, or a
    // value of 0 or less, everything is dealt at once. Not-a-number counts as 0 and infinities as the largest
    // float.
    static SplitValue Split(float value, std::int32_t executeTime);

    // Deals `value` to the target once: the run record, the value to deal (the amount applied on return),
    // and whether it is the whole value of a run rather than a part of a split one.
    using Hit = std::function<void(Controller_Base& source, Controller_Base& target, ExecuteInfo::Info& info,
                                   float value, bool whole)>;
    // `value` split into `executeTime` parts: the immediate part through `hit` at once with `info`, then the
    // timed parts on one copy of `info`, each only while source and target are both in the lives they have
    // now.
    static void DealSplit(Controller_Base& source, Controller_Base& target, ExecuteInfo::Info& info,
                          float value, std::int32_t executeTime, Hit hit);
};

}  // namespace Quor
