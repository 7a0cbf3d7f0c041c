// Writes the fields of one component into template JSON: the mirror of TemplateReader.
//
// The same schema function that reads a component writes it when given a TemplateWriter, so the
// saved form always matches what instantiation reads. References are written as object paths relative
// to the tree being saved; sprites as the reference they were read from.
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/RectOffset.h"

namespace engine::ui {

class TemplateWriter {
  public:
    // Writes into `out` (a JSON object); paths are relative to `root`.
    TemplateWriter(nlohmann::json& out, GameObject& root) : out_(&out), root_(&root) {}

    static constexpr bool kReading = false;

    template <class C, class G, class S>
    void Prop(std::string_view key, C& obj, G get, S set) {
        (void)set;
        (*out_)[std::string(key)] = ToJson(std::invoke(get, obj));
    }

    template <class C, class G, class S, class E, size_t N>
    void EnumProp(std::string_view key, C& obj, G get, S set,
                  const std::array<std::pair<E, std::string_view>, N>& names) {
        (void)set;
        E value = std::invoke(get, obj);
        for (auto& [v, name] : names)
            if (v == value) {
                (*out_)[std::string(key)] = std::string(name);
                return;
            }
        (*out_)[std::string(key)] = static_cast<int>(value);
    }

    template <class C, class G, class S>
    void SpriteProp(std::string_view key, C& obj, G get, S set) {
        (void)set;
        (*out_)[std::string(key)] = SpriteReference(std::invoke(get, obj));
    }

    template <class T, class C, class G, class S>
    void RefProp(std::string_view key, C& obj, G get, S set) {
        (void)set;
        (*out_)[std::string(key)] = PathOf(ObjectOf(std::invoke(get, obj)));
    }

    template <class T, class C, class G, class S>
    void RefListProp(std::string_view key, C& obj, G get, S set) {
        (void)set;
        nlohmann::json list = nlohmann::json::array();
        for (T* item : std::invoke(get, obj)) list.push_back(PathOf(ObjectOf(item)));
        (*out_)[std::string(key)] = std::move(list);
    }

    // Custom fields.
    void SetRaw(std::string_view key, nlohmann::json value) { (*out_)[std::string(key)] = std::move(value); }
    // The path of `obj` relative to the root ("" for the root); null (with a warning) for an object
    // outside the tree or none.
    nlohmann::json PathOf(const GameObject* obj) const;

    static nlohmann::json ToJson(bool v) { return v; }
    static nlohmann::json ToJson(int v) { return v; }
    static nlohmann::json ToJson(float v) { return v; }
    static nlohmann::json ToJson(const std::string& v) { return v; }
    static nlohmann::json ToJson(Vector2 v) { return {v.x, v.y}; }
    static nlohmann::json ToJson(Vector3 v) { return {v.x, v.y, v.z}; }
    static nlohmann::json ToJson(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
    static nlohmann::json ToJson(Color v) { return {v.r, v.g, v.b, v.a}; }
    static nlohmann::json ToJson(Rect v) { return {v.x, v.y, v.width, v.height}; }
    static nlohmann::json ToJson(RectOffset v) { return {v.left, v.right, v.top, v.bottom}; }
    // The reference a sprite was read from (see TemplateRegistry::RememberSprite); null otherwise.
    static nlohmann::json SpriteReference(const std::shared_ptr<Sprite>& sprite);

  private:
    static const GameObject* ObjectOf(const GameObject* o) { return o; }
    static const GameObject* ObjectOf(const Transform* t) { return t ? t->gameObject() : nullptr; }
    static const GameObject* ObjectOf(const Component* c) { return c ? c->gameObject() : nullptr; }

    nlohmann::json* out_;
    GameObject* root_;
};

}  // namespace engine::ui
