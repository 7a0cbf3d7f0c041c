// A set of named shader parameters: floats, vectors (colours are vectors), textures.
//
// Materials keep their parameters in one of these, and a renderer may hold one more as per-renderer
// overrides (EffectRenderer::SetPropertyBlock): a warning area sets "_Float_Process" on its own
// renderer without copying the material shared by every warning area. A block is a plain value;
// textures are shared. Names are the shader's property names ("_Angle", "_OutlineColor", ...).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

class MaterialPropertyBlock {
  public:
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, Vector4 value);
    // Colours and vectors share one namespace, as they do in shaders: (r, g, b, a) = (x, y, z, w).
    void SetColor(std::string_view name, Color value) {
        SetVector(name, {value.r, value.g, value.b, value.a});
    }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);

    // Values of parameters that are not set read as 0, a zero vector, clear and none.
    float GetFloat(std::string_view name) const { return FindFloat(name).value_or(0.f); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Vector4 GetVector(std::string_view name) const { return FindVector(name).value_or(Vector4{}); }
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;

    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<Vector4> FindVector(std::string_view name) const;
    // Whether the texture parameter is set at all (it may be set to none on purpose).
    bool HasTexture(std::string_view name) const { return textures_.find(name) != textures_.end(); }
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
    bool HasVector(std::string_view name) const { return vectors_.find(name) != vectors_.end(); }
    bool HasColor(std::string_view name) const { return HasVector(name); }

    void Clear();
    bool isEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }

    // Every parameter, by kind, in name order (for saving and tools).
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>& textures() const {
        return textures_;
    }

    bool operator==(const MaterialPropertyBlock&) const = default;

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
};

}  // namespace engine
