// TweenManager: keeps the live tweens of one engine and advances them once per frame after LateUpdate.
//
// Every top-level tween belongs to a manager from creation until it is killed (tweens inside a
// sequence belong to the sequence). Each frame the manager advances the playing tweens on scaled time,
// or on unscaled time for those set with SetUpdate(true), so the latter keep moving while the time
// scale is 0; completed tweens with auto-kill are then killed. Instance() is the manager of the current
// engine: made on first use, registered as an engine system and owned by the engine, so it goes with
// it. A manager can also be made on its own and stepped by hand (Update) in tests and tools.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

class TweenManager final : public EngineSystem {
  public:
    // A manager stepped by hand; with an engine it is also registered there (destroy it before the
    // engine, which it leaves on destruction).
    explicit TweenManager(Engine* engine = nullptr);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current engine's manager (a process-wide manager nobody steps when there is no engine).
    static TweenManager& Instance();

    // ---- Creating (the new tween plays from the next update on) ----
    TweenerPtr To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
    TweenerPtr To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration);
    TweenerPtr To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration);
    TweenerPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration);
    // Tweens only the alpha of a colour property (fades of images and texts).
    TweenerPtr ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                       float duration);
    ShakeTweenerPtr Shake(ShakeTweener::Getter getter, ShakeTweener::Setter setter,
                          const ShakeSettings& settings);
    SequencePtr NewSequence();
    // Schedules a tween made with Tweener::Create, ShakeTweener::Create or Sequence::Create.
    void Add(const TweenPtr& tween);

    // ---- By target (top-level tweens whose SetTarget key is `target`; nullptr matches nothing) ----
    // Kills them (completing them first with `complete`); returns how many were killed.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const void* target);
    int Pause(const void* target);
    int Play(const void* target);
    // Whether a live tween works on `target` (and, with alsoCheckPlaying, is playing).
    bool IsTweening(const void* target, bool alsoCheckPlaying = false) const;
    std::vector<TweenPtr> TweensOf(const void* target) const;
    // Live top-level tweens (playing or not).
    int activeCount() const;

    // ---- Stepping ----
    // Advances the playing tweens: scaled ones by scaledDt seconds, unscaled ones by unscaledDt.
    void Update(float scaledDt, float unscaledDt);
    // The engine's step: Update with this frame's Time deltas.
    void PostLateUpdate() override;

  private:
    TweenManager(Engine* engine, bool ownedByEngine);
    void Prune();

    Engine* engine_ = nullptr;
    bool ownedByEngine_ = false;
    bool updating_ = false;
    std::vector<TweenPtr> tweens_;
};

}  // namespace engine::tween
