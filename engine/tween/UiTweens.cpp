/*
 * Makes tweens for UI components by wrapping a property's getter and setter in lambdas for the
 * current engine's manager. The lambdas hold raw pointers, so each shortcut also sets the
 * component as the tween's target, which is what lets the tween stop once the component is freed.
 * Callers must pass a non-null component.
 */
#include "engine/tween/UiTweens.h"

#include <cassert>

#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Image.h"

namespace engine::tween {

TweenerPtr DOFade(ui::Graphic* graphic, float endAlpha, float duration) {
    assert(graphic && "DOFade needs a graphic");
    auto t =
        TweenManager::Instance().ToAlpha([graphic] { return graphic->color(); },
                                         [graphic](Color c) { graphic->set_color(c); }, endAlpha, duration);
    // Set before the first step, which comes with a later manager update, so the raw pointer is
    // not read before the target guards it.
    t->SetTarget(graphic);
    return t;
}

TweenerPtr DOColor(ui::Graphic* graphic, Color end, float duration) {
    assert(graphic && "DOColor needs a graphic");
    // Writes all four channels at each step, so a colour set meanwhile by other code is
    // overwritten.
    auto t = TweenManager::Instance().To([graphic] { return graphic->color(); },
                                         [graphic](Color c) { graphic->set_color(c); }, end, duration);
    t->SetTarget(graphic);
    return t;
}

TweenerPtr DOFillAmount(ui::Image* image, float end, float duration) {
    assert(image && "DOFillAmount needs an image");
    // An end of 1.5 becomes 1; the fill starts from whatever the image shows when the tween
    // begins.
    auto t = TweenManager::Instance().To([image] { return image->fillAmount(); },
                                         [image](float v) { image->set_fillAmount(v); }, mathf::Clamp01(end),
                                         duration);
    t->SetTarget(image);
    return t;
}

TweenerPtr DOFade(ui::CanvasGroup* group, float endAlpha, float duration) {
    assert(group && "DOFade needs a canvas group");
    auto t = TweenManager::Instance().To([group] { return group->alpha(); },
                                         [group](float v) { group->set_alpha(v); }, endAlpha, duration);
    t->SetTarget(group);
    return t;
}

}  // namespace engine::tween
