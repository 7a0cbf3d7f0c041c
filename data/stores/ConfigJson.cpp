#include "data/stores/ConfigJson.h"

#include <array>
#include <cassert>
#include <cstring>
#include <vector>

#include "engine/core/Utf8.h"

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
    if (std::isfinite(value) && std::fabs(value) >= 0x1.ffffffp127)
        Fail(path, json.dump() + " is out of range");
    return static_cast<float>(value);
}

void ConfigJson::Fail(const Path& path, const std::string& reason) {
    throw ConfigJsonError("<FromJson> error,reason:" + path.Text() + ": " + reason + ".");
}

void ConfigJson::FailType(const Path& path, const char* expected, const Json& got) {
    Fail(path, std::string("expected ") + expected + ", got " + got.type_name());
}

namespace {

// Lays out a number given as its shortest significant digits and the decimal exponent of the first one
// (value = 0.d1d2d3... * 10^point) the way the JSON library prints doubles: plain digits with ".0" up to
// 15 integer digits, a decimal point inside, "0.000ddd" down to four zeros, and "d.ddde+XX" beyond.
void AppendLaidOut(std::string& out, bool negative, std::string_view digits, int point) {
    constexpr int kMinPoint = -4, kMaxPoint = 15;
    const int k = static_cast<int>(digits.size());
    const int n = point;
    if (negative) out += '-';
    if (k <= n && n <= kMaxPoint) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= kMaxPoint) {
        out += digits.substr(0, static_cast<std::size_t>(n));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (kMinPoint < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        int e = n - 1;
        out += 'e';
        out += e < 0 ? '-' : '+';
        if (e < 0) e = -e;
        // At least two digits, as printf's %g writes them.
        if (e < 10) out += '0';
        char exponent[8];
        const auto written = std::to_chars(exponent, exponent + sizeof exponent, e);
        out.append(exponent, written.ptr);
    }
}

// The shortest round-trip digits of a finite value, from its scientific form ("-1.2345e+02").
template <class F>
void AppendNumber(std::string& out, F value) {
    if (value == 0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    char text[48];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    std::string_view form(text, static_cast<std::size_t>(written.ptr - text));
    const bool negative = form.front() == '-';
    if (negative) form.remove_prefix(1);
    const std::size_t e = form.find('e');
    char digits[32];
    std::size_t count = 0;
    for (char c : form.substr(0, e))
        if (c != '.') digits[count++] = c;
    int exponent = 0;
    std::string_view exponentText = form.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    AppendLaidOut(out, negative, std::string_view(digits, count), exponent + 1);
}

bool AppendNonFinite(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        return false;
    }
    return true;
}

}  // namespace

void ConfigJson::AppendFloat(std::string& out, float value) {
    if (!AppendNonFinite(out, value)) AppendNumber(out, value);
}

void ConfigJson::AppendDouble(std::string& out, double value) {
    if (!AppendNonFinite(out, value)) AppendNumber(out, value);
}

void ConfigJson::AppendString(std::string& out, std::string_view text) {
    if (!engine::utf8::IsValid(text)) throw ConfigJsonError("<ToJson> error,reason:a text is not UTF-8.");
    static constexpr char kHex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size() + 2);
    out += '"';
    std::size_t plain = 0;  // start of the run not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
        }
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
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
