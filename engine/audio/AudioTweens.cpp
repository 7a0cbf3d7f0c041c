/*
 * Wraps the source's volume getter and setter in a tween; both callbacks hold the raw pointer, so
 * setting the source as target ties the tween to it.
 */
#include "engine/audio/AudioTweens.h"

#include <cassert>

#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

TweenerPtr DOFade(AudioSource* source, float endVolume, float duration) {
    assert(source && "DOFade needs an audio source");
    auto t = TweenManager::Instance().To([source] { return source->volume(); },
                                         [source](float v) { source->set_volume(v); }, endVolume, duration);
    t->SetTarget(source);
    return t;
}

}  // namespace engine::tween
