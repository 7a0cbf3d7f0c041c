#include "data/stores/ConfigJson.h"

#include <array>
#include <cassert>
#include <vector>

namespace Quor {

std::string ConfigJson::Path::Text() const {
    std::vector<const Path*> chain;
    for (const Path* p = this; p; p = p->parent) chain.push_back(p);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Path& p = **it;
        if (!p.parent) {
            text += p.member;
        } else if (p.isIndex) {
            text += "[" + std::to_string(p.index) + "]";
        } else if (p.isKey) {
            text += "[\"";
            text += p.member;
            text += "\"]";
        } else {
            text += ".";
            text += p.member;
        }
    }
    return text;
}

ConfigJson::Json ConfigJson::FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest digits that give back this float, carried as the double they spell: the JSON writer
    // prints that double with the same digits (and a ".0" when there is no fraction), so 0.1f is
    // written 0.1 rather than 0.10000000149011612.
    std::array<char, 32> digits{};
    auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    double spelled = 0;
    std::from_chars(digits.data(), written.ptr, spelled);
    return Json(spelled);
}

ConfigJson::Json ConfigJson::DoubleToJson(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Json(value);
}

namespace {
// Texts that stand for the values JSON numbers cannot hold.
bool NonFinite(const ConfigJson::Json& json, double& value) {
    if (!json.is_string()) return false;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
    } else if (text == "Infinity") {
        value = std::numeric_limits<double>::infinity();
    } else if (text == "-Infinity") {
        value = -std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    return true;
}
}  // namespace

double ConfigJson::ReadDouble(const Json& json, const Path& path) {
    double value = 0;
    if (NonFinite(json, value)) return value;
    if (!json.is_number()) FailType(path, "a number", json);
    return json.get<double>();
}

float ConfigJson::ReadFloat(const Json& json, const Path& path) {
    double value = ReadDouble(json, path);
    // Doubles below 2^128 - 2^103 round to a finite float (the largest float is written 3.4028235e+38,
    // a little above its exact value); beyond that the number does not fit.
    if (std::isfinite(value) && std::fabs(value) >= 0x1.ffffffp127) Fail(path, json.dump() + " is out of range");
    return static_cast<float>(value);
}

void ConfigJson::Fail(const Path& path, const std::string& reason) {
    throw ConfigJsonError("<FromJson> error,reason:" + path.Text() + ": " + reason + ".");
}

void ConfigJson::FailType(const Path& path, const char* expected, const Json& got) {
    Fail(path, std::string("expected ") + expected + ", got " + got.type_name());
}

void ConfigJson::Writer::AddMember(std::string_view name, Json value) {
    [[maybe_unused]] bool added =
        m_object.get_ref<Json::object_t&>().emplace(std::string(name), std::move(value)).second;
    assert(added && "a member is listed twice in Fields");
}

const ConfigJson::Json* ConfigJson::Reader::Find(std::string_view name) const {
    auto it = m_object.find(std::string(name));
    return it == m_object.end() ? nullptr : &*it;
}

}  // namespace Quor
