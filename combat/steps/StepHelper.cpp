#include "combat/steps/StepHelper.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "actor/unit/ActorHandle.h"
#include "actor/unit/Controller_Base.h"
#include "data/rules/MathHelper.h"
#include "foundation/tools/CoroutineHelper.h"

namespace Quor {
namespace {

std::int32_t ClampCount(double rounded) {
    if (std::isnan(rounded) || rounded < 1) return 1;
    if (rounded > StepHelper::EXECUTE_COUNT_MAX) return StepHelper::EXECUTE_COUNT_MAX;
    return static_cast<std::int32_t>(rounded);
}

float Finite(float value) {
    if (std::isnan(value)) return 0;
    constexpr float kMax = std::numeric_limits<float>::max();
    if (value > kMax) return kMax;
    if (value < -kMax) return -kMax;
    return value;
}

// What the timed parts of one split share: both units in the lives they had at the split, the one copy of
// the run record, the hit and the part.
struct SplitHold {
    ActorHandle m_source;
    ActorHandle m_target;
    ExecuteInfo::Info m_info;
    StepHelper::Hit m_hit;
    float m_part;
};

}  // namespace

std::int32_t StepHelper::CeilCount(float value) {
    return ClampCount(std::ceil(static_cast<double>(value)));
}

std::int32_t StepHelper::RoundCount(float value) {
    return ClampCount(Data::MathHelper::RoundHalfToEven(static_cast<double>(value)));
}

StepHelper::SplitValue StepHelper::Split(float value, std::int32_t executeTime) {
    const double x = Finite(value);
    const double n = executeTime > 0 ? executeTime : 0;
    const double part = std::floor(x / (n + 1));
    SplitValue split;
    if (n == 0 || !(part > 0)) {
        split.m_now = static_cast<float>(x);
        return split;
    }
    split.m_now = static_cast<float>(x - part * n);
    split.m_part = static_cast<float>(part);
    split.m_partCount = executeTime;
    return split;
}

void StepHelper::DealSplit(Controller_Base& source, Controller_Base& target, ExecuteInfo::Info& info,
                           float value, std::int32_t executeTime, Hit hit) {
    const SplitValue split = Split(value, executeTime);
    if (split.m_partCount > 0) {
        // Scheduled before the immediate part lands, so a part is timed from the split itself; the hold
        // copies the record as it stands before that hit.
        auto hold = std::make_shared<SplitHold>(
            SplitHold{ActorHandle(&source), ActorHandle(&target), info, hit, split.m_part});
        auto part = [hold] {
            Controller_Base* liveSource = hold->m_source.Get();
            Controller_Base* liveTarget = hold->m_target.Get();
            if (liveSource == nullptr || liveTarget == nullptr) return;
            hold->m_hit(*liveSource, *liveTarget, hold->m_info, hold->m_part, false);
        };
        if (split.m_partCount == 1) {
            Tools::CoroutineHelper::WaitTime(&source, SPLIT_INTERVAL, std::move(part));
        } else {
            Tools::CoroutineHelper::WaitTimeMultiple(&source, {split.m_partCount, SPLIT_INTERVAL},
                                                     std::move(part));
        }
    }
    hit(source, target, info, split.m_now, false);
}

}  // namespace Quor
