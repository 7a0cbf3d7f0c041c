// TransformTweens: tween shortcuts for transforms (moves, anchored moves, size, scale, rotation, shakes).
//
// Each shortcut makes a tween on the current engine's manager whose target is the transform, so
// DOKill(transform) (or tween::Kill(transform)) stops every tween made here for it, and a tween whose
// object is freed is dropped without touching it. Moves along one axis leave the other axes free for
// other code or tweens. Shakes move in the xy plane and end exactly at the position they started from.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// Fast: the rotation takes the short way round (at most 180°); FastBeyond360: it runs through every
// degree between the start and the end angle (720 turns twice).
enum class RotateMode { Fast, FastBeyond360 };

// World position.
TweenerPtr DOMove(Transform* t, Vector3 end, float duration, bool snapping = false);
TweenerPtr DOMoveX(Transform* t, float end, float duration, bool snapping = false);
TweenerPtr DOMoveY(Transform* t, float end, float duration, bool snapping = false);
// Local position.
TweenerPtr DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
TweenerPtr DOLocalMoveX(Transform* t, float end, float duration, bool snapping = false);
TweenerPtr DOLocalMoveY(Transform* t, float end, float duration, bool snapping = false);
// Anchored position and size delta of a rect transform.
TweenerPtr DOAnchorPos(Transform* t, Vector2 end, float duration, bool snapping = false);
TweenerPtr DOAnchorPosX(Transform* t, float end, float duration, bool snapping = false);
TweenerPtr DOAnchorPosY(Transform* t, float end, float duration, bool snapping = false);
TweenerPtr DOSizeDelta(Transform* t, Vector2 end, float duration, bool snapping = false);
// Local scale (a float scales x, y and z alike).
TweenerPtr DOScale(Transform* t, Vector3 end, float duration);
TweenerPtr DOScale(Transform* t, float end, float duration);
// Z rotation in degrees, local or world.
TweenerPtr DOLocalRotate(Transform* t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenerPtr DORotate(Transform* t, float endDegrees, float duration, RotateMode mode = RotateMode::Fast);
// Shakes of the local position and of the anchored position (see ShakeTweener for the model).
ShakeTweenerPtr DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                                float randomness = 90, bool snapping = false, bool fadeOut = true,
                                ShakeRandomness mode = ShakeRandomness::Full);
ShakeTweenerPtr DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                float randomness = 90, bool snapping = false, bool fadeOut = true,
                                ShakeRandomness mode = ShakeRandomness::Full);
ShakeTweenerPtr DOShakeAnchorPos(Transform* t, float duration, float strength = 100, int vibrato = 10,
                                 float randomness = 90, bool snapping = false, bool fadeOut = true,
                                 ShakeRandomness mode = ShakeRandomness::Full);
ShakeTweenerPtr DOShakeAnchorPos(Transform* t, float duration, Vector2 strength, int vibrato = 10,
                                 float randomness = 90, bool snapping = false, bool fadeOut = true,
                                 ShakeRandomness mode = ShakeRandomness::Full);

// Kills the tweens of this transform (completing them first with `complete`); returns how many.
int DOKill(Transform* t, bool complete = false);

}  // namespace engine::tween
