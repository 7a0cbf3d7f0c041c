// The save files survive a crash at any moment: a writer process that loads the five stores as the game does
// and then changes and writes them round after round is killed (SIGKILL) at random moments, many times. After
// every kill each save file present must decode (save text, then JSON), none may be missing once written,
// and the next start of the writer must load every store without a fall-back (no toast, no ".bad" copy),
// with the status store's gold from the last round written or the one being written when the kill came.
//
// QUOR_CRASH_KILLS sets the number of kills (50 by default; thousands for a long run), QUOR_CRASH_SEED the
// seed of the kill moments (printed, so a failing run can be repeated with the same moments).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/tools/EncryptHelper.h"
#include "tests/data/crash/SaveProgress.h"
#include "tests/data/crash/StoreWorld.h"

namespace {

namespace fs = std::filesystem;
using quorcrash::SaveProgress;
using quorcrash::StoreWorld;

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The status store's gold once `round` rounds are written: the default of a first start before any.
std::int64_t GoldAfter(std::int64_t round) {
    return round == 0 ? 0 : StoreWorld::GoldOf(round);
}

// Starts the writer; with `checkOnly` it loads and exits.
pid_t StartWriter(const std::string& dataFolder, const std::string& progressFile, bool checkOnly) {
    pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<const char*> args = {QUOR_SAVE_WRITER, dataFolder.c_str(), progressFile.c_str()};
        if (checkOnly) args.push_back("--check");
        args.push_back(nullptr);
        ::execv(QUOR_SAVE_WRITER, const_cast<char* const*>(args.data()));
        ::_exit(127);
    }
    return pid;
}

// Waits until the writer is loaded and writing; false (and the exit status) when it ended first.
bool AwaitReady(pid_t pid, const SaveProgress& progress, int& status) {
    while (progress.ready.load() == 0) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

class SaveCrashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* base = std::getenv("QUOR_TEST_TMP");
        root_ = fs::path(base ? base : "/tmp") / ("save-crash-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        progressFile_ = (root_ / "progress").string();
        progress_ = quorcrash::MapProgress(progressFile_);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(root_);
    }

    fs::path SaveFolder() const { return root_ / "config"; }

    fs::path root_;
    std::string progressFile_;
    SaveProgress* progress_ = nullptr;
};

TEST_F(SaveCrashTest, EveryKillLeavesSavesThatDecodeAndLoadWithoutAFallBack) {
    const long kills = EnvNumber("QUOR_CRASH_KILLS", 50);
    const auto seed = static_cast<std::uint32_t>(EnvNumber("QUOR_CRASH_SEED", std::random_device{}()));
    std::mt19937 random(seed);
    // Up to a few rounds of writing after the start-up, so the kills fall at every point of a round.
    std::uniform_int_distribution<int> delayMicros(0, 60000);
    const std::vector<std::string> files = StoreWorld::FileNames();

    long killsInARound = 0, filesCutMidWrite = 0;
    for (long kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " of " + std::to_string(kills) + ", seed " +
                     std::to_string(seed));
        progress_->ready = 0;
        const std::int64_t doneBefore = progress_->roundsDone, writingBefore = progress_->writing;
        int status = 0;
        pid_t writer = StartWriter(root_.string(), progressFile_, false);
        ASSERT_GT(writer, 0);
        ASSERT_TRUE(AwaitReady(writer, *progress_, status))
            << "the writer ended at start-up, status " << status;

        // The start-up read what the last kill left: every store loaded, nothing fell back.
        EXPECT_EQ(progress_->toasts.load(), 0) << "a store fell back to its defaults";
        const std::int64_t gold = progress_->loadedGold;
        if (writingBefore == 0) {
            EXPECT_EQ(gold, GoldAfter(doneBefore)) << "the last round written is what loads";
        } else {
            EXPECT_TRUE(gold == GoldAfter(doneBefore) || gold == GoldAfter(writingBefore))
                << "gold " << gold << " is neither that of round " << doneBefore << " nor of round "
                << writingBefore;
        }

        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself: " << status;

        if (progress_->writing != 0) ++killsInARound;
        if (fs::exists(SaveFolder())) {
            for (const auto& entry : fs::directory_iterator(SaveFolder())) {
                const std::string name = entry.path().filename().string();
                if (name.ends_with(".tmp")) ++filesCutMidWrite;
                EXPECT_FALSE(name.ends_with(".bad")) << name << ": a store kept an unreadable file";
            }
        }
        for (const std::string& name : files) {
            const fs::path path = SaveFolder() / name;
            if (!fs::exists(path)) {
                EXPECT_EQ(progress_->roundsDone.load(), 0) << name << " is gone after it was written";
                continue;
            }
            try {
                const nlohmann::json decoded =
                    nlohmann::json::parse(Quor::Tools::EncryptHelper::Decrypt(ReadFile(path)));
                EXPECT_FALSE(decoded.is_discarded()) << name;
            } catch (const std::exception& e) {
                ADD_FAILURE() << name << " does not decode: " << e.what();
            }
        }
    }
    if (HasFailure()) return;

    // The game's start after the last kill: every store loads from its file.
    progress_->ready = 0;
    const std::int64_t done = progress_->roundsDone, writing = progress_->writing;
    int status = 0;
    pid_t check = StartWriter(root_.string(), progressFile_, true);
    ASSERT_EQ(::waitpid(check, &status, 0), check);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(progress_->toasts.load(), 0);
    EXPECT_TRUE(progress_->loadedGold == GoldAfter(done) ||
                (writing != 0 && progress_->loadedGold == GoldAfter(writing)));
    EXPECT_GT(done, 0) << "no round was ever written";

    std::printf(
        "[ crash    ] %ld kills (seed %u), %ld inside a write round, %ld files cut mid-write; "
        "%lld rounds and %lld store files written; files lost or unreadable: %s\n",
        kills, seed, killsInARound, filesCutMidWrite, static_cast<long long>(done),
        static_cast<long long>(progress_->filesWritten.load()), HasFailure() ? "some" : "none");
}

}  // namespace
