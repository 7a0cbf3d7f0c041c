/*
 * Holds the fixed table of shaders and finds entries by a linear search for the exact name. The
 * table is a function-local static built on first use, so the pointers and references handed out
 * refer to its own entries, not to copies. Parameter defaults follow the shader's kind, not its
 * name, so shaders of one kind share them.
 */
#include "engine/effects/Shader.h"

namespace engine {

const std::array<Shader, 7>& Shader::all() {
    static const std::array<Shader, 7> shaders{{
        {"UI/Default", ShaderKind::Default, BlendMode::Alpha},
        {"Particles/Alpha", ShaderKind::Default, BlendMode::Alpha},
        {"Particles/Additive", ShaderKind::Default, BlendMode::Additive},
        {"UI/Sector", ShaderKind::Sector, BlendMode::Alpha},
        {"UI/Outline", ShaderKind::Outline, BlendMode::Alpha},
        {"Effects/WarningRange", ShaderKind::WarningRange, BlendMode::Alpha},
        {"Effects/Tiled", ShaderKind::Tiled, BlendMode::Alpha},
    }};
    return shaders;
}

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : all())
        if (s.name() == name) return &s;
    return nullptr;
}

const Shader& Shader::Default() {
    // Relies on "UI/Default" being the first entry; reordering the table would change the default.
    return all()[0];
}

std::optional<float> Shader::DefaultFloat(std::string_view p) const {
    switch (kind_) {
        case ShaderKind::Sector:
            if (p == "_Angle") return 360.f;
            break;
        case ShaderKind::Outline:
            if (p == "_OutlineWidth") return 2.f;
            break;
        case ShaderKind::WarningRange:
            // Left unset, the area reads as a full circle, completely filled.
            if (p == "_Float_Process") return 1.f;
            if (p == "_Float_Angle") return 360.f;
            if (p == "_BaseAlpha") return 0.3f;
            if (p == "_FillFromBottom") return 0.f;
            break;
        default:
            break;
    }
    return std::nullopt;
}

std::optional<Vector4> Shader::DefaultVector(std::string_view p) const {
    if (p == "_Color") return Vector4{1, 1, 1, 1};
    if (kind_ == ShaderKind::Outline && p == "_OutlineColor") return Vector4{1, 1, 1, 1};
    // Tiling 1 by 1 with no offset, which shows the picture once.
    if (kind_ == ShaderKind::Tiled && p == "_Tex01_ST") return Vector4{1, 1, 0, 0};
    return std::nullopt;
}

}  // namespace engine
