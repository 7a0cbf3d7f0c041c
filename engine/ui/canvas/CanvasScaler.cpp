#include "engine/ui/canvas/CanvasScaler.h"

#include <cmath>

namespace engine::ui {

void CanvasScaler::set_referenceResolution(Vector2 r) {
    reference_ = {r.x > 0 ? r.x : 1.f, r.y > 0 ? r.y : 1.f};
}

float CanvasScaler::ScaleFactorFor(Vector2Int screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // Blend the width and height ratios in log space so that 0.5 treats both axes alike.
    float logW = std::log2(static_cast<float>(screen.x) / reference_.x);
    float logH = std::log2(static_cast<float>(screen.y) / reference_.y);
    float f = std::exp2(logW + (logH - logW) * match_);
    return f > 0 ? f : 1.f;
}

Vector2 CanvasScaler::CanvasSizeFor(Vector2Int screen) const {
    float f = ScaleFactorFor(screen);
    if (mode_ == ScaleMode::ScaleWithScreenSize && match_ == 0 && screen.x > 0) {
        // Matching width exactly: the canvas is the reference width, whatever rounding the log gives.
        return {reference_.x, reference_.x * static_cast<float>(screen.y) / static_cast<float>(screen.x)};
    }
    return {static_cast<float>(screen.x) / f, static_cast<float>(screen.y) / f};
}

}  // namespace engine::ui
