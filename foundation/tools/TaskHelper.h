// An awaitable delay for asynchronous steps (login, loading), in whole milliseconds of real time.
//
// Steps written as engine routines or tasks `co_await TaskHelper::Delay(seconds)`; the step continues on
// the main thread in the first frame after the delay has passed. Static, no state.
#pragma once

#include "engine/core/Routine.h"

namespace Quor::Tools {

class TaskHelper final {
  public:
    TaskHelper() = delete;

    // Waits seconds x 1000 milliseconds, truncated toward zero, of unscaled time (a negative product
    // waits nothing, i.e. until the next frame).
    static engine::Delay Delay(float seconds) {
        const int milliseconds = static_cast<int>(seconds * 1000);
        return engine::Delay{milliseconds < 0 ? 0 : milliseconds, true};
    }
};

}  // namespace Quor::Tools
