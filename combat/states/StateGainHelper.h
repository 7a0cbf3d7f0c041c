// The events of a gain that the stack and timed states raise alike, with the amount (stacks or seconds) the
// gain carries.
//
// Both families take their codes from a row of four: the owner's general and kind events (target = the
// source), then the source's general and kind events (target = the owner), the source's two only when there
// is one. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "actor/events/ExecuteInfo.h"

namespace Quor {

class Controller_Base;

class StateGainHelper final {
  public:
    StateGainHelper() = delete;

    // The four value-change events in row order, each unrounded, at least `minimum`, without memory and
    // seeing the amount the one before left; then the four memory values and the two statistics
    // (`toPlayer`: AnalysisHandler::AnalysisType_ToPlayer on the owner, `fromPlayer`:
    // AnalysisType_FromPlayer from the source) of the final amount.
    static void ChangeValue(Controller_Base& owner, Controller_Base* source,
                            const ExecuteInfo::Info& stateInfo,
                            const std::array<std::uint16_t, 4>& valueChange, std::uint8_t toPlayer,
                            std::uint8_t fromPlayer, float minimum, float& amount);
    // The four execute events in row order with `amount` as the run's float, none when `stateInfo` is the
    // run of an event-triggered state.
    static void RaiseExecutes(Controller_Base& owner, Controller_Base* source, ExecuteInfo::Info& stateInfo,
                              const std::array<std::uint16_t, 4>& execute, float amount);
};

}  // namespace Quor
