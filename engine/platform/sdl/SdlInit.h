// Shared start-up and shut-down of SDL for the backends (internal to the engine).
//
// Several backends may live in one process, one after another or at the same time (tests make and drop
// many). Each holds an SdlInit for the SDL subsystems it needs; a subsystem starts with its first holder
// and stops with its last, and SDL is shut down completely once no holder is left and nothing else in
// the process still runs an SDL subsystem. Holders with no subsystems only keep SDL from being shut down.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class SdlInit {
  public:
    // `subsystems` are SDL_INIT_* flags (0 for none). Check ok(); a failed start holds nothing.
    explicit SdlInit(uint32_t subsystems);
    ~SdlInit();
    SdlInit(const SdlInit&) = delete;
    SdlInit& operator=(const SdlInit&) = delete;

    bool ok() const { return ok_; }
    // SDL's message when the start failed.
    const std::string& error() const { return error_; }
    // Number of live holders in the process (for tests).
    static int holders();

  private:
    uint32_t subsystems_ = 0;
    bool ok_ = false;
    std::string error_;
};

}  // namespace engine
