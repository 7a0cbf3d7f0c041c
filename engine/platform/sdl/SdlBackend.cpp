#include "engine/platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/sdl/SdlInit.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace engine {

namespace {

// Tries the best renderer first and settles for less: accelerated with vsync, accelerated, software.
// Render-target support is asked for, since the frame is drawn into a texture.
SDL_Renderer* MakeRenderer(SDL_Window* window, const char** name, bool* accelerated) {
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
            *accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
            return r;
        }
    }
    return nullptr;
}

bool NonEmpty(const char* value) {
    return value && *value;
}

// True when the environment names no X or Wayland display and no SDL video driver of its own choice.
bool NoDisplayNamed() {
    return !NonEmpty(std::getenv("DISPLAY")) && !NonEmpty(std::getenv("WAYLAND_DISPLAY")) &&
           !NonEmpty(SDL_GetHint(SDL_HINT_VIDEODRIVER));
}

// SDL falls back to drivers that draw nowhere ("offscreen", "dummy") when no display answers; a window
// there shows nothing, so unless they were asked for by name they count as no display.
bool DrawsNowhere(const char* driver) {
    if (!driver) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !(NonEmpty(asked) && std::string(asked).find(name) != std::string::npos);
}

// Says plainly that there is no display to open a window on, and what to do instead. SDL's own reason
// follows for whoever needs it.
std::string NoDisplayMessage(const std::string& sdlError) {
    std::string text = !NonEmpty(std::getenv("DISPLAY")) && !NonEmpty(std::getenv("WAYLAND_DISPLAY"))
                           ? "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)"
                           : "cannot open a display";
    text +=
        ": run the game headless with --headless (for example --headless --frames 120 --screenshot "
        "shot.png), or in a virtual display with scripts/xvfb-check.sh";
    if (!sdlError.empty()) text += " (SDL: " + sdlError + ")";
    return text;
}

}  // namespace

SdlBackend::SdlBackend(const BackendOptions& options) : start_(std::chrono::steady_clock::now()) {
    if (options.width <= 0 || options.height <= 0)
        throw std::invalid_argument("window size " + std::to_string(options.width) + "x" +
                                    std::to_string(options.height) + " has no area");
    // Hints that shape event delivery must be in place before the video subsystem starts.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");         // the mouse does not fake fingers
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");   // back arrives as a key
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");  // long Chinese compositions arrive whole
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");

    // With no display named at all, SDL's search would only print a line about the Wayland socket and
    // end on its offscreen driver: say so at once instead.
    if (NoDisplayNamed()) throw std::runtime_error(NoDisplayMessage({}));
    init_ = std::make_unique<SdlInit>(SDL_INIT_VIDEO);
    if (!init_->ok()) throw std::runtime_error(NoDisplayMessage(init_->error()));
    if (DrawsNowhere(SDL_GetCurrentVideoDriver())) {
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none";
        init_.reset();
        throw std::runtime_error(NoDisplayMessage("no display answered; only the \"" + driver + "\" driver"));
    }

    int w = options.width, h = options.height;
    SDL_Rect usable{};
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (w > usable.w || h > usable.h)) {
        double scale = std::min(static_cast<double>(usable.w) / w, static_cast<double>(usable.h) / h);
        w = std::max(1, static_cast<int>(std::floor(w * scale)));
        h = std::max(1, static_cast<int>(std::floor(h * scale)));
        Log::Debug("window shrunk to " + std::to_string(w) + "x" + std::to_string(h) + " to fit the display");
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

    bool accelerated = false;
    SDL_Renderer* sdlRenderer = MakeRenderer(window_, &rendererName_, &accelerated);
    if (!sdlRenderer) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        throw std::runtime_error("cannot draw into the window: " + why);
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer, SdlRenderer::Output::Buffered);
    Log::Debug(std::string("window renderer: ") + rendererName_ +
               (accelerated ? " (accelerated)" : " (software)"));
    if (options.screenShape.limited())
        letterbox_ = std::make_unique<LetterboxRenderer>(*renderer_, options.screenShape);

    // SDL starts desktop text input by default; it should only run while a field is being edited.
    SDL_StopTextInput();
    UpdateSizes();
}

SdlBackend::~SdlBackend() {
    letterbox_.reset();
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

Renderer& SdlBackend::renderer() {
    if (letterbox_) return *letterbox_;
    return *renderer_;
}

Vector2Int SdlBackend::ScreenSize() const {
    if (letterbox_) return {letterbox_->area().w, letterbox_->area().h};
    return renderer_->MainSize();
}

void SdlBackend::UpdateSizes() {
    Vector2Int units;
    SDL_GetWindowSize(window_, &units.x, &units.y);
    const Vector2Int pixels = renderer_->MainSize();
    if (!letterbox_) {
        translator_.SetSizes(units, pixels);
        return;
    }
    letterbox_->SetOutputSize(pixels);
    translator_.SetSizes(units, pixels, letterbox_->area());
}

bool SdlBackend::PollEvents(InputState& input) {
    UpdateSizes();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_RENDER_DEVICE_RESET) {
            renderer_->OnDeviceReset();
            if (letterbox_) letterbox_->OnOutputReset();
        }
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
