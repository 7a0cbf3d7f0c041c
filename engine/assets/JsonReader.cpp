/*
 * Turns JSON values into range-checked and type-checked C++ values for the Field calls of data
 * classes. Field finds a member, pushes its name on path_, converts the value according to its C++
 * type and pops the name; nested objects and array elements repeat this one level down. current_
 * is the object being read and path_ tells where the reader stands, so Fail can name the spot from
 * any depth. The first fault throws and ends the read.
 */
#include "engine/assets/JsonReader.h"

#include <cmath>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"

namespace engine {
using nlohmann::json;

namespace {
std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}
std::string TypeOf(const json& j) {
    return j.type_name();
}
}  // namespace

// The JSON, the registry and the package are held by address, so they must outlive the reader.
JsonReader::JsonReader(const json& object, std::string location, const TypeRegistry& registry,
                       const AssetPackage* package)
    : current_(&object), location_(std::move(location)), registry_(registry), package_(package) {}

std::string JsonReader::path() const {
    std::string out;
    for (const Part& p : path_) {
        // An index joins the name before it without a dot: the parts m_a, [2], m_b give
        // m_a[2].m_b.
        if (!p.index && !out.empty()) out += '.';
        out += p.text;
    }
    return out;
}

void JsonReader::Fail(const std::string& reason) const {
    if (path_.empty()) throw AssetError(location_, reason);
    throw AssetError(location_, path() + ": " + reason);
}

const json* JsonReader::Find(std::string_view name) const {
    if (!current_->is_object()) return nullptr;
    auto it = current_->find(name);
    return it == current_->end() ? nullptr : &*it;
}

void JsonReader::PushField(std::string_view name) {
    path_.push_back({std::string(name), false});
}
void JsonReader::PushIndex(size_t index) {
    path_.push_back({"[" + std::to_string(index) + "]", true});
}
// Not reached when a read throws: path_ then still holds the failed field, so the reader should
// not be used for another read.
void JsonReader::Pop() {
    path_.pop_back();
}

void JsonReader::ExpectObject(const json& j) const {
    if (!j.is_object()) Fail("expected object, got " + TypeOf(j));
}

void JsonReader::ExpectArray(const json& j) const {
    if (!j.is_array()) Fail("expected array, got " + TypeOf(j));
}

bool JsonReader::ReadBool(const json& j) const {
    if (!j.is_boolean()) Fail("expected boolean, got " + TypeOf(j));
    return j.get<bool>();
}

int64_t JsonReader::ReadSigned(const json& j, int64_t min, int64_t max) const {
    auto outOfRange = [&] {
        Fail("value " + j.dump() + " out of range [" + std::to_string(min) + ", " + std::to_string(max) +
             "]");
    };
    // Must come before the signed test, because is_number_integer is also true for unsigned
    // values: 18446744073709551615 would be read there as -1 and could pass. min needs no test
    // here, since ReadValue passes the lower limit of a signed type, which is below zero.
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(max)) outOfRange();
        return static_cast<int64_t>(u);
    }
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (v < min || v > max) outOfRange();
        return v;
    }
    if (j.is_number_float()) {
        // A whole number written with a fraction part ("3.0") is accepted.
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) Fail("expected integer, got " + j.dump());
        // max + 1 is exact in double for every integer width, unlike max itself for 64 bits.
        if (d < static_cast<double>(min) || d >= static_cast<double>(max) + 1.0) outOfRange();
        return static_cast<int64_t>(d);
    }
    Fail("expected integer, got " + TypeOf(j));
}

uint64_t JsonReader::ReadUnsigned(const json& j, uint64_t max) const {
    auto outOfRange = [&] { Fail("value " + j.dump() + " out of range [0, " + std::to_string(max) + "]"); };
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > max) outOfRange();
        return u;
    }
    if (j.is_number_integer()) {
        // JSON built in code stores non-negative values as signed integers.
        int64_t v = j.get<int64_t>();
        if (v < 0 || static_cast<uint64_t>(v) > max) outOfRange();
        return static_cast<uint64_t>(v);
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) Fail("expected integer, got " + j.dump());
        // Tested before the cast, which is undefined for a value that does not fit. For a uint8_t
        // field max is 255, so 255.0 passes and 256.0 is refused.
        if (d < 0 || d >= static_cast<double>(max) + 1.0) outOfRange();
        return static_cast<uint64_t>(d);
    }
    Fail("expected integer, got " + TypeOf(j));
}

double JsonReader::ReadDouble(const json& j, double max) const {
    if (!j.is_number()) Fail("expected number, got " + TypeOf(j));
    const double d = j.get<double>();
    // Written as a negated <= so that NaN, for which <= is false, is refused too. 1e39 is refused
    // for a float field but fits a double.
    if (!(std::fabs(d) <= max)) Fail("value " + j.dump() + " out of range");
    return d;
}

std::string JsonReader::ReadString(const json& j) const {
    if (!j.is_string()) Fail("expected string, got " + TypeOf(j));
    return j.get<std::string>();
}

std::string JsonReader::ReadLocation(const json& j, std::optional<AssetKind> kind) const {
    if (j.is_null()) return {};
    if (!j.is_string()) Fail("expected location string, got " + TypeOf(j));
    std::string location = j.get<std::string>();
    // Without a package there is no manifest to look in, so the location is taken unchecked.
    if (location.empty() || !package_) return location;
    std::optional<AssetInfo> info = package_->GetInfo(location);
    if (!info) Fail("unknown location " + Quoted(location));
    if (kind && info->kind != *kind) {
        Fail(Quoted(location) + " is a " + std::string(AssetKindName(info->kind)) + " asset, expected " +
             std::string(AssetKindName(*kind)));
    }
    return location;
}

SpriteRef JsonReader::ReadSpriteRef(const json& j) const {
    if (j.is_null()) return {};
    if (j.is_string()) return SpriteRef(ReadLocation(j, AssetKind::Texture));
    if (!j.is_object()) Fail("expected texture location or {\"atlas\", \"sprite\"}, got " + TypeOf(j));
    auto atlas = j.find("atlas");
    auto sprite = j.find("sprite");
    if (atlas == j.end() || sprite == j.end()) Fail("a sprite reference needs \"atlas\" and \"sprite\"");
    if (!sprite->is_string()) Fail("\"sprite\": expected string, got " + TypeOf(*sprite));
    std::string location = ReadLocation(*atlas, AssetKind::Atlas);
    // A null or empty atlas makes the whole reference empty, yet "sprite" must still be present
    // and hold a string.
    if (location.empty()) return {};
    return SpriteRef(std::move(location), sprite->get<std::string>());
}

// Only makes the object. ReadPointer casts it to the field's class before reading its fields, so a
// wrong class is reported ahead of any field fault.
std::unique_ptr<DataObject> JsonReader::CreateFromType(const json& object, const std::type_info& expected) {
    ExpectObject(object);
    auto type = object.find(kTypeKey);
    if (type == object.end()) {
        std::string missing = std::string("missing \"") + kTypeKey + "\"";
        // DataObject as the expected class means there is no narrower one to name in the message.
        if (expected != typeid(DataObject)) missing += " (expected a " + registry_.NameOf(expected) + ")";
        Fail(missing);
    }
    if (!type->is_string()) Fail(std::string("\"") + kTypeKey + "\": expected string, got " + TypeOf(*type));
    const std::string name = type->get<std::string>();
    std::unique_ptr<DataObject> made = registry_.Create(name);
    if (!made) Fail("unknown type " + Quoted(name));
    return made;
}

// The class is not narrowed here, so the caller must check it, as DataAsset::FromJson does with a
// cast.
std::unique_ptr<DataObject> JsonReader::ReadPolymorphic(const json& object) {
    std::unique_ptr<DataObject> made = CreateFromType(object, typeid(DataObject));
    ReadFields(object, *made);
    return made;
}

}  // namespace engine
