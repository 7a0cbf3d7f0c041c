/*
 * Draws into a block of memory: an SDL software renderer sits on an offscreen surface, with a
 * letterbox on top when the screen's shape is limited. The constructor builds these from the
 * surface up and the destructor takes them down in reverse. renderer() and ScreenSize() both
 * prefer the letterbox, so what is drawn and what layout measures agree on one screen. Time is
 * counted from construction.
 */
#include "engine/platform/headless/HeadlessBackend.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/platform/Letterbox.h"
#include "engine/platform/sdl/SdlInit.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace engine {

HeadlessBackend::HeadlessBackend(const BackendOptions& options)
    : size_{options.width, options.height}, start_(std::chrono::steady_clock::now()) {
    if (options.width <= 0 || options.height <= 0)
        throw std::invalid_argument("offscreen size " + std::to_string(options.width) + "x" +
                                    std::to_string(options.height) + " has no area");
    // The software renderer works on plain memory and needs no SDL subsystem: no video driver is asked for.
    init_ = std::make_unique<SdlInit>(0);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make the offscreen surface: ") + SDL_GetError());
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
    if (!r) {
        // The reason is copied before the surface is freed, as later SDL calls may replace it. A
        // constructor that throws gets no destructor call, so the surface has to be freed here.
        std::string why = SDL_GetError();
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        throw std::runtime_error("cannot make the software renderer: " + why);
    }
    renderer_ = std::make_unique<SdlRenderer>(r, SdlRenderer::Output::Direct);
    if (options.screenShape.limited()) {
        letterbox_ = std::make_unique<LetterboxRenderer>(*renderer_, options.screenShape);
        // size_ does not change after construction, so fitting the screen once is enough.
        letterbox_->SetOutputSize(size_);
    }
}

HeadlessBackend::~HeadlessBackend() {
    letterbox_.reset();
    renderer_.reset();  // the renderer draws into the surface, so it goes first
    if (surface_) SDL_FreeSurface(surface_);
}

Renderer& HeadlessBackend::renderer() {
    if (letterbox_) return *letterbox_;
    return *renderer_;
}

Vector2Int HeadlessBackend::ScreenSize() const {
    if (letterbox_) return {letterbox_->area().w, letterbox_->area().h};
    return size_;
}

double HeadlessBackend::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Zero and negative times return at once.
void HeadlessBackend::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::unique_ptr<Backend> CreateHeadlessBackend(const BackendOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

}  // namespace engine
