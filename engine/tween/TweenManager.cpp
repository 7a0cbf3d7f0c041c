/*
 * Turns getter and setter pairs into tweens, keeps them in one list and steps them each frame. The
 * typed calls pack their value into the four-float array of Tweener, so a single tweener class
 * serves them all, and each creating call ends in Add, which lists the tween. Update walks a copy
 * of that list, because callbacks may add or kill tweens while it runs. A tween that is killed or
 * joins a sequence is only flagged at first and stays listed until Prune sweeps it out, so the
 * queries and by-target calls test killed_ and parent_ themselves.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine::tween {
namespace {

// Managers made by Instance(), one per engine; an entry expires with its engine.
std::vector<std::pair<Engine*, std::weak_ptr<TweenManager>>>& Registry() {
    // The pointers are weak so that the registry never prolongs a manager's life; the lasting
    // reference is the one in the engine's services.
    static std::vector<std::pair<Engine*, std::weak_ptr<TweenManager>>> registry;
    return registry;
}

// Packs a value from the front and fills the rest with zeros. Tweener works only on the first
// `components` entries, so the padding never reaches a setter.
Tweener::Values Pack(float v) {
    return {v, 0, 0, 0};
}
Tweener::Values Pack(Vector2 v) {
    return {v.x, v.y, 0, 0};
}
Tweener::Values Pack(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}
Tweener::Values Pack(Color c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

TweenManager::TweenManager(Engine* engine) : TweenManager(engine, false) {}

// Both kinds of manager register as a system; ownedByEngine only decides whether the destructor
// unregisters.
TweenManager::TweenManager(Engine* engine, bool ownedByEngine)
    : engine_(engine), ownedByEngine_(ownedByEngine) {
    if (engine_) engine_->AddSystem(this);
}

TweenManager::~TweenManager() {
    // An engine-owned manager goes after the engine's system list and world; nothing to leave there.
    if (engine_ && !ownedByEngine_) engine_->RemoveSystem(this);
    // Whatever still runs stops without callbacks: its objects may be gone already.
    auto tweens = std::move(tweens_);
    // The list was moved out first, so tweens_ is already empty while the kills run and nothing
    // can change the vector under this loop. Nested tweens are left to their sequence.
    for (auto& t : tweens)
        if (!t->parent_) t->KillSilently();
}

TweenManager& TweenManager::Instance() {
    Engine* engine = Engine::current();
    if (!engine) {
        // Without an engine, all callers share this one manager, which lives until the process
        // ends.
        static TweenManager detached;
        return detached;
    }
    auto& registry = Registry();
    // A new engine may get the address of a freed one, so dead entries go before the pointers are
    // compared. This also keeps the registry from growing with each engine made.
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    for (auto& [owner, manager] : registry)
        if (owner == engine)
            if (auto m = manager.lock()) return *m;
    // The private constructor is out of reach for std::make_shared, hence the plain new. The
    // services entry below keeps the manager alive after `made` goes out of scope, which the
    // returned reference relies on.
    std::shared_ptr<TweenManager> made(new TweenManager(engine, true));
    engine->services.push_back(made);
    registry.emplace_back(engine, made);
    return *made;
}

// ---- Creating ----

TweenerPtr TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                            float duration) {
    // Create only stores the functions; the getter is first called when the tween captures its
    // start value. Create does not schedule anything either, so Add must follow.
    auto t = Tweener::Create(
        1, [g = std::move(getter)] { return Pack(g()); },
        [s = std::move(setter)](const Tweener::Values& v) { s(v[0]); }, Pack(end), duration);
    Add(t);
    return t;
}

TweenerPtr TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                            float duration) {
    auto t = Tweener::Create(
        2, [g = std::move(getter)] { return Pack(g()); },
        [s = std::move(setter)](const Tweener::Values& v) {
            s({v[0], v[1]});
        },
        Pack(end), duration);
    Add(t);
    return t;
}

TweenerPtr TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                            float duration) {
    auto t = Tweener::Create(
        3, [g = std::move(getter)] { return Pack(g()); },
        [s = std::move(setter)](const Tweener::Values& v) {
            s({v[0], v[1], v[2]});
        },
        Pack(end), duration);
    Add(t);
    return t;
}

TweenerPtr TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                            float duration) {
    auto t = Tweener::Create(
        4, [g = std::move(getter)] { return Pack(g()); },
        [s = std::move(setter)](const Tweener::Values& v) {
            s({v[0], v[1], v[2], v[3]});
        },
        Pack(end), duration);
    Add(t);
    return t;
}

TweenerPtr TweenManager::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter,
                                 float endAlpha, float duration) {
    // Only the alpha moves; the colour channels are read fresh at every step, so a colour change made
    // meanwhile by other code is kept.
    auto get = std::make_shared<std::function<Color()>>(std::move(getter));
    // Both lambdas need the getter, so they share one instance instead of each holding a copy with
    // its own captured state. Halfway through a linear fade from 1 to 0 the setter gets the colour
    // of that moment with alpha 0.5.
    auto t = Tweener::Create(
        1, [get] { return Pack((*get)().a); },
        [get, s = std::move(setter)](const Tweener::Values& v) { s((*get)().WithAlpha(v[0])); },
        Pack(endAlpha), duration);
    Add(t);
    return t;
}

ShakeTweenerPtr TweenManager::Shake(ShakeTweener::Getter getter, ShakeTweener::Setter setter,
                                    const ShakeSettings& settings) {
    auto t = ShakeTweener::Create(std::move(getter), std::move(setter), settings);
    Add(t);
    return t;
}

SequencePtr TweenManager::NewSequence() {
    auto s = Sequence::Create();
    Add(s);
    return s;
}

void TweenManager::Add(const TweenPtr& tween) {
    if (!tween || tween->killed_ || tween->parent_) return;
    // During Update the sweep is left to the Prune at its end.
    if (!updating_) Prune();
    // Adding a listed tween again changes nothing; a second entry would advance it twice per
    // frame.
    if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) tweens_.push_back(tween);
}

// ---- By target ----

std::vector<TweenPtr> TweenManager::TweensOf(const void* target) const {
    // The result is a snapshot that shares ownership, so callers can loop over it while callbacks
    // add, kill or release tweens.
    std::vector<TweenPtr> out;
    if (!target) return out;
    for (auto& t : tweens_)
        if (!t->killed_ && !t->parent_ && t->target_ == target) out.push_back(t);
    return out;
}

int TweenManager::Kill(const void* target, bool complete) {
    int n = 0;
    for (auto& t : TweensOf(target)) {
        if (t->killed_) continue;  // an earlier kill's callback may have killed it
        t->Kill(complete);
        ++n;
    }
    return n;
}

int TweenManager::KillAll(bool complete) {
    // Iterates over a copy, so tweens that callbacks add meanwhile are not killed by this call.
    auto tweens = tweens_;
    int n = 0;
    for (auto& t : tweens) {
        if (t->killed_ || t->parent_) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

int TweenManager::Complete(const void* target) {
    int n = 0;
    for (auto& t : TweensOf(target)) {
        // Tweens with a negative loop count are left running and are not counted.
        if (t->killed_ || t->loops_ < 0) continue;
        t->Complete();
        ++n;
    }
    return n;
}

int TweenManager::Pause(const void* target) {
    int n = 0;
    for (auto& t : TweensOf(target)) {
        // The count is of matching tweens, including those that were paused already.
        t->Pause();
        ++n;
    }
    return n;
}

int TweenManager::Play(const void* target) {
    int n = 0;
    for (auto& t : TweensOf(target)) {
        t->Play();
        ++n;
    }
    return n;
}

bool TweenManager::IsTweening(const void* target, bool alsoCheckPlaying) const {
    if (!target) return false;
    for (auto& t : tweens_)
        if (!t->killed_ && !t->parent_ && t->target_ == target && (!alsoCheckPlaying || t->playing_))
            return true;
    return false;
}

int TweenManager::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const TweenPtr& t) { return !t->killed_ && !t->parent_; }));
}

// ---- Stepping ----

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (updating_) return;  // a callback stepping the manager again would advance tweens twice
    updating_ = true;
    // Tweens made by callbacks during this pass wait for the next one.
    auto tweens = tweens_;
    for (auto& t : tweens) {
        // Tested at each turn, since a callback earlier in this pass may have killed the tween or
        // put it in a sequence.
        if (t->killed_ || t->parent_) continue;
        if (!t->targetAlive()) {
            t->KillSilently();  // its object is gone: never touch it again
            continue;
        }
        // Comes after the target check, so a paused tween is dropped too once its object is gone.
        if (!t->playing_) continue;
        t->Advance(t->ignoreTimeScale_ ? unscaledDt : scaledDt);
        // The flags are read again after Advance because its callbacks may have killed the tween,
        // restarted it or switched auto-kill off.
        if (!t->killed_ && t->complete_ && !t->playing_ && t->autoKill_) t->MarkKilled(false);
    }
    updating_ = false;
    Prune();
}

void TweenManager::PostLateUpdate() {
    Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::Prune() {
    // Erasing drops only the manager's reference; a caller or a sequence that holds the tween
    // keeps it.
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->parent_; });
}

}  // namespace engine::tween
