/*
 * Keeps a shared list of enabled cameras and converts points between world, screen, viewport and
 * rect-local space. Conversions through a camera rest on viewMatrix(), whose output has y down;
 * the screen functions flip y with pixelSize() to get a bottom-left origin. Cameras join the list
 * in OnEnable and leave it in OnDisable, so list order is the order of enabling, and main() falls
 * back on the earliest entry.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

namespace engine {

std::vector<Camera*>& Camera::Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

Camera* Camera::main() {
    auto& all = Registry();
    for (Camera* c : all)
        if (c->gameObject()->name() == "Main Camera") return c;
    return all.empty() ? nullptr : all.front();
}

void Camera::OnEnable() {
    Registry().push_back(this);
}
void Camera::OnDisable() {
    // The list holds raw pointers, so a camera has to leave it before it is destroyed.
    std::erase(Registry(), this);
}

Vector2Int Camera::pixelSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return Screen::size();
}

Matrix2D Camera::viewMatrix() const {
    Vector2Int px = pixelSize();
    // Pixels per world unit: an output 1080 pixels high with size 5 gives 108. The offsets below
    // put the camera's position at the centre of the output.
    float ppu = orthographicSize > 0 ? px.y / (2 * orthographicSize) : 1.f;
    Vector2 c = transform()->position().xy();
    return {ppu, 0, 0, -ppu, px.x / 2.f - c.x * ppu, px.y / 2.f + c.y * ppu};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
    Vector2 p = viewMatrix().MultiplyPoint(world);
    return {p.x, pixelSize().y - p.y};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    Vector2 p{screen.x, pixelSize().y - screen.y};
    return viewMatrix().Inverse().MultiplyPoint(p);
}

Vector2 Camera::ViewportToWorldPoint(Vector2 vp) const {
    Vector2Int px = pixelSize();
    return ScreenToWorldPoint({vp.x * px.x, vp.y * px.y});
}

Vector2 Camera::WorldToViewportPoint(Vector2 world) const {
    Vector2Int px = pixelSize();
    Vector2 s = WorldToScreenPoint(world);
    // An output with no width or height yields 0 here instead of a division by zero.
    return {px.x ? s.x / px.x : 0, px.y ? s.y / px.y : 0};
}

float Camera::halfDiagonal() const {
    Vector2Int px = pixelSize();
    float aspect = px.y ? static_cast<float>(px.x) / px.y : 1.f;
    float h = orthographicSize, w = orthographicSize * aspect;
    return std::sqrt(h * h + w * w);
}

bool ScreenPointToLocalPointInRectangle(const Transform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    Vector2 world = camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
    Matrix2D inv = rect.worldToLocalMatrix();
    // An all-zero linear part would send every point to one spot, so the point counts as
    // unmappable and localPoint stays untouched.
    if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) return false;
    localPoint = inv.MultiplyPoint(world);
    return true;
}

bool RectangleContainsScreenPoint(const Transform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
