#include "engine/platform/sdl/SdlInit.h"

#include <SDL.h>

#include <mutex>

namespace engine {

namespace {
std::mutex& InitMutex() {
    static std::mutex m;
    return m;
}
int g_holders = 0;
}  // namespace

SdlInit::SdlInit(uint32_t subsystems) {
    std::lock_guard<std::mutex> lock(InitMutex());
    // SDL counts starts and stops of each subsystem itself, so pairing every start with one stop is enough.
    if (subsystems != 0 && SDL_InitSubSystem(subsystems) != 0) {
        error_ = SDL_GetError();
        return;
    }
    subsystems_ = subsystems;
    ok_ = true;
    ++g_holders;
}

SdlInit::~SdlInit() {
    if (!ok_) return;
    std::lock_guard<std::mutex> lock(InitMutex());
    if (subsystems_ != 0) SDL_QuitSubSystem(subsystems_);
    // The last holder shuts SDL down, unless code outside the engine still uses one of its subsystems.
    if (--g_holders == 0 && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int SdlInit::holders() {
    std::lock_guard<std::mutex> lock(InitMutex());
    return g_holders;
}

}  // namespace engine
