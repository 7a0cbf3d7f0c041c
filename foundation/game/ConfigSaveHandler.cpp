#include "foundation/game/ConfigSaveHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/EncryptHelper.h"

namespace Quor {
namespace {

// ---------------------------------------------------------------------------------------------------------
// The writer thread

struct Job {
    std::string path;
    std::string json;
    std::vector<SaveFileWriter::Done> done;  // one for every Submit that this write answers
};

struct Outcome {
    std::vector<SaveFileWriter::Done> done;
    std::string error;
};

struct Writer {
    std::mutex mutex;
    std::condition_variable work;  // the thread: a job is queued
    std::condition_variable idle;  // Flush: nothing queued and nothing being written
    std::deque<Job> queue;
    bool writing = false;
    bool started = false;
    std::vector<Outcome> finished;
    std::size_t pending = 0;  // Submits whose outcome has not been told

    bool Idle() const { return queue.empty() && !writing; }
};

// Never destroyed, and its thread never stopped: the thread may still be writing while the process ends,
// which waits for it at exit (see Start).
Writer& TheWriter() {
    static Writer* writer = new Writer;
    return *writer;
}

void Run() {
    Writer& w = TheWriter();
    std::unique_lock lock(w.mutex);
    for (;;) {
        w.work.wait(lock, [&w] { return !w.queue.empty(); });
        Job job = std::move(w.queue.front());
        w.queue.pop_front();
        w.writing = true;
        lock.unlock();
        std::string error;
        try {
            SaveFileWriter::WriteAtomically(job.path, Tools::EncryptHelper::Encrypt(job.json));
        } catch (const std::exception& e) {
            error = e.what();
            if (error.empty()) error = "an unnamed error";
        } catch (...) {
            error = "an error that is not a std::exception while writing " + job.path;
        }
        job.json.clear();
        lock.lock();
        w.finished.push_back({std::move(job.done), std::move(error)});
        w.writing = false;
        if (w.Idle()) w.idle.notify_all();
    }
}

// The process waits for the queue at its end, however it ends normally: a quit that skipped the game
// root's pause still leaves every file handed over written.
void WaitAtExit() {
    Writer& w = TheWriter();
    std::unique_lock lock(w.mutex);
    w.idle.wait(lock, [&w] { return w.Idle(); });
}

void Start(Writer& w) {
    if (w.started) return;
    w.started = true;
    std::atexit(WaitAtExit);
    std::thread(Run).detach();
}

void Tell(std::vector<Outcome> outcomes) {
    {
        Writer& w = TheWriter();
        std::lock_guard lock(w.mutex);
        for (const Outcome& outcome : outcomes) w.pending -= outcome.done.size();
    }
    for (const Outcome& outcome : outcomes) {
        for (const SaveFileWriter::Done& done : outcome.done) {
            if (done) done(outcome.error);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The atomic write

[[noreturn]] void ThrowIo(int error, const std::string& what, const std::string& path) {
    throw std::system_error(error, std::generic_category(),
                            "<SaveFileWriter> error,reason:" + what + " " + path);
}

// Closes the descriptor and removes the half-written temporary file, keeping the first error.
[[noreturn]] void AbandonTemp(int fd, const std::string& temp, const std::string& what) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    ThrowIo(error, what, temp);
}

}  // namespace

void SaveFileWriter::Submit(std::string path, std::string json, Done done) {
    Writer& w = TheWriter();
    {
        std::lock_guard lock(w.mutex);
        ++w.pending;
        auto waiting =
            std::find_if(w.queue.begin(), w.queue.end(), [&path](const Job& j) { return j.path == path; });
        if (waiting != w.queue.end()) {
            // Not begun yet: the newer text takes its place, and the write answers both.
            waiting->json = std::move(json);
            waiting->done.push_back(std::move(done));
        } else {
            Job job{std::move(path), std::move(json), {}};
            job.done.push_back(std::move(done));
            w.queue.push_back(std::move(job));
        }
        Start(w);
    }
    w.work.notify_one();
}

void SaveFileWriter::Poll() {
    Writer& w = TheWriter();
    std::vector<Outcome> outcomes;
    {
        std::lock_guard lock(w.mutex);
        outcomes.swap(w.finished);
    }
    if (!outcomes.empty()) Tell(std::move(outcomes));
}

void SaveFileWriter::Flush() {
    Writer& w = TheWriter();
    std::vector<Outcome> outcomes;
    {
        std::unique_lock lock(w.mutex);
        w.idle.wait(lock, [&w] { return w.Idle(); });
        outcomes.swap(w.finished);
    }
    if (!outcomes.empty()) Tell(std::move(outcomes));
}

std::size_t SaveFileWriter::Pending() {
    Writer& w = TheWriter();
    std::lock_guard lock(w.mutex);
    return w.pending;
}

void SaveFileWriter::WriteAtomically(const std::string& path, std::string_view bytes) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) ThrowIo(ec.value(), "cannot create the folder", folder.string());
    }

    // A fresh temporary file beside the target: whatever an interrupted earlier write left there goes first.
    std::string temp = path + ".tmp";
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) ThrowIo(errno, "cannot create", temp);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            AbandonTemp(fd, temp, "cannot write");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) AbandonTemp(fd, temp, "cannot flush");
    if (::close(fd) != 0) AbandonTemp(-1, temp, "cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0)
        AbandonTemp(-1, temp, "cannot rename over " + path + " from");

    // The rename is durable once the folder's entry is on disk too.
    std::string folderText = folder.empty() ? "." : folder.string();
    int dir = ::open(folderText.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Deferred saving

ConfigSaveHandler::ConfigSaveHandler() {
    GameManager::EventHandler()._onTick_update_global.AddListener_Persistent(
        Tools::Listener<>(this, &ConfigSaveHandler::OnTick));
}

ConfigSaveHandler::~ConfigSaveHandler() {
    try {
        FinishWrites();
    } catch (...) {
        // A log that cannot be written: nothing more to do at this point.
    }
}

void ConfigSaveHandler::AddChanged(const void* store, std::function<void()> save) {
    if (store == nullptr || !save)
        throw std::invalid_argument("ConfigSaveHandler.AddChanged: no store to save");
    Mark({store, std::move(save), {}});
}

void ConfigSaveHandler::AddChangedFile(const void* store, std::function<SaveFile()> snapshot) {
    if (store == nullptr || !snapshot)
        throw std::invalid_argument("ConfigSaveHandler.AddChanged: no store to save");
    Mark({store, {}, std::move(snapshot)});
}

void ConfigSaveHandler::Mark(Changed changed) {
    if (IsChanged(changed.store)) return;
    m_hash_changedConfig.push_back(std::move(changed));
}

bool ConfigSaveHandler::IsChanged(const void* store) const {
    return std::any_of(m_hash_changedConfig.begin(), m_hash_changedConfig.end(),
                       [store](const Changed& c) { return c.store == store; });
}

void ConfigSaveHandler::OnTick() {
    SaveFileWriter::Poll();
    if (BattleHelper::InBattle() || m_hash_changedConfig.empty()) return;
    m_timer += engine::Time::unscaledDeltaTime();
    if (m_timer > kSaveDelay) SaveAllInBackground();
}

void ConfigSaveHandler::SaveAllInBackground() {
    m_timer = 0;
    // The set stays as it is while the stores are saved: a store that marks itself again while saving is
    // already in it, and stores marked by another store's save keep their mark for the next round.
    const std::vector<Changed> pending = m_hash_changedConfig;
    std::vector<const void*> saved;
    saved.reserve(pending.size());
    for (const Changed& changed : pending) {
        try {
            if (changed.snapshot) {
                SaveFile file = changed.snapshot();
                SaveFileWriter::Submit(
                    std::move(file.path), std::move(file.json),
                    [this, changed](const std::string& error) { OnWritten(changed, error); });
            } else {
                changed.save();
            }
            saved.push_back(changed.store);
        } catch (const std::exception& e) {
            engine::Log::Error(
                std::string("ConfigSaveHandler: a save store could not be written and stays marked: ") +
                e.what());
        } catch (...) {
            engine::Log::Error("ConfigSaveHandler: a save store could not be written and stays marked");
        }
    }
    std::erase_if(m_hash_changedConfig, [&saved](const Changed& c) {
        return std::find(saved.begin(), saved.end(), c.store) != saved.end();
    });
}

void ConfigSaveHandler::SaveAllImmediately() {
    SaveAllInBackground();
    FinishWrites();
}

void ConfigSaveHandler::FinishWrites() {
    SaveFileWriter::Flush();
}

void ConfigSaveHandler::OnWritten(const Changed& changed, const std::string& error) {
    if (error.empty()) return;
    engine::Log::Error("ConfigSaveHandler: a save store could not be written and stays marked: " + error);
    // Marked again in the order of marking: the store is saved anew after the delay, with its content of
    // then (a change made meanwhile has marked it already).
    Mark(changed);
}

}  // namespace Quor
