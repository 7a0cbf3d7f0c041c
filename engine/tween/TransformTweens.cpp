/*
 * Turns one call on a transform into a running tween: a shortcut checks the pointer, wraps a
 * getter and a setter of one property in lambdas and hands them to the manager's To or Shake. Bind
 * then makes the transform the target, which lets DOKill find the tween later and ties it to the
 * life of the game object. The lambdas hold the raw pointer and run long after the shortcut has
 * returned, so they depend on that target being set. The single-axis setters read the property
 * again on each write, so tweens on different axes can share one transform.
 */
#include "engine/tween/TransformTweens.h"

#include <cassert>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

TweenManager& M() {
    return TweenManager::Instance();
}

// Every shortcut works on its transform as target, which also ties it to the object's life.
template <class P>
P Bind(P tween, Transform* t, bool snapping = false) {
    // SetTarget returns the base TweenPtr, so its result is dropped and the tween itself is
    // returned below; callers keep the derived pointer type and can call its own methods.
    tween->SetTarget(t);
    // Decided at compile time, because ShakeTweener declares no SetSnapping: a shake takes its
    // snapping through ShakeSettings, and the shake shortcuts leave this parameter at its default.
    if constexpr (std::is_same_v<P, TweenerPtr>) tween->SetSnapping(snapping);
    return tween;
}

// Logs before asserting, since a failed assert ends the program and the log line is what names the
// shortcut that was called.
void Require(Transform* t, const char* what) {
    if (!t) Log::Error(std::string("tween: ") + what + " was given no transform");
    assert(t && "tween shortcut called without a transform");
}

// Sets every field, so the defaults in ShakeSettings never apply to shakes made here; the ones
// that count are the default arguments of the shortcut declarations.
ShakeSettings MakeShake(float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                        bool fadeOut, ShakeRandomness mode) {
    ShakeSettings s;
    s.duration = duration;
    s.strength = strength;
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.snapping = snapping;
    s.fadeOut = fadeOut;
    s.mode = mode;
    return s;
}

TweenerPtr Rotate(Transform* t, bool local, float end, float duration, RotateMode mode) {
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](float v) { local ? t->set_localRotation(v) : t->set_rotation(v); };
    auto tw = Bind(M().To(get, set, end, duration), t);
    // From 350 to 10 degrees, Fast turns 20 degrees forward through 0, while FastBeyond360 runs
    // back through the 340 degrees between the two numbers.
    tw->SetShortestRotation(mode == RotateMode::Fast);
    return tw;
}

}  // namespace

TweenerPtr DOMove(Transform* t, Vector3 end, float duration, bool snapping) {
    Require(t, "DOMove");
    return Bind(M().To([t] { return t->position(); }, [t](Vector3 v) { t->set_position(v); }, end, duration),
                t, snapping);
}

TweenerPtr DOMoveX(Transform* t, float end, float duration, bool snapping) {
    Require(t, "DOMoveX");
    // Reads the position at write time and replaces only x, so y and z keep whatever a DOMoveY or
    // other code has set meanwhile; a copy captured when the tween was made would pin them to old
    // values.
    auto set = [t](float x) {
        Vector3 p = t->position();
        p.x = x;
        t->set_position(p);
    };
    return Bind(M().To([t] { return t->position().x; }, set, end, duration), t, snapping);
}

TweenerPtr DOMoveY(Transform* t, float end, float duration, bool snapping) {
    Require(t, "DOMoveY");
    auto set = [t](float y) {
        Vector3 p = t->position();
        p.y = y;
        t->set_position(p);
    };
    return Bind(M().To([t] { return t->position().y; }, set, end, duration), t, snapping);
}

TweenerPtr DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
    Require(t, "DOLocalMove");
    return Bind(M().To([t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); }, end,
                       duration),
                t, snapping);
}

TweenerPtr DOLocalMoveX(Transform* t, float end, float duration, bool snapping) {
    Require(t, "DOLocalMoveX");
    // Getter and setter must both use the local position: mixing spaces would make the tween start
    // from a value that doesn't match what it writes.
    auto set = [t](float x) {
        Vector3 p = t->localPosition();
        p.x = x;
        t->set_localPosition(p);
    };
    return Bind(M().To([t] { return t->localPosition().x; }, set, end, duration), t, snapping);
}

TweenerPtr DOLocalMoveY(Transform* t, float end, float duration, bool snapping) {
    Require(t, "DOLocalMoveY");
    auto set = [t](float y) {
        Vector3 p = t->localPosition();
        p.y = y;
        t->set_localPosition(p);
    };
    return Bind(M().To([t] { return t->localPosition().y; }, set, end, duration), t, snapping);
}

TweenerPtr DOAnchorPos(Transform* t, Vector2 end, float duration, bool snapping) {
    Require(t, "DOAnchorPos");
    return Bind(M().To([t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->set_anchoredPosition(v); },
                       end, duration),
                t, snapping);
}

TweenerPtr DOAnchorPosX(Transform* t, float end, float duration, bool snapping) {
    Require(t, "DOAnchorPosX");
    // If y stands at 12 when this writes x = 30, the result is {30, 12}, so an X and a Y tween on
    // one transform combine.
    auto set = [t](float x) { t->set_anchoredPosition({x, t->anchoredPosition().y}); };
    return Bind(M().To([t] { return t->anchoredPosition().x; }, set, end, duration), t, snapping);
}

TweenerPtr DOAnchorPosY(Transform* t, float end, float duration, bool snapping) {
    Require(t, "DOAnchorPosY");
    auto set = [t](float y) { t->set_anchoredPosition({t->anchoredPosition().x, y}); };
    return Bind(M().To([t] { return t->anchoredPosition().y; }, set, end, duration), t, snapping);
}

TweenerPtr DOSizeDelta(Transform* t, Vector2 end, float duration, bool snapping) {
    Require(t, "DOSizeDelta");
    return Bind(
        M().To([t] { return t->sizeDelta(); }, [t](Vector2 v) { t->set_sizeDelta(v); }, end, duration), t,
        snapping);
}

TweenerPtr DOScale(Transform* t, Vector3 end, float duration) {
    Require(t, "DOScale");
    return Bind(
        M().To([t] { return t->localScale(); }, [t](Vector3 v) { t->set_localScale(v); }, end, duration), t);
}

TweenerPtr DOScale(Transform* t, float end, float duration) {
    // A scale of 2 becomes {2, 2, 2}; the null check happens in the overload called here.
    return DOScale(t, Vector3{end, end, end}, duration);
}

TweenerPtr DOLocalRotate(Transform* t, float endDegrees, float duration, RotateMode mode) {
    Require(t, "DOLocalRotate");
    return Rotate(t, true, endDegrees, duration, mode);
}

TweenerPtr DORotate(Transform* t, float endDegrees, float duration, RotateMode mode) {
    Require(t, "DORotate");
    return Rotate(t, false, endDegrees, duration, mode);
}

ShakeTweenerPtr DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                                bool snapping, bool fadeOut, ShakeRandomness mode) {
    // The Vector3 argument selects the overload below, so this doesn't call itself.
    return DOShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, snapping,
                           fadeOut, mode);
}

ShakeTweenerPtr DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                bool snapping, bool fadeOut, ShakeRandomness mode) {
    Require(t, "DOShakePosition");
    auto s = MakeShake(duration, strength, vibrato, randomness, snapping, fadeOut, mode);
    // The setter writes the whole local position, so a local move running on the same transform at
    // the same time competes with the shake, and the later write in a frame wins.
    return Bind(M().Shake([t] { return t->localPosition(); }, [t](Vector3 v) { t->set_localPosition(v); }, s),
                t);
}

ShakeTweenerPtr DOShakeAnchorPos(Transform* t, float duration, float strength, int vibrato, float randomness,
                                 bool snapping, bool fadeOut, ShakeRandomness mode) {
    return DOShakeAnchorPos(t, duration, Vector2{strength, strength}, vibrato, randomness, snapping, fadeOut,
                            mode);
}

ShakeTweenerPtr DOShakeAnchorPos(Transform* t, float duration, Vector2 strength, int vibrato,
                                 float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
    Require(t, "DOShakeAnchorPos");
    auto s =
        MakeShake(duration, Vector3{strength.x, strength.y, 0}, vibrato, randomness, snapping, fadeOut, mode);
    // ShakeTweener works on Vector3, so the anchored position is widened on reading and cut back
    // to x and y on writing.
    return Bind(M().Shake([t] { return Vector3(t->anchoredPosition()); },
                          [t](Vector3 v) { t->set_anchoredPosition(v.xy()); }, s),
                t);
}

int DOKill(Transform* t, bool complete) {
    // Matches the target that Bind set; a tween given another target afterwards with SetTarget is
    // no longer found through this transform.
    return M().Kill(t, complete);
}

}  // namespace engine::tween
