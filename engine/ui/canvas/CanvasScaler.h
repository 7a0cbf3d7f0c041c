// Decides how many canvas units a screen-space canvas has: the reference 1080 x 2400 portrait screen
// scaled to the real screen, matching its width.
//
// Sits on the root object of a screen-space canvas; the canvas asks it for the canvas size when it
// places itself each frame. With ScaleWithScreenSize and matchWidthOrHeight 0 the canvas is always
// 1080 units wide and 1080 × H / W units tall, so a 1080 x 1920 screen gives a 1080 x 1920 canvas and
// the game's adaptation factor (canvas height / 2400) is 0.8. ConstantPixelSize keeps
// scaleFactor pixels per unit instead.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode() const { return mode_; }
    void set_uiScaleMode(ScaleMode m) { mode_ = m; }
    Vector2 referenceResolution() const { return reference_; }
    void set_referenceResolution(Vector2 r);
    // 0 matches width, 1 matches height; values between blend logarithmically.
    float matchWidthOrHeight() const { return match_; }
    void set_matchWidthOrHeight(float m) { match_ = mathf::Clamp01(m); }
    // Pixels per unit in ConstantPixelSize mode.
    float scaleFactor() const { return scaleFactor_; }
    void set_scaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1.f; }

    // Screen pixels per canvas unit for a screen of `screenPixels`.
    float ScaleFactorFor(Vector2Int screenPixels) const;
    // The canvas size in units for a screen of `screenPixels`.
    Vector2 CanvasSizeFor(Vector2Int screenPixels) const;

  private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1080, 2400};
    float match_ = 0;
    float scaleFactor_ = 1;
};

inline constexpr std::array<std::pair<CanvasScaler::ScaleMode, std::string_view>, 2> kScaleModeNames{{
    {CanvasScaler::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
    {CanvasScaler::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
}};

}  // namespace engine::ui
