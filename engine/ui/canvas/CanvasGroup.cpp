/*
 * Both queries walk from the object up through its parents on each call, caching nothing, and end
 * at the root or after an object whose enabled group ignores its parents.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

bool CanvasGroup::AllowsInteraction(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent()) {
        bool stop = false;
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            if (!g->interactable_) return false;
            // Only notes the stop, so other groups on this same object are still checked.
            stop = stop || g->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return true;
}

float CanvasGroup::CombinedAlpha(const GameObject& obj) {
    float a = 1;
    for (const GameObject* o = &obj; o; o = o->parent()) {
        bool stop = false;
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            // A group at 0.5 under a parent group at 0.5 gives 0.25, or 0.5 if the lower one
            // ignores its parents.
            a *= g->alpha_;
            stop = stop || g->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return a;
}

}  // namespace engine::ui
