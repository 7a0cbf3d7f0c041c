// quor-save-writer: loads the five save stores as the game does, then changes and writes them in a loop
// until it is killed; the crash test kills it at random moments.
//
//   quor-save-writer DATA_FOLDER PROGRESS_FILE            load, then write round after round
//   quor-save-writer DATA_FOLDER PROGRESS_FILE --check    load only
//
// The progress file (SaveProgress) tells the test how loading went (fall-backs, the gold read back) and how
// far the writing got. Exit status: 0 after --check, 2 for bad arguments, 3 when start-up failed.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "tests/data/crash/SaveProgress.h"
#include "tests/data/crash/StoreWorld.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "--check") != 0)) {
        std::fprintf(stderr, "usage: quor-save-writer DATA_FOLDER PROGRESS_FILE [--check]\n");
        return 2;
    }
    const bool checkOnly = argc == 4;
    try {
        engine::Log::SetEchoToStderr(false);
        quorcrash::SaveProgress& progress = *quorcrash::MapProgress(argv[2]);
        const pid_t parent = ::getppid();
        quorcrash::StoreWorld world(argv[1]);
        progress.toasts = static_cast<std::int32_t>(world.toasts().size());
        progress.loadedGold = world.gold();
        if (checkOnly) return 0;

        // A round changes every store and writes all five files; the test kills the process somewhere in it.
        std::int64_t round = progress.roundsDone + 1;
        progress.ready = 1;
        for (;; ++round) {
            if (::getppid() != parent) return 0;  // the test is gone: nobody will kill us
            progress.writing = round;
            world.Change(round);
            world.SaveAll();
            progress.roundsDone = round;
            progress.writing = 0;
            progress.filesWritten += static_cast<std::int64_t>(quorcrash::StoreWorld::FileNames().size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quor-save-writer: %s\n", e.what());
        return 3;
    }
}
