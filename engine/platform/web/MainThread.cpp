#include "engine/platform/web/MainThread.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace engine {
namespace {

Routine RunLater(std::function<void()> fn, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    fn();
}

}  // namespace

void MainThread::Post(std::function<void()> fn, int frames) {
    if (!fn) return;
    Engine* engine = Engine::current();
    if (!engine) {
        fn();
        return;
    }
    engine->routines().StartTask(RunLater(std::move(fn), frames < 1 ? 1 : frames));
}

}  // namespace engine
