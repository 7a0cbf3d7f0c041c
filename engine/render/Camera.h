// An orthographic camera: which part of the world is seen, which layers, and into what target.
//
// Cameras draw in order of depth. orthographicSize is half the visible height in world units; the
// width follows the output's aspect. A camera with a target texture draws into it instead of the screen
// (used for captures). Camera::main() is the enabled camera named "Main Camera", else the first one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RenderTexture;

class Camera : public Component {
  public:
    enum class ClearFlags { SolidColor, DepthOnly, Nothing };

    float orthographicSize = 5;
    float depth = 0;
    uint32_t cullingMask = 0xFFFFFFFFu;  // one bit per layer
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    std::shared_ptr<RenderTexture> targetTexture;

    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    // Output size in pixels (the target texture's, else the screen's).
    Vector2Int pixelSize() const;
    // World units -> output pixels with y down (what the renderer takes).
    Matrix2D viewMatrix() const;
    // Screen points have their origin at the bottom-left, in pixels.
    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 ViewportToWorldPoint(Vector2 viewport) const;
    Vector2 WorldToViewportPoint(Vector2 world) const;
    // Half the diagonal of the visible area in world units.
    float halfDiagonal() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::vector<Camera*>& Registry();
};

// Converts a screen point into a point in a rect transform's local space, seen through `camera`
// (nullptr: the rect lives directly in screen pixels). Returns false when it cannot be mapped.
class Transform;
bool ScreenPointToLocalPointInRectangle(const Transform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);
bool RectangleContainsScreenPoint(const Transform& rect, Vector2 screenPoint, const Camera* camera);

}  // namespace engine
