// Hands a completion back to the engine's main thread on a later frame.
//
// The platform layers (store, gallery, web) answer asynchronously the way a phone SDK does: never
// inside the call that asked, always on a later frame of the main thread. MainThread::Post queues the
// function as a task of the current engine; if that engine goes away first, the function is dropped
// without running. With no engine at all (tools, plain unit tests) the function runs at once.
#pragma once

#include <functional>

namespace engine {

class MainThread {
  public:
    // Runs `fn` in the routine step of the frame `frames` frames from now (at least one).
    static void Post(std::function<void()> fn, int frames = 1);
};

}  // namespace engine
