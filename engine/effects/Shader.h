// The built-in shaders: named drawing programs that read a material's parameters.
//
// This engine draws with vertex colours and textured triangles only, so a "shader" is a small CPU
// program (run by MaterialDraw) that reshapes, tints or re-textures the geometry of a sprite, an
// image or a particle before it is drawn. Shaders are found by name and live for the whole process;
// materials point at them. The programs and the parameters each one reads:
//  - "UI/Default", "Particles/Alpha", "Particles/Additive": tint by "_Color"; "_MainTex" replaces the
//    picture.
//  - "UI/Sector": only the sector of "_Angle" degrees (360 a full circle, opening centred on the
//    picture's up direction) around the picture's centre is drawn.
//  - "UI/Outline": "_MainTex" drawn with an outline of "_OutlineColor", "_OutlineWidth" texels wide,
//    around its opaque parts (inside the picture's rectangle).
//  - "Effects/WarningRange": a warning area. The shape (a sector of "_Float_Angle" degrees) is drawn
//    faintly ("_BaseAlpha") and filled by "_Float_Process" (0..1): growing from the centre, or from
//    the bottom edge up when "_FillFromBottom" is 1.
//  - "Effects/Tiled": "_Tex01" (else "_MainTex", else the picture) repeated by "_Tex01_ST" (tiling
//    x, y, offset z, w), as ropes and beams stretched to a length are.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ShaderKind { Default = 0, Sector = 1, Outline = 2, WarningRange = 3, Tiled = 4 };

inline constexpr std::array<std::pair<ShaderKind, std::string_view>, 5> kShaderKindNames{{
    {ShaderKind::Default, "Default"},
    {ShaderKind::Sector, "Sector"},
    {ShaderKind::Outline, "Outline"},
    {ShaderKind::WarningRange, "WarningRange"},
    {ShaderKind::Tiled, "Tiled"},
}};

class Shader {
  public:
    constexpr Shader(std::string_view name, ShaderKind kind, BlendMode blend)
        : name_(name), kind_(kind), blend_(blend) {}

    // The shader of that name; null for a name no built-in shader has.
    static const Shader* Find(std::string_view name);
    // "UI/Default".
    static const Shader& Default();
    // Every built-in shader, in a fixed order.
    static const std::array<Shader, 7>& all();

    std::string_view name() const { return name_; }
    ShaderKind kind() const { return kind_; }
    // How materials of this shader blend unless they choose otherwise.
    BlendMode blendMode() const { return blend_; }

    // What a parameter reads as when no material or block sets it (nothing: 0 / clear / none).
    std::optional<float> DefaultFloat(std::string_view property) const;
    std::optional<Vector4> DefaultVector(std::string_view property) const;

  private:
    std::string_view name_;
    ShaderKind kind_;
    BlendMode blend_;
};

}  // namespace engine
