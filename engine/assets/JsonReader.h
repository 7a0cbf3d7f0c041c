// Reads the fields of data objects from JSON, with errors that name the location and the field path.
//
// A data class calls `r.Field("m_id", m_id)` for each member in declaration order from its Read.
// Supported members: bool, integers (range-checked), float/double, std::string, enums (by number),
// std::vector of any supported type, plain structs with their own Read(JsonReader&), polymorphic
// objects (std::shared_ptr / std::unique_ptr to a DataObject subclass, JSON object with "$type"),
// AssetRef<T> and SpriteRef. Missing fields keep their values; a value of the wrong JSON type throws
// AssetError("<location>", "<path>: expected number, got string"). One reader serves one asset.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetInfo.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/DataObject.h"
#include "engine/assets/SpriteRef.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

class AssetPackage;

class JsonReader {
  public:
    // Key naming the concrete class of a polymorphic object.
    static constexpr const char* kTypeKey = "$type";

    // Reads from `object`; `location` is used in messages. With a package, asset references are
    // checked against its manifest while reading.
    JsonReader(const nlohmann::json& object, std::string location, const TypeRegistry& registry,
               const AssetPackage* package = nullptr);

    // Reads the member `name` of the current object into `value`, if present.
    template <class T>
    void Field(std::string_view name, T& value) {
        const nlohmann::json* j = Find(name);
        if (!j) return;
        PushField(name);
        ReadValue(*j, value);
        Pop();
    }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The JSON object whose fields are being read.
    const nlohmann::json& current() const { return *current_; }
    const std::string& location() const { return location_; }
    const TypeRegistry& registry() const { return registry_; }
    // The field path being read ("m_list_x[2].m_value").
    std::string path() const;
    // Throws AssetError for the current field path.
    [[noreturn]] void Fail(const std::string& reason) const;

    // Creates the object named by `object`'s "$type" and reads its fields. Throws for a missing or
    // unknown type. Used for whole data assets and for polymorphic fields.
    std::unique_ptr<DataObject> ReadPolymorphic(const nlohmann::json& object);

  private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct PointerTarget {
        using type = void;
    };
    template <class T>
    struct PointerTarget<std::shared_ptr<T>> {
        using type = T;
    };
    template <class T, class D>
    struct PointerTarget<std::unique_ptr<T, D>> {
        using type = T;
    };

    template <class T>
    void ReadValue(const nlohmann::json& j, T& value) {
        using Target = typename PointerTarget<T>::type;
        if constexpr (std::is_same_v<T, bool>) {
            value = ReadBool(j);
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            ReadValue(j, raw);
            value = static_cast<T>(raw);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            value =
                static_cast<T>(ReadSigned(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(ReadUnsigned(j, std::numeric_limits<T>::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(ReadDouble(j, static_cast<double>(std::numeric_limits<T>::max())));
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = ReadString(j);
        } else if constexpr (IsVector<T>::value) {
            ReadVector(j, value);
        } else if constexpr (IsAssetRef<T>::value) {
            value.Reset(ReadLocation(j, ExpectedKindOf<typename T::element_type>()));
        } else if constexpr (std::is_same_v<T, SpriteRef>) {
            value = ReadSpriteRef(j);
        } else if constexpr (!std::is_void_v<Target>) {
            static_assert(std::is_base_of_v<DataObject, Target>,
                          "pointer fields hold polymorphic data objects (DataObject subclasses)");
            ReadPointer<Target>(j, value);
        } else {
            static_assert(
                requires(T & t, JsonReader & r) { t.Read(r); },
                "unsupported field type: give the struct a Read(JsonReader&) member");
            ReadFields(j, value);
        }
    }

    template <class V>
    void ReadVector(const nlohmann::json& j, V& value) {
        ExpectArray(j);
        V out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            PushIndex(i);
            typename V::value_type item{};
            ReadValue(j[i], item);
            out.push_back(std::move(item));
            Pop();
        }
        value = std::move(out);
    }

    template <class Target, class Ptr>
    void ReadPointer(const nlohmann::json& j, Ptr& value) {
        if (j.is_null()) {
            value.reset();
            return;
        }
        std::unique_ptr<DataObject> object = CreateFromType(j, typeid(Target));
        auto* typed = dynamic_cast<Target*>(object.get());
        if (!typed) {
            const DataObject& made = *object;
            Fail("type \"" + registry_.NameOf(typeid(made)) + "\" is not a " +
                 registry_.NameOf(typeid(Target)));
        }
        object.release();
        value = Ptr(typed);
        ReadFields(j, *typed);
    }

    // Reads the fields of `value` from the object `j` (made the current object meanwhile).
    template <class T>
    void ReadFields(const nlohmann::json& j, T& value) {
        ExpectObject(j);
        const nlohmann::json* saved = current_;
        current_ = &j;
        value.Read(*this);
        current_ = saved;
    }

    // The kind an AssetRef<T> should point at, when T tells (data assets and so on); nullopt if any.
    template <class T>
    static constexpr std::optional<AssetKind> ExpectedKindOf() {
        if constexpr (requires { T::kKind; })
            return T::kKind;
        else if constexpr (std::is_base_of_v<DataObject, T>)
            return AssetKind::Data;
        else
            return std::nullopt;
    }

    const nlohmann::json* Find(std::string_view name) const;
    void PushField(std::string_view name);
    void PushIndex(size_t index);
    void Pop();
    void ExpectObject(const nlohmann::json& j) const;
    void ExpectArray(const nlohmann::json& j) const;
    bool ReadBool(const nlohmann::json& j) const;
    int64_t ReadSigned(const nlohmann::json& j, int64_t min, int64_t max) const;
    uint64_t ReadUnsigned(const nlohmann::json& j, uint64_t max) const;
    // A number of magnitude up to `max` (a float field refuses what a float cannot hold).
    double ReadDouble(const nlohmann::json& j, double max) const;
    std::string ReadString(const nlohmann::json& j) const;
    std::string ReadLocation(const nlohmann::json& j, std::optional<AssetKind> kind) const;
    SpriteRef ReadSpriteRef(const nlohmann::json& j) const;
    // The object named by `object`'s "$type", not yet read; `expected` is named in messages.
    std::unique_ptr<DataObject> CreateFromType(const nlohmann::json& object, const std::type_info& expected);

    struct Part {
        std::string text;
        bool index;
    };
    const nlohmann::json* current_;
    std::string location_;
    const TypeRegistry& registry_;
    const AssetPackage* package_;
    std::vector<Part> path_;
};

}  // namespace engine
