// Asking for the sound card on a machine that has none: one line for the player, the rest for developers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using namespace engine;

// Sets an environment variable for the scope, restoring the old value after.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

  private:
    std::string name_, old_;
    bool had_ = false;
};

// Everything written to standard error (by anyone in the process, the sound libraries included) while
// the capture is alive.
class StderrCapture {
  public:
    StderrCapture() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    std::string Finish() {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        std::string text;
        std::rewind(file_);
        char buffer[512];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, n);
        std::fclose(file_);
        return text;
    }

  private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

class SoundDevice : public quor::test::EngineTest {};

// ALSA's driver on a machine without a sound card prints eight lines of its own before SDL gives up; a
// driver SDL does not have fails at once. Either way the player reads one line.
TEST_F(SoundDevice, NoneIsOneQuietLine) {
    for (const char* driver : {"alsa", "no-such-driver"}) {
        ScopedEnv env("SDL_AUDIODRIVER", driver);
        Log::SetStderrLevel(LogLevel::Info);
        LogCapture log(false);  // keeps the echo: what reaches standard error is what is checked
        StderrCapture err;
        auto system = std::make_unique<AudioSystem>(engine_.get(), AudioSystem::Output::Device);
        const bool opened = system->output() == AudioSystem::Output::Device;
        system.reset();
        const std::string printed = err.Finish();
        if (opened) {
            EXPECT_EQ(printed, "") << driver;  // this machine has a sound card behind the driver
            continue;
        }
        EXPECT_EQ(printed, "[info] no sound device: playing silently\n") << driver;
        EXPECT_TRUE(log.Contains("sound device: ")) << driver << ": the reason goes to the debug log";
        EXPECT_EQ(log.Count(LogLevel::Info) + log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1)
            << driver;
    }
}

}  // namespace
