// Reads the fields of one component of a UI template, typed, with errors that name the field.
//
// A component type lists its fields once in a schema function (see TemplateRegistry); while a template
// is instantiated the schema runs with a TemplateReader, while an object tree is saved it runs with a
// TemplateWriter. Missing fields keep the component's value; a value of the wrong shape throws
// TemplateError. References to other objects of the template are object paths relative to the
// template root ("" is the root itself) and are resolved after the whole tree exists.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/RectOffset.h"
#include "engine/ui/templates/TemplateError.h"

namespace engine::ui {

class TemplateReader {
  public:
    // A reference waiting for the tree: the path, the message prefix and what to do with the object.
    struct PendingRef {
        std::string path;
        std::string where;
        std::function<void(GameObject*)> assign;
    };
    using SpriteResolver = std::function<std::shared_ptr<Sprite>(const nlohmann::json& reference)>;

    // `where` is "<location>/<path>" of the object, `typeName` the component's registered name.
    TemplateReader(const nlohmann::json& fields, std::string where, std::string typeName,
                   std::vector<PendingRef>& pending, const SpriteResolver& sprites);

    static constexpr bool kReading = true;

    // A plain field read through a getter and written through a setter of the component. Supported
    // value types: bool, int, float, std::string, Vector2, Vector3 (2 or 3 numbers), Vector4, Color,
    // Rect (4 numbers each), RectOffset ([left, right, top, bottom]).
    template <class C, class G, class S>
    void Prop(std::string_view key, C& obj, G get, S set) {
        using V = std::decay_t<std::invoke_result_t<G, C&>>;
        const nlohmann::json* j = Take(key);
        if (!j) return;
        V value = std::invoke(get, obj);
        std::string error;
        if (!ReadValue(*j, value, error)) Fail(key, error);
        std::invoke(set, obj, value);
    }

    // An enumeration written by name (numbers are accepted too).
    template <class C, class G, class S, class E, size_t N>
    void EnumProp(std::string_view key, C& obj, G get, S set,
                  const std::array<std::pair<E, std::string_view>, N>& names) {
        (void)get;
        const nlohmann::json* j = Take(key);
        if (!j) return;
        if (j->is_string()) {
            for (auto& [value, name] : names)
                if (name == j->get_ref<const std::string&>()) {
                    std::invoke(set, obj, value);
                    return;
                }
            Fail(key, "unknown value \"" + j->get<std::string>() + "\"" + Choices(names));
        }
        if (j->is_number_integer()) {
            int v = 0;
            std::string error;
            if (!ReadValue(*j, v, error)) Fail(key, error + Choices(names));
            for (auto& [value, name] : names)
                if (static_cast<int>(value) == v) {
                    std::invoke(set, obj, value);
                    return;
                }
            Fail(key, "unknown value " + std::to_string(v) + Choices(names));
        }
        Fail(key, "expected a name" + Choices(names));
    }

    // A sprite reference: a texture location, {"atlas": "<location>", "sprite": "<name>"}, or null.
    template <class C, class G, class S>
    void SpriteProp(std::string_view key, C& obj, G get, S set) {
        (void)get;
        const nlohmann::json* j = Take(key);
        if (!j) return;
        std::invoke(set, obj, ResolveSprite(key, *j));
    }

    // A reference to an object of the same template, resolved once the tree is built. T is
    // GameObject, Transform or a component type; the getter returns T*, the setter takes T*.
    template <class T, class C, class G, class S>
    void RefProp(std::string_view key, C& obj, G get, S set) {
        (void)get;
        const nlohmann::json* j = Take(key);
        if (!j) return;
        if (j->is_null()) {
            std::invoke(set, obj, static_cast<T*>(nullptr));
            return;
        }
        if (!j->is_string()) Fail(key, "expected an object path");
        std::string where = Where(key);
        pending_->push_back({j->get<std::string>(), where, [&obj, set, where](GameObject* go) {
                                 std::invoke(set, obj, Convert<T>(go, where));
                             }});
    }

    // A list of references (each an object path).
    template <class T, class C, class G, class S>
    void RefListProp(std::string_view key, C& obj, G get, S set) {
        (void)get;
        const nlohmann::json* j = Take(key);
        if (!j) return;
        if (!j->is_array()) Fail(key, "expected a list of object paths");
        auto slots = std::make_shared<std::vector<T*>>(j->size(), nullptr);
        auto remaining = std::make_shared<size_t>(j->size());
        if (j->empty()) {
            std::invoke(set, obj, std::vector<T*>{});
            return;
        }
        for (size_t i = 0; i < j->size(); ++i) {
            if (!(*j)[i].is_string()) Fail(key, "item " + std::to_string(i) + ": expected an object path");
            std::string where = Where(key) + "[" + std::to_string(i) + "]";
            pending_->push_back(
                {(*j)[i].get<std::string>(), where, [&obj, set, where, slots, remaining, i](GameObject* go) {
                     (*slots)[i] = Convert<T>(go, where);
                     if (--*remaining == 0) std::invoke(set, obj, *slots);
                 }});
        }
    }

    // For fields of a shape the helpers above do not cover: the raw value (null when absent).
    const nlohmann::json* Raw(std::string_view key) { return Take(key); }
    // Resolves `path` later and hands the object to `assign` (for custom reference fields).
    void ResolveLater(std::string_view key, std::string path, std::function<void(GameObject*)> assign);

    // Parses one value; false with `error` set ("expected 4 numbers") when the JSON has another shape.
    static bool ReadValue(const nlohmann::json& j, bool& v, std::string& error);
    static bool ReadValue(const nlohmann::json& j, int& v, std::string& error);
    static bool ReadValue(const nlohmann::json& j, float& v, std::string& error);
    static bool ReadValue(const nlohmann::json& j, std::string& v, std::string& error);
    static bool ReadValue(const nlohmann::json& j, Vector2& v, std::string& error);
    static bool ReadValue(const nlohmann::json& j, Vector3& v, std::string& error);
    static bool ReadValue(const nlohmann::json& j, Vector4& v, std::string& error);
    static bool ReadValue(const nlohmann::json& j, Color& v, std::string& error);
    static bool ReadValue(const nlohmann::json& j, Rect& v, std::string& error);
    static bool ReadValue(const nlohmann::json& j, RectOffset& v, std::string& error);

    [[noreturn]] void Fail(std::string_view key, const std::string& reason) const;
    // "<location>/<path>: <Type>.<key>".
    std::string Where(std::string_view key) const;
    // Throws for the first field of the component that no schema entry read (a misspelt field).
    void CheckAllRead() const;

  private:
    const nlohmann::json* Take(std::string_view key);
    std::shared_ptr<Sprite> ResolveSprite(std::string_view key, const nlohmann::json& j) const;

    template <class E, size_t N>
    static std::string Choices(const std::array<std::pair<E, std::string_view>, N>& names) {
        std::string s = " (one of";
        for (auto& [value, name] : names) {
            (void)value;
            s += " ";
            s += name;
        }
        return s + ")";
    }

    template <class T>
    static T* Convert(GameObject* go, const std::string& where) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return go;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return go->transform();
        } else {
            T* c = go->GetComponent<T>();
            if (!c)
                throw TemplateError(where + ": the object \"" + go->name() +
                                    "\" has no component of the referenced type");
            return c;
        }
    }

    const nlohmann::json* fields_;
    std::string where_;
    std::string typeName_;
    std::vector<PendingRef>* pending_;
    const SpriteResolver* sprites_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace engine::ui
