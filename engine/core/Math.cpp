/*
 * Packs colours into integers and builds and inverts affine matrices.
 */
#include "engine/core/Math.h"

namespace engine {

uint32_t Color::ToRGBA32() const {
    // Clamping first keeps each channel within its 8 bits: 0.5 becomes 128, 1.7 becomes 255.
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(mathf::Clamp01(v) * 255.f)); };
    return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}

Matrix2D Matrix2D::TRS(Vector2 t, float degrees, Vector2 s) {
    float r = degrees * mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    // Points are scaled, then rotated, then moved.
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Matrix2D Matrix2D::Inverse() const {
    float det = a * d - b * c;
    // A flattened matrix has no inverse; the zero matrix sends every point to the origin.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
