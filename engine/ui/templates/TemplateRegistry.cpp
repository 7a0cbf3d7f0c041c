#include "engine/ui/templates/TemplateRegistry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/effects/EffectTemplates.h"
#include "engine/text/TextTemplates.h"
#include "engine/ui/templates/WidgetTemplates.h"

namespace engine::ui {
namespace {

struct State {
    std::vector<TemplateRegistry::Entry> entries;
    // The reference each live sprite was first read from, by the sprite's address. A sprite that went
    // away leaves its record until the next sweep; a later sprite at the same address replaces it. The
    // sweep runs once the records have doubled since the last one, so remembering costs the same however
    // many templates were built before.
    struct SpriteRecord {
        std::weak_ptr<Sprite> sprite;
        nlohmann::json reference;
    };
    std::unordered_map<const Sprite*, SpriteRecord> sprites;
    size_t spritesAfterSweep = 0;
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
    State& s = Get();
    auto [it, fresh] = s.sprites.try_emplace(sprite.get(), State::SpriteRecord{sprite, reference});
    if (fresh) {
        if (s.sprites.size() >= 2 * std::max<size_t>(s.spritesAfterSweep, 64)) {
            std::erase_if(s.sprites, [](const auto& entry) { return entry.second.sprite.expired(); });
            s.spritesAfterSweep = s.sprites.size();
        }
    } else if (it->second.sprite.lock() != sprite) {
        it->second = {sprite, reference};  // the sprite that lived at this address is gone
    }
}

size_t TemplateRegistry::rememberedSpriteCount() {
    return Get().sprites.size();
}

nlohmann::json TemplateRegistry::SpriteReferenceOf(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return nullptr;
    auto& records = Get().sprites;
    auto it = records.find(sprite.get());
    if (it == records.end() || it->second.sprite.lock() != sprite) return nullptr;
    return it->second.reference;
}

}  // namespace engine::ui
