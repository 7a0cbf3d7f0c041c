/*
 * Holds a shader choice, a blend mode and a set of named parameters, and converts them to and from
 * JSON. Lookups go to the material's own parameters first and then to the shader's defaults, so an
 * unset parameter follows the shader. FromJson checks everything strictly and returns either a
 * complete material or null, whereas the constructor from a name falls back to the default shader.
 * Textures stay outside the JSON in both directions.
 */
#include "engine/effects/Material.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Used for both reading and writing. A blend mode missing from this table would be left out by
// ToJson and refused by FromJson, so extend it together with the enum.
constexpr std::array<std::pair<BlendMode, std::string_view>, 4> kBlendNames{{
    {BlendMode::Alpha, "Alpha"},
    {BlendMode::Additive, "Additive"},
    {BlendMode::Multiply, "Multiply"},
    {BlendMode::None, "None"},
}};

const Shader& ShaderOrDefault(std::string_view name) {
    if (const Shader* s = Shader::Find(name)) return *s;
    Log::Warning("unknown shader \"" + std::string(name) + "\": drawing with UI/Default");
    return Shader::Default();
}

// Needs exactly four numbers; [1, 0, 0] fails. `out` is written after all four have been checked.
bool ReadVector(const nlohmann::json& j, Vector4& out) {
    if (!j.is_array() || j.size() != 4) return false;
    float v[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!j[i].is_number()) return false;
        v[i] = j[i].get<float>();
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Lets a caller report and return null in one statement; `error` may be null when the text is not
// wanted.
std::shared_ptr<Material> Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return nullptr;
}

}  // namespace

Material::Material(std::string_view shaderName) : Material(ShaderOrDefault(shaderName)) {}

// Keeps the address of `shader`, which must therefore outlive the material and its copies. The
// shader also supplies the first name and blend mode.
Material::Material(const Shader& shader)
    : name_(shader.name()), shader_(&shader), blend_(shader.blendMode()) {}

std::shared_ptr<Material> Material::Instantiate(const Material& source) {
    return std::make_shared<Material>(source);
}

// Made on the first call and then shared by all callers, so a change through this pointer would
// show in every graphic that has no material of its own.
const std::shared_ptr<Material>& Material::DefaultUI() {
    static const std::shared_ptr<Material> m = std::make_shared<Material>("UI/Default");
    return m;
}

const std::shared_ptr<Material>& Material::DefaultParticle() {
    static const std::shared_ptr<Material> m = std::make_shared<Material>("Particles/Alpha");
    return m;
}

// Resets the blend mode to the new shader's, so a custom mode must be set after the shader. Name
// and parameters stay as they are.
void Material::set_shader(const Shader& s) {
    shader_ = &s;
    blend_ = s.blendMode();
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    props_.SetTexture(name, std::move(texture));
}

float Material::GetFloat(std::string_view name) const {
    if (auto v = props_.FindFloat(name)) return *v;
    return shader_->DefaultFloat(name).value_or(0.f);
}

Vector4 Material::GetVector(std::string_view name) const {
    if (auto v = props_.FindVector(name)) return *v;
    return shader_->DefaultVector(name).value_or(Vector4{});
}

// Colours are stored as vectors, with x, y, z, w read as r, g, b, a.
Color Material::GetColor(std::string_view name) const {
    Vector4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

bool Material::HasProperty(std::string_view name) const {
    return props_.HasFloat(name) || props_.HasVector(name) || props_.HasTexture(name);
}

// Tests the blend mode too, since a default shader set to Additive looks different even with a
// white tint. DrawGraphic uses this to leave such graphics to their ordinary drawing.
bool Material::drawsPlain() const {
    return shader_->kind() == ShaderKind::Default && blend_ == BlendMode::Alpha &&
           color() == Color::white() && !mainTexture();
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, std::string* error) {
    if (!j.is_object()) return Fail(error, "a material must be an object");
    std::string shaderName = "UI/Default";
    if (auto it = j.find("shader"); it != j.end()) {
        if (!it->is_string()) return Fail(error, "shader: expected a name");
        shaderName = it->get<std::string>();
    }
    // The shader is looked up before the other fields because its blend mode is the starting
    // value. The loop meets keys in alphabetical order, so "blend" comes before "shader", and
    // setting the shader inside the loop would undo the blend.
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) return Fail(error, "shader: no shader is called \"" + shaderName + "\"");
    auto m = std::make_shared<Material>(*shader);
    for (auto& [key, value] : j.items()) {
        if (key == "shader") continue;
        if (key == "name") {
            if (!value.is_string()) return Fail(error, "name: expected a text");
            m->set_name(value.get<std::string>());
        } else if (key == "blend") {
            bool found = false;
            if (value.is_string())
                for (auto& [mode, name] : kBlendNames)
                    if (name == value.get_ref<const std::string&>()) {
                        m->set_blendMode(mode);
                        found = true;
                    }
            if (!found) return Fail(error, "blend: expected Alpha, Additive, Multiply or None");
        } else if (key == "floats") {
            if (!value.is_object()) return Fail(error, "floats: expected an object");
            for (auto& [name, v] : value.items()) {
                if (!v.is_number()) return Fail(error, "floats." + name + ": expected a number");
                m->SetFloat(name, v.get<float>());
            }
        } else if (key == "colors" || key == "vectors") {
            // Both groups end in the same store; the two names let data say what is meant. If both
            // give the same parameter, "vectors" is read later and wins.
            if (!value.is_object()) return Fail(error, key + ": expected an object");
            for (auto& [name, v] : value.items()) {
                Vector4 vec;
                if (!ReadVector(v, vec)) return Fail(error, key + "." + name + ": expected 4 numbers");
                m->SetVector(name, vec);
            }
        } else {
            // Unknown keys are errors, so a misspelt field is reported instead of being silently
            // ignored.
            return Fail(error, key + ": not a material field");
        }
    }
    return m;
}

// Writes what FromJson reads. Colours come out under "vectors", because the store does not tell
// the two apart.
nlohmann::json Material::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    j["name"] = name_;
    j["shader"] = std::string(shader_->name());
    // Written when it differs from the shader's own mode. Leaving it out otherwise lets the
    // shader's default apply again on loading.
    if (blend_ != shader_->blendMode())
        for (auto& [mode, name] : kBlendNames)
            if (mode == blend_) j["blend"] = std::string(name);
    if (!props_.floats().empty()) {
        nlohmann::json f = nlohmann::json::object();
        for (auto& [name, v] : props_.floats()) f[name] = v;
        j["floats"] = std::move(f);
    }
    if (!props_.vectors().empty()) {
        nlohmann::json v = nlohmann::json::object();
        for (auto& [name, vec] : props_.vectors()) v[name] = {vec.x, vec.y, vec.z, vec.w};
        j["vectors"] = std::move(v);
    }
    return j;
}

}  // namespace engine
