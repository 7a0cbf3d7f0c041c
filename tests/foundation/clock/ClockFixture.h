// Test fixture for the clock and casual-point services: a game root woken at a chosen local time, and the
// fake save layer (FakeFoundationToData) as the status store, counting daily resets and shop renewals. The
// local clock is a test-controlled value; the time zone is fixed (UTC unless a test asks for another), so
// file times are predictable.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/CasualPointHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/TimeHandler.h"
#include "tests/support/foundation/GameFixture.h"
#include "tests/support/foundation/LocalTime.h"
#include "tests/support/foundation/QuietServices.h"
#include "tests/support/foundation/SeamFakes.h"

namespace clocktest {

using quor::test::Local;
using quor::test::LocalDateTime;

constexpr std::int64_t kTicksPerSecond = 10'000'000;

class ClockTest : public quor::test::GameTest {
  protected:
    void SetUp() override {
        quor::test::GameTest::SetUp();
        const char* tz = std::getenv("TZ");
        m_oldTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        UseTimeZone("UTC0");
        status = quor::test::FakeFoundationToData{};
        Quor::TimeHandler::SetLocalClock([this] { return now; });
        // Without a tutorial battle on the first frame, unless a test starts a battle itself.
        status.tutorialComplete = true;
        quor::test::MakeQuiet(services.audioHandler);
    }
    void TearDown() override {
        Quor::TimeHandler::SetLocalClock({});
        quor::test::GameTest::TearDown();
        if (m_oldTz) {
            setenv("TZ", m_oldTz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static void UseTimeZone(const char* posixZone) {
        setenv("TZ", posixZone, 1);
        tzset();
    }

    // A new process start: fresh engine, no game root, the fake status and the clock as at SetUp.
    void Restart() {
        TearDown();
        SetUp();
    }
    // Wakes the game root (and so both services) with the local clock at `at`.
    void StartAt(const LocalDateTime& at) {
        now = at;
        MakeGameRoot();
    }
    // Runs frames of 1/60 s of unscaled time for about `seconds` (the local clock itself stays put: the
    // services read it only when they start).
    void Run(double seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0));
        Frames(frames);
    }
    static std::int64_t SecondsBefore(const LocalDateTime& at, std::int64_t seconds) {
        return at.ToFileTime() - seconds * kTicksPerSecond;
    }

    LocalDateTime now;
    // The status store and the shops as the services reach them.
    quor::test::FakeFoundationToData& status = seams.data;
    int& shopRenewals = seams.data.shopRenewals;

  private:
    std::optional<std::string> m_oldTz;
};

}  // namespace clocktest
