/*
 * Parses the fields of one template component and turns a mismatch into a TemplateError that names
 * the field. A schema asks for fields by key; Take finds the value and records the key, a
 * ReadValue overload converts plain values, and CheckAllRead, called after the schema, rejects
 * keys that were not asked for. References are not followed here but queued in a list owned by the
 * caller, which outlives the reader.
 */
#include "engine/ui/templates/TemplateReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/templates/TemplateRegistry.h"

namespace engine::ui {
namespace {

// A JSON number as a float; false when its magnitude is beyond a float, where the conversion is undefined.
bool AsFloat(const nlohmann::json& j, float& out) {
    const double d = j.get<double>();
    // The comparison is negated so that NaN, for which <= is false, is refused too.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(d);
    return true;
}

// A JSON whole number as an int; false outside the int range (a large unsigned value included).
bool AsInt(const nlohmann::json& j, int& out) {
    if (j.is_number_unsigned()) {
        // Without this branch 18446744073709551615 would convert to -1 below and pass as an int.
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) return false;
    } else {
        const auto wide = j.get<long long>();
        if (wide < INT32_MIN || wide > INT32_MAX) return false;
    }
    out = static_cast<int>(j.get<long long>());
    return true;
}

// `out` needs room for maxCount floats and may be partly written when the result is false, so
// callers pass a local array and copy it only on success.
bool Numbers(const nlohmann::json& j, size_t minCount, size_t maxCount, float* out, std::string& error) {
    auto fail = [&] {
        error = minCount == maxCount
                    ? "expected " + std::to_string(minCount) + " numbers"
                    : "expected " + std::to_string(minCount) + " or " + std::to_string(maxCount) + " numbers";
        return false;
    };
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return fail();
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return fail();
        if (!AsFloat(j[i], out[i])) {
            error = "number out of range";
            return false;
        }
    }
    return true;
}

}  // namespace

// Holds pointers to the JSON, the pending list and the resolver, so all three must outlive the
// reader; the strings are its own.
TemplateReader::TemplateReader(const nlohmann::json& fields, std::string where, std::string typeName,
                               std::vector<PendingRef>& pending, const SpriteResolver& sprites)
    : fields_(&fields),
      where_(std::move(where)),
      typeName_(std::move(typeName)),
      pending_(&pending),
      sprites_(&sprites) {}

// The key counts as read even if its value is then refused. The returned pointer is into the JSON
// and not owned.
const nlohmann::json* TemplateReader::Take(std::string_view key) {
    auto it = fields_->find(key);
    if (it == fields_->end()) return nullptr;
    read_.emplace(key);
    return &*it;
}

std::string TemplateReader::Where(std::string_view key) const {
    std::string s = where_ + ": " + typeName_;
    if (!key.empty()) {
        s += ".";
        s += key;
    }
    return s;
}

void TemplateReader::Fail(std::string_view key, const std::string& reason) const {
    throw TemplateError(Where(key) + ": " + reason);
}

void TemplateReader::CheckAllRead() const {
    for (auto& [key, value] : fields_->items()) {
        (void)value;
        // These two are handled by the builder in Template.cpp, not by a schema.
        if (key == "type" || key == "enabled") continue;
        if (!read_.count(key)) Fail(key, "unknown field");
    }
}

void TemplateReader::ResolveLater(std::string_view key, std::string path,
                                  std::function<void(GameObject*)> assign) {
    // The message prefix is built now because the reader is gone by the time the path is looked
    // up.
    pending_->push_back({std::move(path), Where(key), std::move(assign)});
}

std::shared_ptr<Sprite> TemplateReader::ResolveSprite(std::string_view key, const nlohmann::json& j) const {
    // Null and an empty string both mean no sprite, and give no warning.
    if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) return nullptr;
    // contains() comes before each [] because reading a missing key of a const JSON object is
    // undefined.
    bool shaped = j.is_string() || (j.is_object() && j.contains("atlas") && j["atlas"].is_string() &&
                                    j.contains("sprite") && j["sprite"].is_string());
    if (!shaped) Fail(key, "expected a texture location or {\"atlas\": ..., \"sprite\": ...}");
    // A resolver that throws a standard exception fails the build; one that returns null only logs
    // a warning, and the setter then gets null.
    try {
        std::shared_ptr<Sprite> s = (*sprites_)(j);
        if (!s)
            Log::Warning(Where(key) + ": sprite " + j.dump() + " not found; drawn as plain colour");
        else
            TemplateRegistry::RememberSprite(s, j);
        return s;
    } catch (const std::exception& e) {
        Fail(key, std::string("sprite ") + j.dump() + ": " + e.what());
    }
}

bool TemplateReader::ReadValue(const nlohmann::json& j, bool& v, std::string& error) {
    if (!j.is_boolean()) {
        error = "expected true or false";
        return false;
    }
    v = j.get<bool>();
    return true;
}

bool TemplateReader::ReadValue(const nlohmann::json& j, int& v, std::string& error) {
    // A number written as 3.0 is a float to the JSON library and is refused; 3 is accepted.
    if (!j.is_number_integer()) {
        error = "expected a whole number";
        return false;
    }
    if (!AsInt(j, v)) {
        error = "number out of range";
        return false;
    }
    return true;
}

bool TemplateReader::ReadValue(const nlohmann::json& j, float& v, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    if (!AsFloat(j, v)) {
        error = "number out of range";
        return false;
    }
    return true;
}

bool TemplateReader::ReadValue(const nlohmann::json& j, std::string& v, std::string& error) {
    if (!j.is_string()) {
        error = "expected a string";
        return false;
    }
    v = j.get<std::string>();
    return true;
}

bool TemplateReader::ReadValue(const nlohmann::json& j, Vector2& v, std::string& error) {
    float f[2];
    if (!Numbers(j, 2, 2, f, error)) return false;
    v = {f[0], f[1]};
    return true;
}

bool TemplateReader::ReadValue(const nlohmann::json& j, Vector3& v, std::string& error) {
    // With two numbers z keeps its value: [10, 20] read into (1, 2, 5) gives (10, 20, 5).
    float f[3] = {0, 0, v.z};
    if (!Numbers(j, 2, 3, f, error)) return false;
    v = {f[0], f[1], j.size() == 3 ? f[2] : v.z};
    return true;
}

bool TemplateReader::ReadValue(const nlohmann::json& j, Vector4& v, std::string& error) {
    float f[4];
    if (!Numbers(j, 4, 4, f, error)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

bool TemplateReader::ReadValue(const nlohmann::json& j, Color& v, std::string& error) {
    float f[4];
    if (!Numbers(j, 4, 4, f, error)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

bool TemplateReader::ReadValue(const nlohmann::json& j, Rect& v, std::string& error) {
    float f[4];
    if (!Numbers(j, 4, 4, f, error)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

// Unlike Numbers, this refuses fractions, and a value outside the int range gives the same message
// as a wrong shape. `v` changes only after all four have parsed.
bool TemplateReader::ReadValue(const nlohmann::json& j, RectOffset& v, std::string& error) {
    if (!j.is_array() || j.size() != 4) {
        error = "expected 4 whole numbers [left, right, top, bottom]";
        return false;
    }
    int f[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!j[i].is_number_integer() || !AsInt(j[i], f[i])) {
            error = "expected 4 whole numbers [left, right, top, bottom]";
            return false;
        }
    }
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

}  // namespace engine::ui
