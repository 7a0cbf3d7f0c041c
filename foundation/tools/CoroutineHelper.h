// Deferred actions: at the end of the frame, in the next frame, after scaled or unscaled seconds, cancellable
// by key, or repeated at an interval, each run by a routine on a host component.
//
// Two persistent hosts live on the object "[Coroutine Helper]", kept across scene loads: the always host,
// which nothing stops, and the normal host, whose routines end when a battle stops (StopAllCoroutines,
// which also ends every keyed wait). Other operations run on a component the caller passes (an actor, a
// page); deactivating or destroying that component's object drops its pending actions. All state is
// static and belongs to the running engine; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Quor::Tools {

class CoroutineHelper final {
  public:
    // An empty component whose only use is to host routines.
    class CoroutineHandler : public engine::Component {};

    using Action = std::function<void()>;

    CoroutineHelper() = delete;

    // Creates "[Coroutine Helper]" with the always host and the normal host (in that order) and keeps it
    // across scene loads. Does nothing while both hosts still exist; the other operations call it
    // themselves when the hosts are missing (a new engine, a test).
    static void Initial();
    static CoroutineHandler* AlwaysHandler();
    static CoroutineHandler* NormalHandler();

    // At the end of the current frame, after rendering (normal host, or `behaviour`).
    static void WaitAtEndFrame(Action action);
    static void WaitAtEndFrame(engine::Component* behaviour, Action action);
    // In the next frame's routine step (normal host, or `behaviour`).
    static void WaitAtNextFrame(Action action);
    static void WaitAtNextFrame(engine::Component* behaviour, Action action);

    // After `seconds` of scaled time, on the always host when `alwaysDo`, else the normal host. `seconds`
    // <= 0 runs the action at once, inside the call; this holds for every timed wait below.
    static void WaitTime(float seconds, Action action, bool alwaysDo = false);
    static void WaitTime(engine::Component* behaviour, float seconds, Action action);
    // After `seconds` of unscaled time (it keeps counting at time scale 0), on the always host.
    static void WaitTimeRealtime(float seconds, Action action);

    // After `seconds` of scaled time on `behaviour`, unless stopped first through the returned key. The key
    // is never 0 and never one still in use; 0 is returned only when the action ran at once.
    static std::int64_t WaitTimeWithKey(engine::Component* behaviour, float seconds, Action action);
    // `countInterval.first` runs, the first one interval after the call and one interval apart; a count of
    // 1 or less runs once, at once. An interval <= 0 runs at the end of successive frames instead, the first
    // at the end of this frame.
    static void WaitTimeMultiple(engine::Component* behaviour, std::pair<int, float> countInterval,
                                 Action action);

    // Stops one keyed wait. Key 0 logs "coroutine key is default!"; a key already run or stopped is ignored.
    static void StopKeyCoroutine(std::int64_t key);
    // Stops every routine of the normal host and every keyed wait, and empties the key table. The always
    // host and unkeyed routines on other components keep running.
    static void StopAllCoroutines();
    // Keyed waits not yet run or stopped through their key (a wait whose host was deactivated stays listed).
    static int KeyCoroutineCount();

    // At the end of this frame (normal host): rebuilds the layout of `layoutRoot`, or, with `foreachChild`,
    // of every layout group on it and below it (the root first, then depth first), at once.
    static void ForceRebuildLayoutImmediate(engine::Transform* layoutRoot, bool foreachChild);
};

}  // namespace Quor::Tools
