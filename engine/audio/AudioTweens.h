// Tween shortcut for sound: a fade of an audio source's volume.
//
// The music's track switch fades the source out and in with these (in-out-sine, on unscaled time, set
// by the caller). The tween's target is the source, so tween::Kill(source) stops it and a tween whose
// source is freed is dropped without touching it.
#pragma once

#include "engine/tween/Tweener.h"

namespace engine {
class AudioSource;
}

namespace engine::tween {

TweenerPtr DOFade(AudioSource* source, float endVolume, float duration);

}  // namespace engine::tween
