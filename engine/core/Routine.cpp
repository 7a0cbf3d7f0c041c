/*
 * Runs coroutines as cooperative routines that are resumed from the frame steps. Start runs a
 * routine at once up to its first wait; awaiting a wait type records in the routine's entry what
 * it waits for, and ResumeFrame or ResumeEndOfFrame later resumes those that are due. A routine
 * may await another, and the whole chain shares one entry whose current handle is the innermost
 * coroutine. Entries are only marked when they end and are erased later by Compact, because
 * routines may start and stop others while the list is being walked.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

RoutineScheduler* g_current = nullptr;
// Numbers every armed wait, so that ResumeEndOfFrame can tell a wait it collected from a newer one
// of the same routine.
uint64_t g_waitSequence = 0;

void Arm(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, double seconds = 0,
         std::function<bool()> until = {}) {
    // Only the entry is filled in here. The coroutine then suspends, and control returns to the
    // resume() call in Resume.
    RoutineEntry* e = h.promise().entry;
    assert(e && "a wait was awaited outside a started routine");
    e->current = h;
    e->wait.kind = kind;
    e->wait.remaining = seconds;
    e->wait.until = std::move(until);
    e->wait.armedFrame = Time::frameCount();
    e->wait.sequence = ++g_waitSequence;
}

// An exception_ptr can only be inspected by rethrowing it.
std::string Describe(const std::exception_ptr& ex) {
    try {
        std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// ---- Routine ----

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // A finished child hands control straight to the parent that awaited it, and the entry
    // follows. The top routine has no continuation, so control returns to Resume, which then finds
    // it done.
    if (p.continuation) {
        if (p.entry) p.entry->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    auto& child = handle_.promise();
    // The child joins its parent's entry, so waits inside it suspend the whole chain. Returning
    // its handle starts it immediately, without waiting for a frame.
    child.entry = parent.promise().entry;
    child.continuation = parent;
    if (child.entry) {
        child.entry->current = handle_;
        child.entry->wait = {};
    }
    return handle_;
}

void Routine::await_resume() {
    // An error in the child surfaces at the parent's co_await, where it can be caught.
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Arm(h, WaitKind::NextFrame);
}
void WaitForEndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Arm(h, WaitKind::EndOfFrame);
}
void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Arm(h, WaitKind::Seconds, seconds);
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Arm(h, WaitKind::SecondsRealtime, seconds);
}
void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Arm(h, WaitKind::Until, 0, std::move(*predicate_));
}
void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    auto p = std::make_shared<std::function<bool()>>(std::move(*predicate_));
    // Stored as an Until wait with the answer reversed, so the scheduler needs no separate case.
    Arm(h, WaitKind::Until, 0, [p] { return !(*p)(); });
}
void Delay::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    // Dividing by 1000.0 keeps fractions: 250 becomes 0.25 seconds.
    Arm(h, ignoreTimeScale ? WaitKind::SecondsRealtime : WaitKind::Seconds, milliseconds / 1000.0);
}

// ---- Handles ----

Coroutine::Coroutine(std::shared_ptr<RoutineEntry> e) : entry_(e), id_(e ? e->id : 0) {}

bool Coroutine::running() const {
    // The handle does not keep the entry alive, so one already dropped by Compact also reads as
    // not running.
    auto e = entry_.lock();
    return e && !e->finished && !e->stopped;
}

bool TaskHandle::IsDone() const {
    return !entry_ || entry_->finished || entry_->stopped;
}
std::exception_ptr TaskHandle::exception() const {
    return entry_ ? entry_->exception : nullptr;
}
void TaskHandle::Check() const {
    if (auto ex = exception()) std::rethrow_exception(ex);
}
void TaskHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    auto entry = entry_;
    // The predicate shares ownership of the entry, so its flags stay readable after the scheduler
    // has dropped it.
    Arm(h, WaitKind::Until, 0, [entry] { return !entry || entry->finished || entry->stopped; });
}

Routine WhenAll(std::vector<TaskHandle> tasks) {
    // The tasks already run on their own, so awaiting them in turn does not make them run one
    // after another.
    for (auto& t : tasks) co_await t;
}

RoutineEntry::~RoutineEntry() {
    // Code that destroys the frame earlier also clears top, which prevents a second destroy here.
    if (top) top.destroy();
}

// ---- Scheduler ----

RoutineScheduler::~RoutineScheduler() {
    if (g_current == this) g_current = nullptr;
    // Frames are destroyed by the entries; nothing is resumed any more.
    entries_.clear();
}

RoutineScheduler* RoutineScheduler::current() {
    return g_current;
}
void RoutineScheduler::SetCurrent(RoutineScheduler* s) {
    g_current = s;
}

Coroutine RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    auto e = std::make_shared<RoutineEntry>();
    e->id = nextId_++;
    e->host = host;
    // From here the entry owns the coroutine frame and destroys it.
    e->top = routine.release();
    e->top.promise().entry = e.get();
    e->current = e->top;
    entries_.push_back(e);
    Resume(e);
    return Coroutine(e);
}

TaskHandle RoutineScheduler::StartTask(Routine routine) {
    TaskHandle t;
    Coroutine c = Start(nullptr, std::move(routine));
    t.entry_ = c.entry_.lock();  // still listed, unless it finished during its first run and was dropped
    if (!t.entry_) {
        // Finished during its first run: hand out a finished entry.
        t.entry_ = std::make_shared<RoutineEntry>();
        t.entry_->finished = true;
        // Finish keeps the latest error outside the entry for this case.
        t.entry_->exception = lastFinishedException_;
    }
    return t;
}

void RoutineScheduler::Stop(const Coroutine& c) {
    auto e = c.entry_.lock();
    if (!e || e->finished || e->stopped) return;
    // ended_ counts the entries that are finished or stopped but still listed; Compact relies on
    // it.
    ++ended_;
    e->stopped = true;
    // A routine that stops itself is still executing, so its frame cannot be destroyed here;
    // Resume does that once it suspends.
    if (!e->resuming && e->top) {
        e->top.destroy();
        e->top = {};
    }
    Compact();
}

void RoutineScheduler::StopAll(Component* host) {
    // Tasks from StartTask have a null host, so a null argument must not match them.
    if (!host) return;
    for (auto& e : entries_) {
        if (e->host != host || e->finished || e->stopped) continue;
        ++ended_;
        e->stopped = true;
        if (!e->resuming && e->top) {
            e->top.destroy();
            e->top = {};
        }
    }
    Compact();
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineEntry>& e) {
    // Cleared first, so that whatever wait is found afterwards was armed during this run.
    e->wait.kind = WaitKind::None;
    e->resuming = true;
    // A depth and not a flag, since a running routine may start another, which resumes inside it.
    ++resuming_;
    e->current.resume();
    --resuming_;
    e->resuming = false;
    if (e->top && e->top.done()) {
        Finish(*e);
    } else if (e->stopped && e->top) {
        e->top.destroy();
        e->top = {};
    }
    Compact();
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    // Stop has already counted a routine that was stopped during its last run.
    if (!e.stopped) ++ended_;
    e.finished = true;
    // The promise lives inside the frame, so the error is copied out before the frame is
    // destroyed.
    e.exception = e.top.promise().exception;
    lastFinishedException_ = e.exception;
    if (e.exception) Log::Error("A routine ended with an error: " + Describe(e.exception));
    e.top.destroy();
    e.top = {};
}

void RoutineScheduler::Compact(bool always) {
    // Erasing now would shift the entries under a loop further up the call stack.
    if (resuming_ > 0 || iterating_ > 0 || ended_ == 0) return;
    // Outside the frame steps the ended entries are dropped once they are half the list, so that
    // ending one routine costs the same however many others run; the steps drop them all once.
    if (!always && ended_ * 2 <= entries_.size()) return;
    std::erase_if(entries_, [](const std::shared_ptr<RoutineEntry>& e) { return e->finished || e->stopped; });
    ended_ = 0;
}

void RoutineScheduler::ResumeFrame(double scaledDelta, double unscaledDelta, uint64_t frame) {
    ++iterating_;
    const size_t count = entries_.size();  // routines started during this step wait for the next frame
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        // A copy of the pointer, because a resumed routine may start others and make the vector
        // reallocate.
        auto e = entries_[i];
        if (e->finished || e->stopped || e->resuming) continue;
        WaitState& w = e->wait;
        // A wait armed in frame 7 is first looked at in frame 8, so a routine is not resumed twice
        // in one frame and the time of the arming frame is not deducted.
        if (w.armedFrame >= frame) continue;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Seconds:
                // A wait of 0.05 with steps of 0.02 leaves 0.03, 0.01, then -0.01, and ends on the
                // third step. The overshoot is not carried into the next wait.
                w.remaining -= scaledDelta;
                ready = w.remaining <= 0;
                break;
            case WaitKind::SecondsRealtime:
                w.remaining -= unscaledDelta;
                ready = w.remaining <= 0;
                break;
            case WaitKind::Until:
                ready = w.until && w.until();
                break;
            case WaitKind::EndOfFrame:
            case WaitKind::None:
                break;
        }
        if (ready) Resume(e);
    }
    --iterating_;
    Compact(true);
}

void RoutineScheduler::ResumeEndOfFrame(uint64_t frame) {
    (void)frame;
    ++iterating_;
    // Only waits armed before this step began; a routine that waits for the end of frame again
    // from here resumes at the end of the next frame.
    std::vector<std::pair<std::shared_ptr<RoutineEntry>, uint64_t>> due;
    for (auto& e : entries_)
        if (!e->finished && !e->stopped && e->wait.kind == WaitKind::EndOfFrame)
            due.emplace_back(e, e->wait.sequence);
    // Checked again because a routine resumed earlier in this loop may have stopped this one.
    for (auto& [e, seq] : due)
        if (!e->finished && !e->stopped && e->wait.kind == WaitKind::EndOfFrame && e->wait.sequence == seq)
            Resume(e);
    --iterating_;
    Compact(true);
}

size_t RoutineScheduler::runningCount() const {
    size_t n = 0;
    // Counted one by one, since ended entries can still be in the list.
    for (auto& e : entries_) n += !e->finished && !e->stopped;
    return n;
}

}  // namespace engine
