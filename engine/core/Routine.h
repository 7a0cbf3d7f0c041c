// Routines: C++20 coroutines that the engine resumes frame by frame, and the waits they can await.
//
// A routine is written as a function returning Routine and runs on a host component:
//     Routine Blink(Image* img) { for (;;) { img->set_enabled(!img->enabled()); co_await
//     WaitForSeconds{0.5f}; } } host->StartCoroutine(Blink(img));
// It runs at once up to its first co_await. Waits: NextFrame (resume in the next frame's routine step),
// WaitForSeconds (scaled time; pauses at time scale 0), WaitForSecondsRealtime (unscaled), WaitForEndOfFrame
// (after rendering), WaitUntil / WaitWhile (checked every frame), and another Routine (runs it to its end).
// Routines started in one frame resume in the order they were started. A host's deactivation or
// destruction ends its routines; StopCoroutine ends one. Tasks (StartTask) are routines on the engine's
// own host that nobody deactivates, with a handle that tells when they are done.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
class RoutineScheduler;

struct RoutineEntry;

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until };

// What the innermost coroutine of an entry is waiting for.
struct WaitState {
    WaitKind kind = WaitKind::None;
    double remaining = 0;         // seconds left for timed waits
    std::function<bool()> until;  // resume when true (WaitUntil / WaitWhile)
    uint64_t armedFrame = 0;      // frame in which the wait started
    uint64_t sequence = 0;        // tells one wait from the next
};

class Routine {
  public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;  // parent awaiting this routine
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another routine runs it to its end first.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume();

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// ---- Waits ----
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
// Resumes once `predicate` returns true, checked every frame from the next one.
//
// g++ 12 may destroy the temporaries of a co_await expression twice. These two awaiters keep their
// predicate behind a pointer that the first destruction clears, so a second one does no harm; but the
// predicate itself, when written as a lambda inside the co_await, is such a temporary too. Capture only
// pointers and references in it (trivially destructible), or make the awaiter a named variable first:
//     WaitUntil ready([task] { return task->done; });  co_await ready;
class WaitUntil {
  public:
    template <class F>
    explicit WaitUntil(F&& predicate) : predicate_(new std::function<bool()>(std::forward<F>(predicate))) {}
    WaitUntil(const WaitUntil&) = delete;
    WaitUntil& operator=(const WaitUntil&) = delete;
    ~WaitUntil() {
        delete predicate_;
        predicate_ = nullptr;
    }
    bool await_ready() const { return (*predicate_)(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}

  protected:
    std::function<bool()>* predicate_;
};
// Resumes once `predicate` returns false (see WaitUntil for the capture rule).
class WaitWhile : public WaitUntil {
  public:
    template <class F>
    explicit WaitWhile(F&& predicate) : WaitUntil(std::forward<F>(predicate)) {}
    bool await_ready() const { return !(*predicate_)(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
};
// Awaitable millisecond delay for tasks (scaled time unless ignoreTimeScale).
struct Delay {
    int milliseconds;
    bool ignoreTimeScale = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// A started routine. Empty once it has finished or been stopped.
class Coroutine {
  public:
    Coroutine() = default;
    bool running() const;
    uint64_t id() const { return id_; }
    bool operator==(const Coroutine& o) const { return id_ == o.id_; }

  private:
    friend class RoutineScheduler;
    explicit Coroutine(std::shared_ptr<RoutineEntry> e);
    std::weak_ptr<RoutineEntry> entry_;
    uint64_t id_ = 0;
};

// Awaitable handle of a task; awaiting it from a routine waits until the task is done.
class TaskHandle {
  public:
    TaskHandle() = default;
    bool IsDone() const;
    // The failure, if the task ended with an exception (rethrown by Check()).
    std::exception_ptr exception() const;
    void Check() const;

    bool await_ready() const { return IsDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const { Check(); }

  private:
    friend class RoutineScheduler;
    std::shared_ptr<RoutineEntry> entry_;
};

// Waits for all given tasks.
Routine WhenAll(std::vector<TaskHandle> tasks);

struct RoutineEntry {
    uint64_t id = 0;
    Component* host = nullptr;        // nullptr for tasks on the engine's own host
    Routine::Handle top;              // outermost coroutine (owned)
    std::coroutine_handle<> current;  // innermost coroutine to resume
    WaitState wait;
    bool finished = false;
    bool stopped = false;
    bool resuming = false;
    std::exception_ptr exception;
    ~RoutineEntry();
};

// Keeps every running routine and resumes them at the right step of the frame.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    Coroutine Start(Component* host, Routine routine);
    TaskHandle StartTask(Routine routine);
    void Stop(const Coroutine& c);
    void StopAll(Component* host);

    // Frame steps: timed and next-frame waits (after Update), and end-of-frame waits (after rendering).
    void ResumeFrame(double scaledDelta, double unscaledDelta, uint64_t frame);
    void ResumeEndOfFrame(uint64_t frame);

    size_t runningCount() const;
    static RoutineScheduler* current();
    static void SetCurrent(RoutineScheduler* s);

  private:
    void Resume(const std::shared_ptr<RoutineEntry>& e);
    void Finish(RoutineEntry& e);
    // Drops the entries of routines that ended (finished or stopped).
    void Compact(bool always = false);

    std::vector<std::shared_ptr<RoutineEntry>> entries_;  // in start order
    uint64_t nextId_ = 1;
    size_t ended_ = 0;  // entries of ended routines still in entries_
    int resuming_ = 0;
    int iterating_ = 0;
    std::exception_ptr lastFinishedException_;
};

}  // namespace engine
