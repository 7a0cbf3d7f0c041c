// The JSON form of the save stores: one member list per class drives both writing and reading.
//
// A saved class lists its members once, in declaration order (public fields, then public properties):
//     template <class V> void Fields(V& v) { v.Field("s_gold", s_gold); v.Property("Level", get, set); }
// ConfigJson walks that list with a TextWriter to write the JSON text (straight into one string, without a
// JSON tree in between: saving is on the frame's time), with a Writer to build a JSON value, and with a
// Reader to fill an object, so names and order cannot differ between the directions. Output follows the
// save-file conventions (compact; floats shortest with a decimal point; 64-bit integers exact; enum values as
// numbers; dictionary keys as text, enum keys by their registered member name; optional values as null; pairs
// as "Item1"/"Item2"), and reading sets the members present, keeps absent ones and ignores unknown ones. Used
// by Config_Base and the stores.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/tools/EnumNames.h"

namespace Quor {

// A type with a JSON form of its own specialises this with
//     static ConfigJson::Json Write(const T&);  static void Read(const ConfigJson::Json&, T&);
// (Read throws ConfigJsonError when the JSON does not fit).
template <class T>
struct ConfigJsonCodec {};

// Raised when an object cannot be written, or when a text is not JSON or does not fit the object; the
// message names the member path, as in "$.m_list[2].m_count: expected an integer, got string".
class ConfigJsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ConfigJson {
  public:
    using Json = nlohmann::ordered_json;
    class Writer;
    class TextWriter;
    class Reader;

    // Compact JSON text of an object that has Fields, written directly: the text of ToJson(object).dump(),
    // except that a float keeps its own shortest digits where the JSON library would print the digits of
    // the double it becomes. A text member that is not UTF-8 is a ConfigJsonError.
    template <class T>
    static std::string Serialize(const T& object);
    // Appends the compact JSON text of any supported value to `out`.
    template <class T>
    static void AppendText(std::string& out, const T& value);
    // Parses `text` and sets the members of `object` that the text holds.
    template <class T>
    static void Populate(std::string_view text, T& object);

    // The JSON value of any supported value, and the reverse (members present set, others kept).
    template <class T>
    static Json ToJson(const T& value);
    template <class T>
    static void FromJson(const Json& json, T& value);

    // A float as a JSON value: shortest round-trip digits, NaN and the infinities as the strings
    // "NaN", "Infinity" and "-Infinity".
    static Json FloatToJson(float value);
    static Json DoubleToJson(double value);

    // Where a value sits inside the text being read; linked through the caller's stack.
    struct Path {
        const Path* parent = nullptr;
        std::string_view member;  // member name or dictionary key
        std::size_t index = 0;    // list position when `isIndex`
        bool isIndex = false;
        bool isKey = false;
        std::string Text() const;
    };

  private:
    friend class Reader;
    friend class TextWriter;

    template <class K>
    static void AppendKey(std::string& out, const K& key);
    // A JSON string: the text escaped as the JSON library writes it (quote, backslash and control
    // characters; everything else as it is). Throws ConfigJsonError for a text that is not UTF-8.
    static void AppendString(std::string& out, std::string_view text);
    // Numbers in the layout the JSON library gives doubles (a decimal point, or an exponent from 1e+15 up
    // and below 1e-4) with the shortest digits that give back the value (a float's own digits, so 0.1f is
    // 0.1); NaN and the infinities as their strings.
    static void AppendFloat(std::string& out, float value);
    static void AppendDouble(std::string& out, double value);
    template <class I>
    static void AppendInteger(std::string& out, I value) {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        out.append(digits, written.ptr);
    }

    template <class T>
    static void Read(const Json& json, T& value, const Path& path);
    template <class K>
    static std::string KeyText(const K& key);
    template <class K>
    static void ReadKey(const std::string& text, K& key, const Path& path);
    template <class I>
    static void ReadInteger(const Json& json, I& value, const Path& path);
    template <class E>
    static bool EnumFromName(std::string_view name, E& value);

    static float ReadFloat(const Json& json, const Path& path);
    static double ReadDouble(const Json& json, const Path& path);
    [[noreturn]] static void Fail(const Path& path, const std::string& reason);
    [[noreturn]] static void FailType(const Path& path, const char* expected, const Json& got);
};

// Collects the members of one object into a JSON object, in the order Fields lists them.
class ConfigJson::Writer {
  public:
    template <class T>
    void Field(std::string_view name, const T& value) {
        AddMember(name, ConfigJson::ToJson(value));
    }
    // A property is written from its getter; the setter only matters to the Reader.
    template <class Get>
    void Property(std::string_view name, Get&& get) {
        AddMember(name, ConfigJson::ToJson(get()));
    }
    template <class Get, class Set>
    void Property(std::string_view name, Get&& get, Set&&) {
        AddMember(name, ConfigJson::ToJson(get()));
    }
    Json Take() && { return std::move(m_object); }

  private:
    void AddMember(std::string_view name, Json value);
    Json m_object = Json::object();
};

// Appends the members of one object to a JSON text, in the order Fields lists them; the caller writes the
// braces.
class ConfigJson::TextWriter {
  public:
    explicit TextWriter(std::string& out) : m_out(out) {}

    template <class T>
    void Field(std::string_view name, const T& value) {
        Member(name);
        ConfigJson::AppendText(m_out, value);
    }
    template <class Get>
    void Property(std::string_view name, Get&& get) {
        Member(name);
        ConfigJson::AppendText(m_out, get());
    }
    template <class Get, class Set>
    void Property(std::string_view name, Get&& get, Set&&) {
        Member(name);
        ConfigJson::AppendText(m_out, get());
    }

  private:
    void Member(std::string_view name) {
        if (!m_first) m_out += ',';
        m_first = false;
        ConfigJson::AppendString(m_out, name);
        m_out += ':';
    }
    std::string& m_out;
    bool m_first = true;
};

// Sets the members of one object from a JSON object: present members are read, absent ones keep their
// value, read-only properties are skipped.
class ConfigJson::Reader {
  public:
    Reader(const Json& object, const Path& path) : m_object(object), m_path(path) {}

    template <class T>
    void Field(std::string_view name, T& value) {
        if (const Json* member = Find(name)) ConfigJson::Read(*member, value, Path{&m_path, name});
    }
    template <class Get>
    void Property(std::string_view, Get&&) {}
    template <class Get, class Set>
    void Property(std::string_view name, Get&& get, Set&& set) {
        if (const Json* member = Find(name)) {
            std::remove_cvref_t<decltype(get())> value = get();
            ConfigJson::Read(*member, value, Path{&m_path, name});
            set(std::move(value));
        }
    }

  private:
    const Json* Find(std::string_view name) const;
    const Json& m_object;
    const Path& m_path;
};

namespace config_json_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsPointer : std::false_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsPointer<std::unique_ptr<T, D>> : std::true_type {};

template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

template <class T>
concept HasFields = requires(T& object, ConfigJson::Writer& writer, ConfigJson::Reader& reader) {
    object.Fields(writer);
    object.Fields(reader);
};
template <class T>
concept HasCodec = requires(const T& value, const ConfigJson::Json& json, T& out) {
    { ConfigJsonCodec<T>::Write(value) } -> std::convertible_to<ConfigJson::Json>;
    ConfigJsonCodec<T>::Read(json, out);
};
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;
template <class T>
concept MapLike = requires(T& map, typename T::key_type key, typename T::mapped_type value) {
    map.insert_or_assign(std::move(key), std::move(value));
    map.clear();
};
template <class T>
concept SetLike = !MapLike<T> && requires(T & set, typename T::key_type key) {
    set.insert(std::move(key));
    set.clear();
};
template <class T>
concept ListLike = !std::same_as<T, std::string> && requires(T & list, typename T::value_type value) {
    list.push_back(std::move(value));
    list.clear();
};
template <class T>
inline constexpr bool kUnsupported = false;

}  // namespace config_json_detail

// ---------------------------------------------------------------------------------------------------------
// Writing

template <class T>
std::string ConfigJson::Serialize(const T& object) {
    static_assert(config_json_detail::HasFields<T>, "a saved object lists its members in Fields");
    std::string text;
    text.reserve(1024);
    try {
        AppendText(text, object);
    } catch (const Json::exception& e) {
        // From a value with a JSON form of its own (ConfigJsonCodec).
        throw ConfigJsonError(std::string("<ToJson> error,reason:") + e.what());
    }
    return text;
}

template <class T>
void ConfigJson::AppendText(std::string& out, const T& value) {
    namespace d = config_json_detail;
    if constexpr (d::HasCodec<T>) {
        out += Json(ConfigJsonCodec<T>::Write(value)).dump(-1, ' ', false, Json::error_handler_t::strict);
    } else if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (d::Integer<T>) {
        if constexpr (std::is_signed_v<T>) {
            AppendInteger(out, static_cast<std::int64_t>(value));
        } else {
            AppendInteger(out, static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::same_as<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::same_as<T, double>) {
        AppendDouble(out, value);
    } else if constexpr (std::same_as<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        AppendText(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (d::IsOptional<T>::value || d::IsPointer<T>::value) {
        if (value) {
            AppendText(out, *value);
        } else {
            out += "null";
        }
    } else if constexpr (d::IsPair<T>::value) {
        out += "{\"Item1\":";
        AppendText(out, value.first);
        out += ",\"Item2\":";
        AppendText(out, value.second);
        out += '}';
    } else if constexpr (d::HasFields<T>) {
        // Fields only hands out references when given a writer; the object is not changed.
        out += '{';
        TextWriter writer(out);
        const_cast<T&>(value).Fields(writer);
        out += '}';
    } else if constexpr (d::MapLike<T>) {
        out += '{';
        bool first = true;
        for (const auto& [key, mapped] : value) {
            if (!first) out += ',';
            first = false;
            AppendKey(out, key);
            out += ':';
            AppendText(out, mapped);
        }
        out += '}';
    } else if constexpr (d::SetLike<T> || d::ListLike<T>) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            AppendText(out, element);
        }
        out += ']';
    } else {
        static_assert(d::kUnsupported<T>, "this type has no JSON form; give it Fields or a ConfigJsonCodec");
    }
}

template <class K>
void ConfigJson::AppendKey(std::string& out, const K& key) {
    if constexpr (config_json_detail::Integer<K>) {
        out += '"';
        AppendInteger(out, key);
        out += '"';
    } else if constexpr (std::is_enum_v<K> && !Tools::NamedEnum<K>) {
        out += '"';
        AppendInteger(out, static_cast<std::underlying_type_t<K>>(key));
        out += '"';
    } else {
        AppendString(out, KeyText(key));
    }
}

template <class T>
ConfigJson::Json ConfigJson::ToJson(const T& value) {
    namespace d = config_json_detail;
    if constexpr (d::HasCodec<T>) {
        return ConfigJsonCodec<T>::Write(value);
    } else if constexpr (std::same_as<T, bool>) {
        return Json(value);
    } else if constexpr (d::Integer<T>) {
        if constexpr (std::is_signed_v<T>) {
            return Json(static_cast<std::int64_t>(value));
        } else {
            return Json(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::same_as<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::same_as<T, double>) {
        return DoubleToJson(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return ToJson(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (d::IsOptional<T>::value || d::IsPointer<T>::value) {
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (d::IsPair<T>::value) {
        Json pair = Json::object();
        pair["Item1"] = ToJson(value.first);
        pair["Item2"] = ToJson(value.second);
        return pair;
    } else if constexpr (d::HasFields<T>) {
        // Fields only hands out references when given a Writer; the object is not changed.
        Writer writer;
        const_cast<T&>(value).Fields(writer);
        return std::move(writer).Take();
    } else if constexpr (d::MapLike<T>) {
        Json object = Json::object();
        for (const auto& [key, mapped] : value) object[KeyText(key)] = ToJson(mapped);
        return object;
    } else if constexpr (d::SetLike<T> || d::ListLike<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element));
        return array;
    } else {
        static_assert(d::kUnsupported<T>, "this type has no JSON form; give it Fields or a ConfigJsonCodec");
    }
}

template <class K>
std::string ConfigJson::KeyText(const K& key) {
    if constexpr (std::same_as<K, std::string>) {
        return key;
    } else if constexpr (config_json_detail::Integer<K>) {
        return std::to_string(key);
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (Tools::NamedEnum<K>) {
            return Tools::EnumNames<K>::ToString(key);
        } else {
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        }
    } else {
        static_assert(config_json_detail::kUnsupported<K>, "dictionary keys are texts, integers or enums");
    }
}

// ---------------------------------------------------------------------------------------------------------
// Reading

template <class T>
void ConfigJson::Populate(std::string_view text, T& object) {
    static_assert(config_json_detail::HasFields<T>, "a saved object lists its members in Fields");
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        throw ConfigJsonError(std::string("<FromJson> error,reason:the text is not JSON: ") + e.what());
    }
    FromJson(json, object);
}

template <class T>
void ConfigJson::FromJson(const Json& json, T& value) {
    Path root{nullptr, "$"};
    Read(json, value, root);
}

template <class T>
void ConfigJson::Read(const Json& json, T& value, const Path& path) {
    namespace d = config_json_detail;
    if constexpr (d::HasCodec<T>) {
        ConfigJsonCodec<T>::Read(json, value);
    } else if constexpr (std::same_as<T, bool>) {
        if (!json.is_boolean()) FailType(path, "true or false", json);
        value = json.get<bool>();
    } else if constexpr (d::Integer<T>) {
        ReadInteger(json, value, path);
    } else if constexpr (std::same_as<T, float>) {
        value = ReadFloat(json, path);
    } else if constexpr (std::same_as<T, double>) {
        value = ReadDouble(json, path);
    } else if constexpr (std::same_as<T, std::string>) {
        if (json.is_null()) {
            value.clear();
        } else {
            if (!json.is_string()) FailType(path, "a text", json);
            value = json.get_ref<const std::string&>();
        }
    } else if constexpr (std::is_enum_v<T>) {
        if (json.is_string()) {
            if (!EnumFromName(json.get_ref<const std::string&>(), value))
                Fail(path, "\"" + json.get<std::string>() + "\" is not a member of the enumeration");
        } else {
            std::underlying_type_t<T> raw{};
            ReadInteger(json, raw, path);
            value = static_cast<T>(raw);
        }
    } else if constexpr (d::IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            if (!value) value.emplace();
            Read(json, *value, path);
        }
    } else if constexpr (d::IsPointer<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            if (!value) value.reset(new typename T::element_type());
            Read(json, *value, path);
        }
    } else if constexpr (d::IsPair<T>::value) {
        if (!json.is_object()) FailType(path, "an object", json);
        if (auto it = json.find("Item1"); it != json.end()) Read(*it, value.first, Path{&path, "Item1"});
        if (auto it = json.find("Item2"); it != json.end()) Read(*it, value.second, Path{&path, "Item2"});
    } else if constexpr (d::HasFields<T>) {
        if (!json.is_object()) FailType(path, "an object", json);
        Reader reader(json, path);
        value.Fields(reader);
    } else if constexpr (d::MapLike<T>) {
        value.clear();
        if (json.is_null()) return;
        if (!json.is_object()) FailType(path, "an object", json);
        for (const auto& [keyText, mappedJson] : json.items()) {
            Path at{&path, keyText, 0, false, true};
            typename T::key_type key{};
            ReadKey(keyText, key, at);
            typename T::mapped_type mapped{};
            Read(mappedJson, mapped, at);
            value.insert_or_assign(std::move(key), std::move(mapped));
        }
    } else if constexpr (d::SetLike<T> || d::ListLike<T>) {
        value.clear();
        if (json.is_null()) return;
        if (!json.is_array()) FailType(path, "an array", json);
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type element{};
            Read(json[i], element, Path{&path, {}, i, true});
            if constexpr (d::SetLike<T>) {
                value.insert(std::move(element));
            } else {
                value.push_back(std::move(element));
            }
        }
    } else {
        static_assert(d::kUnsupported<T>, "this type has no JSON form; give it Fields or a ConfigJsonCodec");
    }
}

template <class I>
void ConfigJson::ReadInteger(const Json& json, I& value, const Path& path) {
    if (json.is_number_unsigned()) {
        auto raw = json.get<std::uint64_t>();
        if (!std::in_range<I>(raw)) Fail(path, std::to_string(raw) + " is out of range");
        value = static_cast<I>(raw);
    } else if (json.is_number_integer()) {
        auto raw = json.get<std::int64_t>();
        if (!std::in_range<I>(raw)) Fail(path, std::to_string(raw) + " is out of range");
        value = static_cast<I>(raw);
    } else if (json.is_number_float()) {
        // An integral float (3.0) is accepted; anything with a fraction is not an integer.
        double raw = json.get<double>();
        if (!std::isfinite(raw) || std::trunc(raw) != raw) FailType(path, "an integer", json);
        if (raw >= -0x1p63 && raw < 0x1p63 && std::in_range<I>(static_cast<std::int64_t>(raw))) {
            value = static_cast<I>(static_cast<std::int64_t>(raw));
        } else if (raw >= 0 && raw < 0x1p64 && std::in_range<I>(static_cast<std::uint64_t>(raw))) {
            value = static_cast<I>(static_cast<std::uint64_t>(raw));
        } else {
            Fail(path, json.dump() + " is out of range");
        }
    } else {
        FailType(path, "an integer", json);
    }
}

template <class K>
void ConfigJson::ReadKey(const std::string& text, K& key, const Path& path) {
    if constexpr (std::same_as<K, std::string>) {
        key = text;
    } else if constexpr (config_json_detail::Integer<K>) {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, key);
        if (text.empty() || ec != std::errc() || ptr != end)
            Fail(path, "the key is not an integer of its type");
    } else if constexpr (std::is_enum_v<K>) {
        if (EnumFromName(text, key)) return;
        std::underlying_type_t<K> raw{};
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, raw);
        if (text.empty() || ec != std::errc() || ptr != end)
            Fail(path, "the key is neither a member name nor a number");
        key = static_cast<K>(raw);
    } else {
        static_assert(config_json_detail::kUnsupported<K>, "dictionary keys are texts, integers or enums");
    }
}

template <class E>
bool ConfigJson::EnumFromName(std::string_view name, E& value) {
    if constexpr (Tools::NamedEnum<E>) {
        for (const auto& member : Tools::EnumNames<E>::Members()) {
            if (member.name == name) {
                value = member.value;
                return true;
            }
        }
    }
    return false;
}

}  // namespace Quor
