// Test fixture for the clock and casual-point services: a game root woken at a chosen local time, a fake
// status store, and a recording shop renewal. The local clock is a test-controlled value; the time zone is
// fixed (UTC unless a test asks for another), so file times are predictable.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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
#include "foundation/game/ServiceFactory.h"
#include "foundation/game/TimeHandler.h"
#include "tests/foundation/game/GameFixture.h"

namespace clocktest {

// The music service without its first track: these tests have no audio record clips to play.
class QuietAudioHandler : public Quor::AudioHandler {
  public:
    void Initial() override {}
};

using LocalDateTime = Quor::TimeHandler::LocalDateTime;

inline LocalDateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    LocalDateTime at;
    at.year = year;
    at.month = month;
    at.day = day;
    at.hour = hour;
    at.minute = minute;
    at.second = second;
    return at;
}

constexpr std::int64_t kTicksPerSecond = 10'000'000;

// The saved player status as the services see it, with the store's clamp on casual points.
class FakeStatus : public Quor::TimeHandler::IStatusStore, public Quor::CasualPointHandler::IStatusStore {
  public:
    std::int64_t SavedDataTicks() const override { return savedTicks; }
    float SavedCasualPointTimer() const override { return savedTimer; }
    std::int32_t CasualPoint() const override { return casualPoint; }
    void SetCasualPoint(std::int32_t value) override {
        casualPoint = std::clamp<std::int32_t>(value, 0, 10'000);
        ++casualPointSets;
    }
    void ResetDailyCounts() override { ++dailyResets; }

    std::int64_t savedTicks = -1;
    float savedTimer = -1;
    std::int32_t casualPoint = 0;
    int casualPointSets = 0;
    int dailyResets = 0;
};

class ClockTest : public foundationtest::GameTest {
  protected:
    void SetUp() override {
        foundationtest::GameTest::SetUp();
        const char* tz = std::getenv("TZ");
        m_oldTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        UseTimeZone("UTC0");
        status = FakeStatus{};
        shopRenewals = 0;
        Quor::TimeHandler::SetLocalClock([this] { return now; });
        Quor::TimeHandler::SetStatusStore(&status);
        Quor::CasualPointHandler::SetStatusStore(&status);
        Quor::TimeHandler::SetShopRenewal([this] { ++shopRenewals; });
        // Without a tutorial battle on the first frame, unless a test starts a battle itself.
        Quor::GameManager::SetTutorialCompleteQuery([] { return true; });
        Quor::ServiceFactory<Quor::AudioHandler>::Install(
            [] { return std::unique_ptr<Quor::AudioHandler>(std::make_unique<QuietAudioHandler>()); });
    }
    void TearDown() override {
        Quor::TimeHandler::SetLocalClock({});
        Quor::TimeHandler::SetStatusStore(nullptr);
        Quor::CasualPointHandler::SetStatusStore(nullptr);
        Quor::TimeHandler::SetShopRenewal({});
        Quor::ServiceFactory<Quor::AudioHandler>::Install({});
        foundationtest::GameTest::TearDown();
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

    // A new process start: fresh engine, no game root, the fake store and clock links as at SetUp.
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
    FakeStatus status;
    int shopRenewals = 0;

  private:
    std::optional<std::string> m_oldTz;
};

}  // namespace clocktest
