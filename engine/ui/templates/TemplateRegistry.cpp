#include "engine/ui/templates/TemplateRegistry.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/effects/EffectTemplates.h"
#include "engine/text/TextTemplates.h"
#include "engine/ui/templates/WidgetTemplates.h"

namespace engine::ui {
namespace {

struct State {
    std::vector<TemplateRegistry::Entry> entries;
    struct SpriteRecord {
        std::weak_ptr<Sprite> sprite;
        nlohmann::json reference;
    };
    std::vector<SpriteRecord> sprites;
    bool builtins = false;
};

State& Get() {
    static State s;
    return s;
}

}  // namespace

void TemplateRegistry::EnsureBuiltins() {
    State& s = Get();
    if (s.builtins) return;
    s.builtins = true;
    RegisterUiComponents();
    // Every engine component a template can name is known from the first lookup on.
    TextTemplates::Register();
    WidgetTemplates::Register();
    engine::RegisterEffectTemplates();
}

void TemplateRegistry::Register(Entry entry) {
    EnsureBuiltins();
    auto& list = Get().entries;
    for (auto& e : list)
        if (e.typeName == entry.typeName) {
            e = std::move(entry);
            return;
        }
    list.push_back(std::move(entry));
}

const TemplateRegistry::Entry* TemplateRegistry::Find(std::string_view typeName) {
    EnsureBuiltins();
    for (auto& e : Get().entries)
        if (e.typeName == typeName) return &e;
    return nullptr;
}

const TemplateRegistry::Entry* TemplateRegistry::Find(const std::type_info& type) {
    EnsureBuiltins();
    for (auto& e : Get().entries)
        if (e.type == std::type_index(type)) return &e;
    return nullptr;
}

std::vector<std::string> TemplateRegistry::typeNames() {
    EnsureBuiltins();
    std::vector<std::string> out;
    for (auto& e : Get().entries) out.push_back(e.typeName);
    return out;
}

void TemplateRegistry::RememberSprite(const std::shared_ptr<Sprite>& sprite,
                                      const nlohmann::json& reference) {
    if (!sprite) return;
    auto& list = Get().sprites;
    std::erase_if(list, [](const State::SpriteRecord& r) { return r.sprite.expired(); });
    list.push_back({sprite, reference});
}

nlohmann::json TemplateRegistry::SpriteReferenceOf(const std::shared_ptr<Sprite>& sprite) {
    for (auto& r : Get().sprites)
        if (r.sprite.lock() == sprite) return r.reference;
    return nullptr;
}

}  // namespace engine::ui
