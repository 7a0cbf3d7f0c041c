// UiTweens: tween shortcuts for UI components: fades and colours of graphics, image fills, group fades.
//
// Each shortcut makes a tween on the current engine's manager whose target is the component, so
// tween::Kill(component) stops it and a tween whose component is freed is dropped without touching it.
// DOFade on a graphic moves only its alpha (images, raw images and texts alike, since all are
// graphics); DOColor moves all four channels; DOFillAmount moves an image's fill in [0, 1].
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine::ui

namespace engine::tween {

TweenerPtr DOFade(ui::Graphic* graphic, float endAlpha, float duration);
TweenerPtr DOColor(ui::Graphic* graphic, Color end, float duration);
TweenerPtr DOFillAmount(ui::Image* image, float end, float duration);
TweenerPtr DOFade(ui::CanvasGroup* group, float endAlpha, float duration);

}  // namespace engine::tween
