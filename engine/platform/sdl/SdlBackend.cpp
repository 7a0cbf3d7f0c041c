#include "engine/platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlInit.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace engine {

namespace {

// Tries the best renderer first and settles for less: accelerated with vsync, accelerated, software.
// Render-target support is asked for, since the frame is drawn into a texture.
SDL_Renderer* MakeRenderer(SDL_Window* window, const char** name) {
    const Uint32 attempts[] = {
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE,
        SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE,
        SDL_RENDERER_SOFTWARE,
    };
    for (Uint32 flags : attempts) {
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(r, &info);
            *name = info.name ? info.name : "";
            return r;
        }
    }
    return nullptr;
}

}  // namespace

SdlBackend::SdlBackend(const BackendOptions& options) : start_(std::chrono::steady_clock::now()) {
    if (options.width <= 0 || options.height <= 0)
        throw std::invalid_argument("window size " + std::to_string(options.width) + "x" +
                                    std::to_string(options.height) + " has no area");
    // Hints that shape event delivery must be in place before the video subsystem starts.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");           // the mouse does not fake fingers
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");     // back arrives as a key
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");    // long Chinese compositions arrive whole
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");

    init_ = std::make_unique<SdlInit>(SDL_INIT_VIDEO);
    if (!init_->ok()) throw std::runtime_error("cannot open a display: " + init_->error());

    int w = options.width, h = options.height;
    SDL_Rect usable{};
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (w > usable.w || h > usable.h)) {
        double scale = std::min(static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h);
        w = std::max(1, static_cast<int>(std::floor(w * scale)));
        h = std::max(1, static_cast<int>(std::floor(h * scale)));
        Log::Info("window shrunk to " + std::to_string(w) + "x" + std::to_string(h) + " to fit the display");
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

    SDL_Renderer* sdlRenderer = MakeRenderer(window_, &rendererName_);
    if (!sdlRenderer) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        throw std::runtime_error("cannot draw into the window: " + why);
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer, SdlRenderer::Output::Buffered);
    Log::Info(std::string("SDL renderer: ") + rendererName_);

    // SDL starts desktop text input by default; it should only run while a field is being edited.
    SDL_StopTextInput();
    UpdateSizes();
}

SdlBackend::~SdlBackend() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

Renderer& SdlBackend::renderer() { return *renderer_; }

Vector2Int SdlBackend::ScreenSize() const { return renderer_->MainSize(); }

void SdlBackend::UpdateSizes() {
    Vector2Int units;
    SDL_GetWindowSize(window_, &units.x, &units.y);
    translator_.SetSizes(units, renderer_->MainSize());
}

bool SdlBackend::PollEvents(InputState& input) {
    UpdateSizes();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_RENDER_DEVICE_RESET) renderer_->OnDeviceReset();
        if (!translator_.Translate(e, input)) quit_ = true;
        if (e.type == SDL_TEXTEDITING_EXT) SDL_free(e.editExt.text);  // the event owns this copy
    }
    return !quit_;
}

void SdlBackend::SetTextInput(bool active, const RectInt& area) {
    if (!active) {
        SDL_StopTextInput();
        return;
    }
    UpdateSizes();
    RectInt r = translator_.ToWindow(area);
    SDL_Rect rect{r.x, r.y, r.w, r.h};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

double SdlBackend::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SdlBackend::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::unique_ptr<Backend> CreateSdlBackend(const BackendOptions& options) {
    return std::make_unique<SdlBackend>(options);
}

}  // namespace engine
