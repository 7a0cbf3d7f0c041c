/*
 * Keeps one process-wide store of data registries, each tied to an asset tag, and an index of
 * atlas sprites by name. The kTags table decides which tags exist, what shape their registry has
 * and when it is filled. Data kinds are checked against that table and added as slots; Initial
 * then starts the loads of the slots it finds and waits for part of them. Atlases are separate
 * from this and load on their first lookup. Reset empties the whole store, after which
 * registration starts over.
 */
#include "foundation/assets/AssetsHelper.h"

#include <algorithm>
#include <unordered_set>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/tools/TripleDictionary.h"

namespace Quor {
namespace {

// `list` is true for a registry that is a list and false for a keyed one; CheckRegistration
// compares it with the shape asked for.
struct TagFilling {
    std::string_view tag;
    AssetsHelper::Filling filling;
    bool list;
};

// Every tag a registry is filled from. The background tags are listed in the order Initial starts them.
constexpr std::array kTags{
    TagFilling{"玩家技能", AssetsHelper::Filling::Waited, false},
    TagFilling{"玩家装备", AssetsHelper::Filling::Waited, false},
    TagFilling{"怪物技能", AssetsHelper::Filling::Background, false},
    TagFilling{"领主技能", AssetsHelper::Filling::Background, false},
    TagFilling{"召唤物技能", AssetsHelper::Filling::Background, false},
    TagFilling{"领主", AssetsHelper::Filling::Background, true},
    TagFilling{"怪物", AssetsHelper::Filling::Background, true},
    TagFilling{"精英特性", AssetsHelper::Filling::Background, true},
    TagFilling{"召唤物", AssetsHelper::Filling::Background, false},
    TagFilling{"生成物数据", AssetsHelper::Filling::Background, false},
    TagFilling{"消耗品", AssetsHelper::Filling::OnFirstUse, false},
    TagFilling{"材料", AssetsHelper::Filling::OnFirstUse, false},
};

const TagFilling* FindTag(std::string_view tag) {
    auto found =
        std::find_if(kTags.begin(), kTags.end(), [tag](const TagFilling& t) { return t.tag == tag; });
    return found == kTags.end() ? nullptr : &*found;
}

// The sprite name without the suffix the atlas gives its copies. A name without the suffix stays whole.
std::string WithoutCopySuffix(const std::string& name) {
    constexpr std::string_view suffix = engine::SpriteAtlas::kCopySuffix;
    // The length is tested first, since the subtraction would wrap for a shorter name. With a
    // suffix of 7 characters, a name of 12 keeps its first 5.
    if (name.size() >= suffix.size() &&
        std::string_view(name).substr(name.size() - suffix.size()) == suffix) {
        return name.substr(0, name.size() - suffix.size());
    }
    return name;
}

}  // namespace

// Slots sit behind unique_ptr so that a Slot pointer or reference handed out stays good while the
// vector grows; Reset ends that.
struct AssetsHelper::Storage {
    std::vector<std::unique_ptr<Slot>> slots;  // in registration order
    engine::TaskHandle background;
    std::unordered_set<Atlas> m_hash_atlasLoaded;
    Tools::TripleDictionary<Atlas, std::string, std::shared_ptr<engine::Sprite>> m_tripleDict_sprite;
};

// Never destroyed: the registries share assets with the package, which must not be freed during exit.
AssetsHelper::Storage& AssetsHelper::State() {
    static Storage* storage = new Storage;
    return *storage;
}

// ---- Start-up ----

engine::Routine AssetsHelper::Initial() {
    engine::RoutineScheduler* scheduler = engine::RoutineScheduler::current();
    if (scheduler == nullptr) throw std::logic_error("AssetsHelper.Initial: no routine scheduler is running");

    std::vector<engine::TaskHandle> background;
    for (const TagFilling& t : kTags) {
        if (t.filling != Filling::Background) continue;
        // A tag without a slot is passed over without an error, so data kinds must be registered
        // before Initial runs.
        if (Slot* slot = FindSlot(t.tag)) background.push_back(scheduler->StartTask(slot->LoadAsync()));
    }
    // Runs as a task of its own, so Initial does not wait for it; the handle is kept for
    // BackgroundLoad.
    State().background = scheduler->StartTask(engine::WhenAll(std::move(background)));

    std::vector<engine::TaskHandle> waited;
    for (const TagFilling& t : kTags) {
        if (t.filling != Filling::Waited) continue;
        if (Slot* slot = FindSlot(t.tag)) waited.push_back(scheduler->StartTask(slot->LoadAsync()));
    }
    engine::Routine both = engine::WhenAll(std::move(waited));
    co_await both;
}

// Before Initial has run, and after Reset, this gives a default-constructed handle.
engine::TaskHandle AssetsHelper::BackgroundLoad() {
    return State().background;
}

// ---- Registration ----

std::optional<AssetsHelper::Filling> AssetsHelper::FillingOf(std::string_view assetsTag) {
    const TagFilling* t = FindTag(assetsTag);
    if (t == nullptr) return std::nullopt;
    return t->filling;
}

bool AssetsHelper::IsRegistered(std::string_view assetsTag) {
    return FindSlot(assetsTag) != nullptr;
}

AssetsHelper::Slot* AssetsHelper::FindSlot(std::string_view assetsTag) {
    for (const std::unique_ptr<Slot>& slot : State().slots) {
        if (slot->tag() == assetsTag) return slot.get();
    }
    return nullptr;
}

// Returns false when the tag is free and true when the same registry type already holds it. An
// unknown tag or a shape that differs from kTags throws invalid_argument, and another registry
// type throws logic_error. Asking for 怪物 as a keyed registry throws, for instance, because its
// entry is marked as a list.
bool AssetsHelper::CheckRegistration(const std::string& assetsTag, Shape shape,
                                     const std::type_info& registryType) {
    const TagFilling* t = FindTag(assetsTag);
    if (t == nullptr)
        throw std::invalid_argument("AssetsHelper: \"" + assetsTag + "\" is not a registry tag");
    if (t->list != (shape == Shape::List)) {
        throw std::invalid_argument("AssetsHelper: the tag \"" + assetsTag + "\" fills " +
                                    (t->list ? "a list" : "a keyed registry"));
    }
    Slot* existing = FindSlot(assetsTag);
    if (existing == nullptr) return false;
    if (existing->registryType() != registryType) {
        throw std::logic_error("AssetsHelper: the tag \"" + assetsTag + "\" is registered with another kind");
    }
    return true;
}

// Makes no check of its own: CheckRegistration has to return false first, because FindSlot stops
// at the first match and would not reach a second slot with the same tag.
void AssetsHelper::AddSlot(std::unique_ptr<Slot> slot) {
    State().slots.push_back(std::move(slot));
}

// Throws instead of returning null, both for a tag with no slot and for one held by another
// registry type.
AssetsHelper::Slot& AssetsHelper::RequireSlot(std::string_view assetsTag,
                                              const std::type_info& registryType) {
    Slot* slot = FindSlot(assetsTag);
    if (slot == nullptr) {
        throw std::logic_error("AssetsHelper: no data kind is registered for the tag \"" +
                               std::string(assetsTag) + "\"");
    }
    if (slot->registryType() != registryType) {
        throw std::logic_error("AssetsHelper: the tag \"" + std::string(assetsTag) +
                               "\" is registered with another kind than the one asked for");
    }
    return *slot;
}

AssetsHelper::Filling AssetsHelper::RequireFilling(std::string_view assetsTag) {
    std::optional<Filling> filling = FillingOf(assetsTag);
    if (!filling)
        throw std::invalid_argument("AssetsHelper: \"" + std::string(assetsTag) + "\" is not a registry tag");
    return *filling;
}

// Takes the reason from the handle BundleHelper holds for the location: an asset of another type
// is reported first, then a load error, then the bare fact that nothing suitable came. It logs a
// warning and throws nothing itself for a misfit.
void AssetsHelper::ReportMisfit(const std::string& assetsTag, const std::string& location,
                                const std::type_info& wanted) {
    const engine::AssetPackage* package = BundleHelper::DefaultPackage();
    const std::string wantedName =
        package != nullptr ? package->typeRegistry().NameOf(wanted) : engine::TypeName(wanted);
    std::string what;
    std::shared_ptr<engine::AssetHandle> handle = BundleHelper::HeldHandle(location);
    if (handle && handle->asset()) {
        what = "is a " + handle->asset()->typeName() + ", not a " + wantedName;
    } else if (handle && !handle->errorReason().empty()) {
        what = "could not be loaded (" + handle->errorReason() + ")";
    } else {
        what = "gave no " + wantedName;
    }
    engine::Log::Warning("AssetsHelper: \"" + location + "\" of the tag \"" + assetsTag + "\" " + what +
                         "; it is left out of the registry");
}

// ---- Atlases ----

const char* AssetsHelper::AtlasLocation(Atlas atlas) {
    // There is no default label, so a number outside the enumerators reaches the throw below. The
    // strings are the locations passed to the loader and have to match the package letter for
    // letter.
    switch (atlas) {
        case Atlas::战斗场景_UI:
            return "Atlas_BattleScene_UI";
        case Atlas::战斗场景_角色:
            return "Atlas_BattleScene_Actor";
        case Atlas::玩家技能图标:
            return "Atlas_SkillIcon_Player";
        case Atlas::怪物技能图标:
            return "Atlas_SkillIcon_Monter";
        case Atlas::领主技能图标:
            return "Atlas_SkillIcon_Boss";
        case Atlas::召唤物技能图标:
            return "Atlas_SkillIcon_Summoned";
        case Atlas::装备图标:
            return "Atlas_ArmorIcon";
        case Atlas::悬赏界面:
            return "Atlas_QuestPanel";
        case Atlas::其它图标:
            return "Atlas_OthersIcon";
    }
    throw std::logic_error("AssetsHelper: the atlas " + std::to_string(static_cast<int>(atlas)) +
                           " is not implemented");
}

// Asks without loading; it becomes true once GetSprite_FromAtlas has indexed the atlas.
bool AssetsHelper::IsAtlasLoaded(Atlas atlas) {
    return State().m_hash_atlasLoaded.contains(atlas);
}

// The first lookup in an atlas loads it synchronously and indexes its sprites; later ones read the
// index. An atlas that cannot be loaded throws, while an unknown sprite name logs a warning and
// gives null, so callers must check the result.
std::shared_ptr<engine::Sprite> AssetsHelper::GetSprite_FromAtlas(Atlas atlas, std::string_view spriteName) {
    Storage& state = State();
    if (!state.m_hash_atlasLoaded.contains(atlas)) {
        const std::string location = AtlasLocation(atlas);
        std::shared_ptr<engine::SpriteAtlas> loaded = BundleHelper::Load_Sync<engine::SpriteAtlas>(location);
        if (!loaded) throw engine::AssetError(location, "the atlas could not be loaded");
        for (std::shared_ptr<engine::Sprite>& sprite : loaded->GetSprites()) {
            // The name is copied out before the sprite is moved away on the next line.
            std::string name = WithoutCopySuffix(sprite->name());
            state.m_tripleDict_sprite.AddOrSet(atlas, name, std::move(sprite));
        }
        // Marked only once indexed, so an atlas that failed to load is tried again on the next lookup.
        state.m_hash_atlasLoaded.insert(atlas);
    }
    std::shared_ptr<engine::Sprite> sprite;
    if (state.m_tripleDict_sprite.TryGetValue(atlas, std::string(spriteName), sprite)) return sprite;
    engine::Log::Warning("atlas sprite cannot find, " + std::string(spriteName) + ".");
    return nullptr;
}

// ---- Rich-text icons ----

const Tools::OrderedDictionary<std::string, int>& AssetsHelper::Dict_TextIconSprite() {
    static const Tools::OrderedDictionary<std::string, int> table = [] {
        Tools::OrderedDictionary<std::string, int> words;
        int index = 0;
        // The position in this list is the sprite number: 金币 stands third and gets 2. A word put
        // in the middle would renumber those after it.
        for (const char* word : {"休闲点", "能源币", "金币", "中毒", "出血", "悬赏积分"})
            words.Set(word, index++);
        return words;
    }();
    return table;
}

std::string AssetsHelper::Get_TextIconSprite(std::string_view word) {
    const int* index = Dict_TextIconSprite().Find(std::string(word));
    if (index == nullptr) {
        throw std::out_of_range("AssetsHelper.Get_TextIconSprite: no sprite for the word \"" +
                                std::string(word) + "\"");
    }
    return "<sprite=" + std::to_string(*index) + ">";
}

// ---- Reset ----

void AssetsHelper::Reset() {
    Storage& state = State();
    state.slots.clear();
    state.background = {};
    // The loaded marks and the sprites are cleared together: a mark left behind would make
    // GetSprite_FromAtlas skip the load and find nothing.
    state.m_hash_atlasLoaded.clear();
    state.m_tripleDict_sprite.Clear();
}

}  // namespace Quor
