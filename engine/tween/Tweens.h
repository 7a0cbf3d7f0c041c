// Tweens: the entry point of the tween library, free functions on the current engine's tween manager.
//
// Include this header to make tweens: To(getter, setter, end, duration) for any float, Vector2,
// Vector3 or Color property, ToAlpha for the alpha of a colour, Shake for a position shake and
// NewSequence for timelines; Kill, Complete and IsTweening work on the tweens of a target. The
// shortcuts for transforms are in TransformTweens.h. Everything here forwards to
// TweenManager::Instance(), the manager that the engine steps after LateUpdate.
//     tween::To([&] { return volume; }, [&](float v) { volume = v; }, 0.f, 0.75f)
//         ->SetEase(tween::Ease::InOutSine)->SetUpdate(true)->OnComplete([] { ... });
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

inline TweenerPtr To(std::function<float()> getter, std::function<void(float)> setter, float end,
                     float duration) {
    return TweenManager::Instance().To(std::move(getter), std::move(setter), end, duration);
}
inline TweenerPtr To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                     float duration) {
    return TweenManager::Instance().To(std::move(getter), std::move(setter), end, duration);
}
inline TweenerPtr To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                     float duration) {
    return TweenManager::Instance().To(std::move(getter), std::move(setter), end, duration);
}
inline TweenerPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                     float duration) {
    return TweenManager::Instance().To(std::move(getter), std::move(setter), end, duration);
}
// Tweens only the alpha channel of a colour property (image and text fades).
inline TweenerPtr ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                          float duration) {
    return TweenManager::Instance().ToAlpha(std::move(getter), std::move(setter), endAlpha, duration);
}
inline ShakeTweenerPtr Shake(ShakeTweener::Getter getter, ShakeTweener::Setter setter,
                             const ShakeSettings& settings) {
    return TweenManager::Instance().Shake(std::move(getter), std::move(setter), settings);
}
inline SequencePtr NewSequence() {
    return TweenManager::Instance().NewSequence();
}

// Kills the tweens of `target` (completing them first with `complete`); returns how many.
inline int Kill(const void* target, bool complete = false) {
    return TweenManager::Instance().Kill(target, complete);
}
inline int KillAll(bool complete = false) {
    return TweenManager::Instance().KillAll(complete);
}
inline int Complete(const void* target) {
    return TweenManager::Instance().Complete(target);
}
inline bool IsTweening(const void* target, bool alsoCheckPlaying = false) {
    return TweenManager::Instance().IsTweening(target, alsoCheckPlaying);
}

}  // namespace engine::tween
