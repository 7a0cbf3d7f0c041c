// Tween: the shared base of value tweens, shakes and sequences, with timing, loops, playback and callbacks.
//
// A tween changes something over time: its own timeline is an optional delay followed by `loops` runs
// of its loop duration (Restart or Yoyo; -1 loops forever). Tweens are created through the tween manager
// (TweenManager::To, NewSequence, the DO... shortcuts) and always held by std::shared_ptr (TweenPtr): the
// manager keeps every live top-level tween and advances it once per frame on scaled or unscaled time;
// a sequence owns the tweens put into it and drives them itself. Setters return the tween so settings
// chain; they are meant for the moment of creation, before the tween has started. A killed tween never
// runs again and drops its callbacks; a tween whose target object has been freed is killed silently.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace engine::tween {

class Tween;
class Sequence;
class TweenManager;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

// What happens at the end of a loop: start over, or run the next loop backwards.
enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    // ---- Settings (chainable) ----
    TweenPtr SetEase(Ease ease);
    // With the pull-back of back curves or the amplitude (and period) of elastic ones.
    TweenPtr SetEase(Ease ease, float overshoot, float period = 0);
    // A custom curve from linear progress [0, 1] to eased progress.
    TweenPtr SetEase(std::function<float(float)> curve);
    TweenPtr SetDelay(float seconds);
    // loops: how many times the loop runs (1 = once; -1 = forever; 0 counts as 1).
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advance on unscaled time, so the tween also runs while the time scale is 0.
    TweenPtr SetUpdate(bool ignoreTimeScale);
    // false: a completed tween stays alive (it can be played again) until it is killed. Default true.
    TweenPtr SetAutoKill(bool autoKill);
    // The end value is an offset from the start value (value tweens; ignored by sequences and shakes).
    TweenPtr SetRelative(bool relative = true);
    // Plays from the given end value to the current value: the target jumps to the given value at
    // once (value tweens only).
    TweenPtr From(bool relative = false);
    // What the tween works on, for Kill(target) and IsTweening(target). Objects and transforms also
    // give the liveness: once the object is freed the tween is killed without touching it.
    TweenPtr SetTarget(const void* key);
    TweenPtr SetTarget(const Object* object);
    TweenPtr SetTarget(const Transform* transform);

    // ---- Callbacks (chainable; each kind holds one callback, a new one replaces the old) ----
    // When the tween first begins to play, after its delay.
    TweenPtr OnStart(TweenCallback cb);
    // After every change of position.
    TweenPtr OnUpdate(TweenCallback cb);
    // At the end of every loop, the last included (before OnComplete).
    TweenPtr OnStepComplete(TweenCallback cb);
    // When the last loop ends (never for infinite loops).
    TweenPtr OnComplete(TweenCallback cb);
    // When the tween is killed, by Kill or by the auto-kill after completion.
    TweenPtr OnKill(TweenCallback cb);
    // When playing backwards reaches the start, or on Rewind.
    TweenPtr OnRewind(TweenCallback cb);

    // ---- Control (ignored, with a warning, for tweens inside a sequence) ----
    void Play();  // resumes in the current direction
    void Pause();
    void TogglePause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start (silently) and plays forward; with includeDelay the delay runs again.
    void Restart(bool includeDelay = true);
    // Back to the start (silently) and paused.
    void Rewind(bool includeDelay = true);
    // Jumps to the end, firing what lies on the way and OnComplete; auto-kills as a normal end would.
    // Does nothing for infinite loops.
    void Complete();
    // Stops the tween for good. With complete, it first goes to its end as Complete does (finite loops).
    void Kill(bool complete = false);
    // Jumps (silently) to `seconds` on the full timeline (loops included, delay excluded).
    void Goto(float seconds, bool andPlay = false);

    // ---- State ----
    // Not killed (a completed tween that is not auto-killed stays active).
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    // OnStart has happened (the delay is over and the tween has begun).
    bool IsStarted() const { return started_; }
    bool IsNested() const { return parent_ != nullptr; }
    // Seconds of one loop, or of all loops (-1 for infinite loops); the delay is not included.
    float Duration(bool includeLoops = true) const;
    // Seconds played, within the current loop or over all loops.
    float Elapsed(bool includeLoops = true) const;
    // Elapsed / Duration in [0, 1] (0 for infinite loops when includeLoops).
    float ElapsedPercentage(bool includeLoops = true) const;
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    LoopType loopType() const { return loopType_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    bool autoKill() const { return autoKill_; }
    const void* target() const { return target_; }
    // False once the object given to SetTarget has been freed.
    bool targetAlive() const { return !alive_ || *alive_; }

  protected:
    Tween();

    // Seconds of one loop.
    virtual double loopDuration() const = 0;
    // Runs once, when the tween is first reached: value tweens capture their start value here.
    virtual void Startup() {}
    // Shows the state at time `to` of loop `loop`, coming from `from` (both in loop time, already
    // turned around for the backward loops of a yoyo). `jumped`: the loop was entered by wrapping round
    // from the other end (Restart loops). `fromInclusive`: events lying exactly at `from` count as
    // passed (first play from the start, and after a wrap).
    virtual void Render(int loop, double from, double to, bool jumped, bool fromInclusive, bool silent) = 0;
    // Drops callbacks and captured functions (called once the tween is killed and idle).
    virtual void ReleaseResources();
    // Kills children along with this tween (sequences).
    virtual void OnKilled(bool silent) { (void)silent; }
    virtual void ApplyRelative(bool relative) { (void)relative; }
    virtual void ApplyFrom(bool relative) { (void)relative; }

    // Eased progress for linear progress t in [0, 1].
    float EaseAt(float t) const;
    // Runs a callback while keeping the tween's resources alive.
    void Fire(const TweenCallback& cb);
    // The callbacks themselves are guarded; derived classes check this after firing.
    bool killed() const { return killed_; }
    // Loop duration plus loops (infinite: a very large number), without the delay.
    double fullDuration() const;
    // The delay plus the full duration: what the tween takes up inside a sequence.
    double sequenceLength() const;
    Sequence* parent() const { return parent_; }

    // Positions closer than this count as equal (frame steps are floats).
    static constexpr double kEpsilon = 1e-5;

  private:
    friend class TweenManager;
    friend class Sequence;

    // Advances by dt seconds in the playing direction (the manager calls this).
    void Advance(double dt);
    // Moves to `position` on the full timeline and shows it, firing callbacks unless silent.
    void GotoPosition(double position, bool silent);
    void MoveTo(double position, bool silent);
    // A parent sequence moves this child to `local` seconds of its slot (the delay included).
    void GotoNested(double local, bool silent);
    // Goes to the end for Complete/Kill(true); true when the end was reached.
    bool CompleteNow();
    void MarkKilled(bool silent);
    void KillSilently() { MarkKilled(true); }
    int LoopOf(double position) const;
    bool Controllable(const char* what) const;
    void ReleaseIfIdle();

    // Settings
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0;
    std::function<float(float)> customEase_;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    const void* target_ = nullptr;
    std::shared_ptr<bool> alive_;

    // Callbacks
    TweenCallback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_, onRewind_;

    // Playback state
    Sequence* parent_ = nullptr;
    double position_ = 0;  // on the full timeline, delay excluded
    double delayElapsed_ = 0;
    double nestedLocal_ = -1;  // last slot time given by the parent sequence
    int completedLoops_ = 0;
    uint32_t moveId_ = 0;  // changes with every move; a callback that moves the tween ends the old move
    int busy_ = 0;         // depth of moves and callbacks under way
    bool playing_ = true;
    bool backwards_ = false;
    bool started_ = false;
    bool fresh_ = true;  // the next forward move starts at the very beginning
    bool complete_ = false;
    bool killed_ = false;
    bool released_ = false;
};

}  // namespace engine::tween
