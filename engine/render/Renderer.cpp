/*
 * Hands out renderer ids from one process-wide counter starting at 1, which leaves 0 free to mean
 * "no renderer".
 */
#include "engine/render/Renderer.h"

#include <atomic>

namespace engine {

namespace {
uint64_t NextRendererId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Renderer::Renderer() : instanceId_(NextRendererId()) {}

void Renderer::RenewInstanceId() {
    instanceId_ = NextRendererId();
}

}  // namespace engine
