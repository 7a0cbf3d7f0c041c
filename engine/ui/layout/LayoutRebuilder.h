// Runs automatic layout over a UI subtree, now or in this frame's Layout step.
//
// A rebuild walks the subtree (active objects only) in four passes: horizontal inputs bottom-up
// (CalculateLayoutInputHorizontal of every layout element), horizontal sizes top-down (fitters of an
// object before its groups), then the same two vertically. Marking finds the outermost chain of
// layout groups above the object and queues it with the UI system; queued roots are rebuilt once in
// the frame's Layout step. Screen code that needs sizes at once calls ForceRebuildLayoutImmediate.
#pragma once

#include "engine/core/Transform.h"

namespace engine::ui {

class LayoutRebuilder {
  public:
    // Rebuilds the layout of `rect`'s subtree at once (the canvas above is placed first).
    static void ForceRebuildLayoutImmediate(Transform* rect);
    // Queues the layout `rect` belongs to for this frame's Layout step. Does nothing for an object
    // that neither controls layout nor sits in a layout group.
    static void MarkLayoutForRebuild(Transform* rect);
    // The four passes on `root`'s subtree, without placing canvases.
    static void Rebuild(Transform* root);
};

}  // namespace engine::ui
