// Sequence: a tween made of other tweens and callbacks placed on one timeline.
//
// Tweens are appended one after another, joined to run alongside the last one added, or inserted at a
// given time; intervals add empty time and callbacks fire when the playhead passes their time (once
// per pass, in either direction). Entries that start at the same time run in the order they were
// added, so a tween that ends at 0.75 s has written its last value before a callback or a tween placed
// at 0.75 s runs. The sequence owns the tweens put into it: they leave the manager, follow the
// sequence's time base, loops and direction, and die with it. Build it completely before it starts;
// a tween can only join one sequence, before it has started.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

using SequencePtr = std::shared_ptr<Sequence>;

class Sequence final : public Tween {
  public:
    // An unscheduled sequence (add it to a manager or to another sequence); TweenManager::NewSequence
    // schedules one.
    static SequencePtr Create();

    // ---- Building (before the sequence starts) ----
    // Places `tween` at the current end of the sequence.
    SequencePtr Append(const TweenPtr& tween);
    // Places `tween` at the start time of the entry added last (runs alongside it).
    SequencePtr Join(const TweenPtr& tween);
    // Places `tween` at `atTime` seconds (the sequence grows if it ends later).
    SequencePtr Insert(float atTime, const TweenPtr& tween);
    // Moves everything later by the tween's length and places it at 0.
    SequencePtr Prepend(const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(TweenCallback cb);
    SequencePtr InsertCallback(float atTime, TweenCallback cb);
    // A callback at time 0 (nothing moves).
    SequencePtr PrependCallback(TweenCallback cb) { return InsertCallback(0, std::move(cb)); }

    // Number of tweens and callbacks placed.
    int entryCount() const { return static_cast<int>(entries_.size()); }

  protected:
    double loopDuration() const override { return duration_; }
    void Startup() override;
    void Render(int loop, double from, double to, bool jumped, bool fromInclusive, bool silent) override;
    void ReleaseResources() override;
    void OnKilled(bool silent) override;

  private:
    struct Entry {
        double start = 0;
        double length = 0;
        TweenPtr tween;  // empty for a callback
        TweenCallback callback;
        bool isCallback = false;
    };

    Sequence() = default;
    SequencePtr self();
    bool CanBuild(const char* what) const;
    bool Adopt(const TweenPtr& tween, const char* what);
    void Place(double start, const TweenPtr& tween);
    void RenderForward(double from, double to, bool fromInclusive, bool silent);
    void RenderBackward(double from, double to, bool fromInclusive, bool silent);

    std::vector<Entry> entries_;
    double duration_ = 0;
    double lastStart_ = 0;  // where Join places its tween
};

}  // namespace engine::tween
