/*
 * Supplies a screen size, a renderer that draws nothing and a running clock. The size is checked
 * and fitted once, during construction, and both ScreenSize() and the renderer use that result.
 */
#include "engine/platform/null/NullBackend.h"

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/platform/Letterbox.h"

namespace engine {

namespace {
Vector2Int CheckedSize(const BackendOptions& o) {
    if (o.width <= 0 || o.height <= 0)
        throw std::invalid_argument("screen size " + std::to_string(o.width) + "x" +
                                    std::to_string(o.height) + " has no area");
    if (!o.screenShape.limited()) return {o.width, o.height};
    // Nothing is shown, so there are no bars: the screen is what the window's screen would be.
    RectInt screen = FitScreen({o.width, o.height}, o.screenShape);
    // The fitted rectangle's position is dropped, so the screen starts at 0, 0.
    return {screen.w, screen.h};
}
}  // namespace

// renderer_ is built from size_, which works because the header declares size_ first; keep that
// order.
NullBackend::NullBackend(const BackendOptions& options)
    : size_(CheckedSize(options)), renderer_(size_), start_(std::chrono::steady_clock::now()) {}

double NullBackend::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void NullBackend::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::unique_ptr<Backend> CreateNullBackend(const BackendOptions& options) {
    return std::make_unique<NullBackend>(options);
}

}  // namespace engine
