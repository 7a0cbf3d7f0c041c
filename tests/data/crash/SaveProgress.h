// What the save writer process tells the crash test, in a small file both map into memory: how its
// start-up load went and how far its writing got. Only lock-free atomics, so a kill at any moment leaves
// every field either before or after a change, never torn.
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorcrash {

struct SaveProgress {
    std::atomic<std::int32_t> ready;   // 1 once the stores are loaded and the writing has begun
    std::atomic<std::int32_t> toasts;  // fall-back toasts at start-up (a store that could not read its file)
    std::atomic<std::int64_t> loadedGold;    // the status store's gold right after loading
    std::atomic<std::int64_t> roundsDone;    // the last round whose files were all written
    std::atomic<std::int64_t> writing;       // the round being written, 0 between rounds
    std::atomic<std::int64_t> filesWritten;  // store files written by all writers together
};
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "the progress needs lock-free 64-bit atomics");

// Maps the progress file (created zero-filled when missing); the mapping lives as long as the process.
inline SaveProgress* MapProgress(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 || ::ftruncate(fd, sizeof(SaveProgress)) != 0) throw std::runtime_error("cannot open " + path);
    void* at = ::mmap(nullptr, sizeof(SaveProgress), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (at == MAP_FAILED) throw std::runtime_error("cannot map " + path);
    return static_cast<SaveProgress*>(at);
}

}  // namespace quorcrash
