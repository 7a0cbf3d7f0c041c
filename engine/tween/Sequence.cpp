/*
 * Builds a timeline of tweens and callbacks and plays it by moving each child to its own local
 * time. The building methods check that the sequence is still open, then record entries while
 * keeping the total length and the start used by Join up to date. Startup sorts the entries by
 * start time, and both render passes rely on that order: forward walks it from the front, backward
 * from the end.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::tween {

SequencePtr Sequence::Create() {
    return SequencePtr(new Sequence());
}

SequencePtr Sequence::self() {
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

// ---- Building ----

bool Sequence::CanBuild(const char* what) const {
    if (killed() || IsStarted() || parent()) {
        Log::Error(std::string("tween: Sequence::") + what +
                   " ignored: a sequence is built before it starts and before it joins another sequence");
        return false;
    }
    return true;
}

// Takes the tween over by setting its parent, or logs why not and leaves both untouched. Callers
// place the tween only after a true result, so a refused one leaves no entry and the call chain
// goes on.
bool Sequence::Adopt(const TweenPtr& tween, const char* what) {
    if (!CanBuild(what)) return false;
    if (!tween) {
        Log::Error(std::string("tween: Sequence::") + what + " was given no tween");
        return false;
    }
    for (const Tween* p = this; p; p = p->parent_) {
        if (p == tween.get()) {
            Log::Error(std::string("tween: Sequence::") + what + " would put a sequence inside itself");
            return false;
        }
    }
    if (tween->parent_ || tween->started_ || tween->killed_) {
        Log::Error(std::string("tween: Sequence::") + what +
                   " needs a tween that is alive, not started and in no other sequence");
        return false;
    }
    // Settled before Place reads the tween's length, so that whatever is appended next has a
    // finite end to follow.
    if (tween->loops_ < 0) {
        Log::Warning("tween: a tween with infinite loops inside a sequence plays its loop once");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    return true;
}

// The length is read once, here, and playback clamps to that value. The total only ever grows: in
// a 2 s sequence, a 1 s tween inserted at 0.5 ends at 1.5 and the total stays 2, so the next
// Append starts at 2 but the next Join at 0.5.
void Sequence::Place(double start, const TweenPtr& tween) {
    Entry e;
    e.start = start;
    e.length = tween->sequenceLength();
    e.tween = tween;
    entries_.push_back(std::move(e));
    duration_ = std::max(duration_, start + entries_.back().length);
    lastStart_ = start;
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    if (Adopt(tween, "Append")) Place(duration_, tween);
    return self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    if (Adopt(tween, "Join")) Place(lastStart_, tween);
    return self();
}

// A negative time counts as 0; the existing entries are not shifted to make room.
SequencePtr Sequence::Insert(float atTime, const TweenPtr& tween) {
    if (Adopt(tween, "Insert")) Place(std::max(0.0, static_cast<double>(atTime)), tween);
    return self();
}

SequencePtr Sequence::Prepend(const TweenPtr& tween) {
    if (!Adopt(tween, "Prepend")) return self();
    double shift = tween->sequenceLength();
    for (auto& e : entries_) e.start += shift;
    duration_ += shift;
    // Place also resets the Join position to 0, so a following Join runs alongside the prepended
    // tween.
    Place(0, tween);
    return self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (!CanBuild("AppendInterval")) return self();
    // A Join after the interval starts where the interval begins: with a total of 2 and an
    // interval of 1, Join places at 2 and Append at 3.
    lastStart_ = duration_;
    duration_ += std::max(0.f, seconds);
    return self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (!CanBuild("PrependInterval")) return self();
    double shift = std::max(0.f, seconds);
    for (auto& e : entries_) e.start += shift;
    duration_ += shift;
    // Keeps Join aligned with the same entry as before, now that everything has moved.
    lastStart_ += shift;
    return self();
}

SequencePtr Sequence::AppendCallback(TweenCallback cb) {
    return InsertCallback(static_cast<float>(duration_), std::move(cb));
}

SequencePtr Sequence::InsertCallback(float atTime, TweenCallback cb) {
    if (!CanBuild("InsertCallback")) return self();
    Entry e;
    e.start = std::max(0.0, static_cast<double>(atTime));
    e.callback = std::move(cb);
    e.isCallback = true;
    entries_.push_back(std::move(e));
    // A callback beyond the current end lengthens the sequence, otherwise the playhead would never
    // get to it.
    duration_ = std::max(duration_, entries_.back().start);
    lastStart_ = entries_.back().start;
    return self();
}

// ---- Playing ----

void Sequence::Startup() {
    // Earlier entries first; entries at the same time keep the order in which they were added.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.start < b.start; });
}

void Sequence::Render(int loop, double from, double to, bool jumped, bool fromInclusive, bool silent) {
    (void)loop;
    if (jumped) {
        // A Restart loop wraps round: put every child back at the side the playhead enters from,
        // without callbacks, before playing on.
        if (to >= from)
            RenderBackward(duration_, 0, true, true);
        else
            RenderForward(0, duration_, true, true);
        // Putting the children back may have got this sequence killed, in which case it must not
        // play on.
        if (killed()) return;
    }
    if (to >= from)
        RenderForward(from, to, fromInclusive, silent);
    else
        RenderBackward(from, to, fromInclusive, silent);
}

void Sequence::RenderForward(double from, double to, bool fromInclusive, bool silent) {
    for (size_t i = 0; i < entries_.size() && !killed(); ++i) {
        Entry& e = entries_[i];
        if (e.isCallback) {
            bool reached = e.start <= to + kEpsilon;
            // Leaving out the start of the step makes callbacks fire once: a step from 0.5 to 0.75
            // fires one at 0.75, and the next step, starting at 0.75, does not. fromInclusive lets
            // one at the starting point itself fire.
            bool after = fromInclusive ? e.start >= from - kEpsilon : e.start > from + kEpsilon;
            if (reached && after && !silent) Fire(e.callback);
            continue;
        }
        if (to + kEpsilon < e.start) continue;  // not reached yet
        Tween& child = *e.tween;
        // A child passed over in one large step is clamped to its length, so it still writes its
        // final value.
        double local = std::clamp(to - e.start, 0.0, e.length);
        // A finished child stays at its full length and is skipped, so it does not overwrite a
        // later tween on the same target. One that has not started is always rendered, even at
        // local time 0.
        if (child.started_ && child.nestedLocal_ == local) continue;
        child.GotoNested(local, silent);
    }
}

// Walks from the last entry to the first so that the earliest tween writes last: with two tweens
// on one value, at 0 to 1 and 1 to 2, going back to 0 leaves the first one's start value.
void Sequence::RenderBackward(double from, double to, bool fromInclusive, bool silent) {
    for (size_t n = entries_.size(); n > 0 && !killed(); --n) {
        Entry& e = entries_[n - 1];
        if (e.isCallback) {
            bool reached = e.start >= to - kEpsilon;
            bool before = fromInclusive ? e.start <= from + kEpsilon : e.start < from - kEpsilon;
            if (reached && before && !silent) Fire(e.callback);
            continue;
        }
        Tween& child = *e.tween;
        if (!child.started_) continue;  // never reached, nothing to undo
        double local = std::clamp(to - e.start, 0.0, e.length);
        if (child.nestedLocal_ == local) continue;
        child.GotoNested(local, silent);
    }
}

void Sequence::OnKilled(bool silent) {
    // Callback entries hold no tween.
    for (auto& e : entries_)
        if (e.tween) e.tween->MarkKilled(silent);
}

void Sequence::ReleaseResources() {
    Tween::ReleaseResources();
    entries_.clear();
}

}  // namespace engine::tween
