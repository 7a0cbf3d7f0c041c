// The component types UI templates can hold: type name → create, read fields, write fields.
//
// Every component a template may carry is registered once under its template name ("Image", "Text",
// "Button") with a schema: one generic function that lists its fields and is run with a
// TemplateReader when instantiating and with a TemplateWriter when saving. The UI components of this
// folder are registered on first use; other modules register theirs at start-up:
//
//   TemplateRegistry::Register<Text>("Text", [](auto& s, Text& t) {
//       s.Prop("text", t, &Text::text, &Text::set_text);
//   });
//
// The registry is process-wide and used on the main thread only.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/templates/TemplateReader.h"
#include "engine/ui/templates/TemplateWriter.h"

namespace engine::ui {

class TemplateRegistry {
  public:
    struct Entry {
        std::string typeName;
        std::type_index type = typeid(void);
        std::function<Component*(GameObject&)> create;
        std::function<void(Component&, TemplateReader&)> read;
        std::function<void(Component&, TemplateWriter&)> write;
    };

    // Registers (or replaces) component type T under `typeName`. `schema(s, component)` is called with
    // s a TemplateReader or a TemplateWriter.
    template <class T, class Schema>
    static void Register(std::string typeName, Schema schema) {
        Entry e;
        e.typeName = std::move(typeName);
        e.type = typeid(T);
        e.create = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        e.read = [schema](Component& c, TemplateReader& r) { schema(r, static_cast<T&>(c)); };
        e.write = [schema](Component& c, TemplateWriter& w) { schema(w, static_cast<T&>(c)); };
        Register(std::move(e));
    }
    static void Register(Entry entry);

    static const Entry* Find(std::string_view typeName);
    // The entry of exactly this class (not of a base class).
    static const Entry* Find(const std::type_info& type);
    static std::vector<std::string> typeNames();

    // Remembers which template reference a sprite came from, so that saving can write it back.
    static void RememberSprite(const std::shared_ptr<Sprite>& sprite, const nlohmann::json& reference);
    static nlohmann::json SpriteReferenceOf(const std::shared_ptr<Sprite>& sprite);
    // Records kept of remembered sprites: one per live sprite, plus those of freed sprites not yet swept.
    static size_t rememberedSpriteCount();

  private:
    // Registers the components of engine/ui (defined in TemplateComponents.cpp).
    static void RegisterUiComponents();
    static void EnsureBuiltins();
};

}  // namespace engine::ui
