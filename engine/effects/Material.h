// A material: a built-in shader plus named parameters that change how a picture or effect is drawn.
//
// Images, particle systems and trails draw through a material (see MaterialDraw). Materials are
// shared by default (std::shared_ptr): changing a shared one changes every user, so code that wants
// its own values makes a copy first (`image->set_material(Material::Instantiate(*image->material()))`),
// or sets per-renderer overrides with a MaterialPropertyBlock. Copies are independent: parameters are
// copied, textures stay shared. A parameter that is not set reads as the shader's default.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/effects/MaterialPropertyBlock.h"
#include "engine/effects/Shader.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;

class Material {
  public:
    // A material of the named shader; an unknown name logs a warning and uses "UI/Default".
    explicit Material(std::string_view shaderName = "UI/Default");
    explicit Material(const Shader& shader);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // A new, independent copy of `source` (the name is kept).
    static std::shared_ptr<Material> Instantiate(const Material& source);
    // Shared materials used when a graphic or renderer has none of its own. Treat them as read-only:
    // make a copy before changing parameters.
    static const std::shared_ptr<Material>& DefaultUI();
    static const std::shared_ptr<Material>& DefaultParticle();

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const Shader& shader() const { return *shader_; }
    void set_shader(const Shader& s);
    BlendMode blendMode() const { return blend_; }
    void set_blendMode(BlendMode b) { blend_ = b; }

    // ---- Named parameters ----
    void SetFloat(std::string_view name, float value) { props_.SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { props_.SetInt(name, value); }
    void SetColor(std::string_view name, Color value) { props_.SetColor(name, value); }
    void SetVector(std::string_view name, Vector4 value) { props_.SetVector(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    // The set value, else the shader's default, else 0 / a zero vector / clear / none.
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const { return props_.GetTexture(name); }
    // Whether the parameter is set on this material (shader defaults do not count).
    bool HasProperty(std::string_view name) const;

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void set_color(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

    // The parameters set on this material.
    const MaterialPropertyBlock& properties() const { return props_; }
    // True when drawing with this material looks exactly like drawing without one: the default shader
    // with a white tint and no replacement picture.
    bool drawsPlain() const;

    // ---- Data ----
    // Reads {"name", "shader", "blend": "Alpha"|"Additive"|"Multiply"|"None", "floats": {name: number},
    // "colors"/"vectors": {name: [4 numbers]}}. Returns null and fills `error` on a value of the wrong
    // shape or an unknown shader. Textures are not part of the data; code sets them.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& j, std::string* error = nullptr);
    nlohmann::json ToJson() const;

  private:
    std::string name_;
    const Shader* shader_;
    BlendMode blend_;
    MaterialPropertyBlock props_;
};

}  // namespace engine
