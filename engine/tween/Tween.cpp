/*
 * Runs the timeline that value tweens, shakes and sequences share, and leaves what is shown to the
 * virtual Startup and Render. Time arrives through Advance or, from a parent sequence, GotoNested,
 * and jumps come from the control methods; movement goes through GotoPosition to MoveTo, which
 * splits a step into loops, renders them and fires callbacks. A callback may kill, restart or move
 * its own tween, so moveId_ ends a move that has been overtaken and busy_ holds back the release
 * of callbacks still in use. Methods rely on shared_from_this, so a shared_ptr must already own
 * the tween.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace engine::tween {
namespace {

// Loops skipped in one step beyond this many are not shown one by one (a tiny loop and a huge step).
constexpr int kMaxLoopsPerMove = 10000;

// Keeps the tween alive and counts it busy for the span of a move; releases it afterwards if it was
// killed meanwhile.
struct BusyScope {
    // The count drops again on every way out of the scope, early returns in MoveTo included. It
    // refers to a member of the tween, so GotoPosition and MarkKilled declare their self pointer
    // outside the scope, to be destroyed after it.
    explicit BusyScope(int& busy) : busy_(busy) { ++busy_; }
    ~BusyScope() { --busy_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    int& busy_;
};

}  // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

// ---- Settings ----

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    overshoot_ = kDefaultOvershoot;
    period_ = 0;
    // EaseAt prefers a custom curve, so one left over here would hide the named ease.
    customEase_ = nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    customEase_ = nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetEase(std::function<float(float)> curve) {
    // Leaves ease_ alone: ease() still reports the named ease, and an empty function brings it
    // back into use.
    customEase_ = std::move(curve);
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    if (parent_ || started_)
        Log::Warning("tween: SetDelay ignored for a tween that has started or sits in a sequence");
    else
        delay_ = std::max(0.f, seconds);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    if (parent_ || started_) {
        Log::Warning("tween: SetLoops ignored for a tween that has started or sits in a sequence");
    } else {
        // -5 is stored as -1 and 0 as 1, so elsewhere a negative count means endless and a finite
        // one is at least 1.
        loops_ = loops < 0 ? -1 : std::max(1, loops);
        loopType_ = type;
    }
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    if (started_)
        Log::Warning("tween: SetRelative ignored for a tween that has started");
    else
        ApplyRelative(relative);
    return shared_from_this();
}

TweenPtr Tween::From(bool relative) {
    if (started_)
        Log::Warning("tween: From ignored for a tween that has started");
    else
        ApplyFrom(relative);
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const void* key) {
    target_ = key;
    // A plain key carries no liveness, so the token of an earlier target must go; targetAlive() is
    // then true.
    alive_.reset();
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const Object* object) {
    target_ = object;
    alive_ = object ? object->aliveToken() : nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const Transform* transform) {
    target_ = transform;
    // A transform without a game object gives no token and therefore counts as alive.
    alive_ = transform && transform->gameObject() ? transform->gameObject()->aliveToken() : nullptr;
    return shared_from_this();
}

// ---- Callbacks ----

TweenPtr Tween::OnStart(TweenCallback cb) {
    onStart_ = std::move(cb);
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(TweenCallback cb) {
    onUpdate_ = std::move(cb);
    return shared_from_this();
}
TweenPtr Tween::OnStepComplete(TweenCallback cb) {
    onStepComplete_ = std::move(cb);
    return shared_from_this();
}
TweenPtr Tween::OnComplete(TweenCallback cb) {
    onComplete_ = std::move(cb);
    return shared_from_this();
}
TweenPtr Tween::OnKill(TweenCallback cb) {
    onKill_ = std::move(cb);
    return shared_from_this();
}
TweenPtr Tween::OnRewind(TweenCallback cb) {
    onRewind_ = std::move(cb);
    return shared_from_this();
}

// ---- Control ----

bool Tween::Controllable(const char* what) const {
    if (parent_) {
        Log::Warning(std::string("tween: ") + what +
                     " ignored for a tween inside a sequence (control the sequence)");
        return false;
    }
    return !killed_;
}

void Tween::Play() {
    if (Controllable("Play")) playing_ = true;
}

void Tween::Pause() {
    if (Controllable("Pause")) playing_ = false;
}

void Tween::TogglePause() {
    if (Controllable("TogglePause")) playing_ = !playing_;
}

void Tween::PlayForward() {
    if (!Controllable("PlayForward")) return;
    backwards_ = false;
    playing_ = true;
}

void Tween::PlayBackwards() {
    if (!Controllable("PlayBackwards")) return;
    backwards_ = true;
    playing_ = true;
}

void Tween::Restart(bool includeDelay) {
    if (!Controllable("Restart")) return;
    auto self = shared_from_this();
    // Shows the start state again. started_ stays set, so Startup and OnStart don't run a second
    // time.
    if (started_) GotoPosition(0, true);
    if (killed_) return;
    // When Restart is called from a callback, the new id makes the move that fired it return
    // before it writes its own results over this reset.
    ++moveId_;
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    backwards_ = false;
    fresh_ = true;
    if (includeDelay) delayElapsed_ = 0;
    playing_ = true;
}

void Tween::Rewind(bool includeDelay) {
    if (!Controllable("Rewind")) return;
    auto self = shared_from_this();
    // Must be worked out before the reset below; a tween still at its start fires no OnRewind.
    bool away = position_ > 0 || (includeDelay && delayElapsed_ > 0);
    if (started_) GotoPosition(0, true);
    if (killed_) return;
    ++moveId_;
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    backwards_ = false;
    fresh_ = true;
    if (includeDelay) delayElapsed_ = 0;
    playing_ = false;
    if (away) Fire(onRewind_);
}

void Tween::Complete() {
    if (!Controllable("Complete")) return;
    auto self = shared_from_this();
    if (CompleteNow() && autoKill_) MarkKilled(false);
}

void Tween::Kill(bool complete) {
    if (!Controllable("Kill")) return;
    auto self = shared_from_this();
    if (complete) CompleteNow();
    MarkKilled(false);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (!Controllable("Goto")) return;
    auto self = shared_from_this();
    // Counts the delay as served; otherwise Advance would still wait it out after the jump.
    delayElapsed_ = delay_;
    GotoPosition(std::max(0.0, static_cast<double>(seconds)), true);
    if (!killed_) playing_ = andPlay;
}

// ---- State ----

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(loopDuration());
    if (loops_ < 0) return -1;
    return static_cast<float>(loopDuration() * loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(position_);
    double d = loopDuration();
    if (d <= 0) return 0;
    if (complete_) return static_cast<float>(d);
    // With loops of 2 seconds, position 5 lies in loop 2 and gives 5 - 2 * 2 = 1.
    return static_cast<float>(position_ - LoopOf(position_) * d);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    double d = includeLoops ? fullDuration() : loopDuration();
    if (includeLoops && loops_ < 0) return 0;
    if (d <= 0) return complete_ ? 1.f : 0.f;
    return static_cast<float>(std::clamp(Elapsed(includeLoops) / d, 0.0, 1.0));
}

// ---- Internals ----

double Tween::fullDuration() const {
    double d = loopDuration();
    // An endless tween with an empty loop gets 0, so MoveTo treats it as finite and it can reach
    // an end.
    if (loops_ < 0) return d > 0 ? std::numeric_limits<double>::infinity() : 0;
    return d * loops_;
}

double Tween::sequenceLength() const {
    return delay_ + fullDuration();
}

int Tween::LoopOf(double position) const {
    double d = loopDuration();
    if (d <= 0 || position <= 0) return 0;
    double k = std::floor(position / d);
    // The exact end belongs to the last loop: with d = 2 and three loops, position 6 gives 3,
    // which is cut to 2.
    if (loops_ > 0 && k > loops_ - 1) k = loops_ - 1;
    // Converting a double beyond the int range is undefined, and stopping one below the maximum
    // leaves room for the k + 1 in MoveTo.
    return k > std::numeric_limits<int>::max() - 1 ? std::numeric_limits<int>::max() - 1
                                                   : static_cast<int>(k);
}

float Tween::EaseAt(float t) const {
    return customEase_ ? customEase_(t) : Evaluate(ease_, t, overshoot_, period_);
}

void Tween::Fire(const TweenCallback& cb) {
    if (!cb) return;
    // If the callback kills the tween, the raised count stops ReleaseIfIdle from destroying the
    // function while it runs.
    BusyScope busy(busy_);
    try {
        cb();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween: a callback threw: ") + e.what());
    } catch (...) {
        Log::Error("tween: a callback threw an unknown exception");
    }
}

void Tween::ReleaseIfIdle() {
    if (!killed_ || busy_ > 0 || released_) return;
    released_ = true;
    ReleaseResources();
}

void Tween::ReleaseResources() {
    // Also breaks reference cycles: a callback that captured its own TweenPtr would otherwise keep
    // the tween alive forever.
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = onRewind_ = nullptr;
    customEase_ = nullptr;
}

void Tween::Advance(double dt) {
    if (killed_ || !playing_ || dt <= 0) return;
    auto self = shared_from_this();
    if (!backwards_) {
        if (delayElapsed_ < delay_) {
            delayElapsed_ += dt;
            if (delayElapsed_ < delay_ - kEpsilon) return;
            // Time left over from the delay goes into the tween: with a delay of 0.5, 0.4 already
            // waited and a step of 0.3, it moves by 0.2.
            dt = std::max(0.0, delayElapsed_ - delay_);
            delayElapsed_ = delay_;
        }
        GotoPosition(position_ + dt, false);
        // Checked again after the move because OnComplete may have restarted the tween or turned
        // it backwards, and then it must keep playing.
        if (!killed_ && complete_ && !backwards_) playing_ = false;
    } else {
        if (position_ <= 0) {
            playing_ = false;
            return;
        }
        GotoPosition(position_ - dt, false);
        if (!killed_ && backwards_ && position_ <= 0) playing_ = false;
    }
}

void Tween::GotoNested(double local, bool silent) {
    nestedLocal_ = local;
    if (!started_ && local + kEpsilon < delay_) return;  // the child's delay has not run out yet
    // Once started, a child can be moved back into its delay: with a delay of 0.5, local 0.2 puts
    // the position at 0.
    delayElapsed_ = std::min(static_cast<double>(delay_), local);
    GotoPosition(std::max(0.0, local - delay_), silent);
}

bool Tween::CompleteNow() {
    if (killed_ || loops_ < 0) return false;
    auto self = shared_from_this();
    // A tween already at its end isn't moved, so its callbacks don't fire again, but true is still
    // returned and Complete can auto-kill it.
    if (!complete_) {
        delayElapsed_ = delay_;
        backwards_ = false;
        GotoPosition(fullDuration(), false);
    }
    if (killed_ || !complete_) return false;  // a callback killed or restarted it
    playing_ = false;
    return true;
}

void Tween::MarkKilled(bool silent) {
    if (killed_) return;
    auto self = shared_from_this();
    // Set before OnKill fires, so a Kill from inside that callback returns at once.
    killed_ = true;
    playing_ = false;
    ++moveId_;
    {
        BusyScope busy(busy_);
        if (!silent) Fire(onKill_);
        OnKilled(silent);
    }
    ReleaseIfIdle();
}

void Tween::GotoPosition(double target, bool silent) {
    if (killed_) return;
    auto self = shared_from_this();
    {
        // The block closes before ReleaseIfIdle, which does nothing while this move still counts
        // as busy.
        BusyScope busy(busy_);
        MoveTo(target, silent);
    }
    ReleaseIfIdle();
}

void Tween::MoveTo(double target, bool silent) {
    const double d = loopDuration();
    const double total = fullDuration();
    const bool finite = loops_ > 0 || d <= 0;
    target = std::clamp(target, 0.0, total);
    // Summed frame steps rarely hit the end exactly; with a total of 1, a target of 0.999995
    // becomes 1 and the tween completes in this move.
    if (finite && total - target < kEpsilon) target = total;
    if (target < kEpsilon) target = 0;
    const uint32_t id = ++moveId_;
    // A callback that kills, restarts or moves the tween ends this move.
    auto interrupted = [&] { return killed_ || moveId_ != id; };

    if (!started_) {
        started_ = true;
        Startup();
        if (!silent) {
            Fire(onStart_);
            if (interrupted()) return;
        }
    }
    const double prev = position_;
    // A fresh tween is rendered even when it doesn't move, so its state at 0 gets shown.
    if (target == prev && !fresh_) return;
    position_ = target;
    const bool forward = target >= prev;
    auto flip = [&](int loop, double t) {
        return loopType_ == LoopType::Yoyo && (loop % 2) == 1 ? d - t : t;
    };

    if (d <= 0) {
        Render(0, 0, 0, false, fresh_, silent);
        fresh_ = false;
        if (interrupted()) return;
    } else if (forward) {
        // With d = 1, going from 0.5 to 2.25 renders 0.5 to 1 in loop 0, 0 to 1 in loop 1 and 0 to
        // 0.25 in loop 2; in a yoyo, flip turns loop 1 into 1 to 0.
        const int first = LoopOf(prev), last = LoopOf(target);
        for (int k = first; k <= last; ++k) {
            // From loop 0 to loop 20000, only loops 0, 19999 and 20000 are rendered, and
            // OnStepComplete fires for the first two of them.
            if (k > first && last - k > kMaxLoopsPerMove) k = last - 1;
            double a = k == first ? prev - k * d : 0;
            double b = k == last ? target - k * d : d;
            bool jumped = k != first && loopType_ == LoopType::Restart;
            bool inclusive = k == first ? fresh_ : jumped;
            Render(k, flip(k, a), flip(k, b), jumped, inclusive, silent);
            fresh_ = false;
            if (interrupted()) return;
            if (k < last) {
                completedLoops_ = k + 1;
                if (!silent) {
                    Fire(onStepComplete_);
                    if (interrupted()) return;
                }
            }
        }
    } else {
        const int first = LoopOf(prev), last = LoopOf(target);
        for (int k = first; k >= last; --k) {
            if (k < first && k - last > kMaxLoopsPerMove) k = last + 1;
            // The mirror image: from 2.25 back to 0.5 it renders 0.25 to 0, then 1 to 0, then 1 to
            // 0.5.
            double a = k == first ? prev - k * d : d;
            double b = k == last ? target - k * d : 0;
            bool jumped = k != first && loopType_ == LoopType::Restart;
            Render(k, flip(k, a), flip(k, b), jumped, jumped, silent);
            if (interrupted()) return;
        }
    }

    const bool atEnd = finite && target >= total;
    // LoopOf never goes past the last loop, so at the end the full count is set here; the max
    // turns the -1 of an endless tween with empty loops into 1.
    completedLoops_ = atEnd ? std::max(loops_, 1) : LoopOf(target);
    if (silent) {
        complete_ = atEnd;
        // Back at the start, the next forward move must again count events lying exactly at 0.
        if (target <= 0) fresh_ = true;
        return;
    }
    Fire(onUpdate_);
    if (interrupted()) return;
    if (atEnd) {
        if (complete_) return;
        complete_ = true;
        Fire(onStepComplete_);
        // A restart or kill from the last OnStepComplete also cancels OnComplete.
        if (interrupted()) return;
        Fire(onComplete_);
    } else {
        complete_ = false;
        if (!forward && target <= 0 && prev > 0) Fire(onRewind_);
    }
}

}  // namespace engine::tween
