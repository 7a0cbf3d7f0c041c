// The game's data registries by asset tag, the sprites of its nine atlases, and inline sprite tags for rich
// text.
//
// Static; what it holds lives until the process ends (Reset empties it between tests). Each data kind plugs
// in under its tag once its class exists: a keyed registry with the function giving an asset's key, or a list
// in manifest order. Initial (run by the start-up scene) starts the eight background tags and awaits the two
// the game cannot start without; first-use tags load on their first read, atlases on their first lookup. An
// asset that is not of its registry's class is left out with a warning, never stored as an empty entry.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/OrderedDictionary.h"

namespace Quor {

class AssetsHelper final {
  public:
    enum class Atlas : std::uint8_t {
        战斗场景_UI = 0,
        战斗场景_角色 = 1,
        玩家技能图标 = 2,
        怪物技能图标 = 3,
        领主技能图标 = 4,
        召唤物技能图标 = 5,
        装备图标 = 6,
        悬赏界面 = 7,
        其它图标 = 8,
    };
    friend constexpr auto QuorEnumMembers(Atlas) {
        return std::array{QUOR_ENUM_MEMBER(Atlas, 战斗场景_UI),  QUOR_ENUM_MEMBER(Atlas, 战斗场景_角色),
                          QUOR_ENUM_MEMBER(Atlas, 玩家技能图标), QUOR_ENUM_MEMBER(Atlas, 怪物技能图标),
                          QUOR_ENUM_MEMBER(Atlas, 领主技能图标), QUOR_ENUM_MEMBER(Atlas, 召唤物技能图标),
                          QUOR_ENUM_MEMBER(Atlas, 装备图标),     QUOR_ENUM_MEMBER(Atlas, 悬赏界面),
                          QUOR_ENUM_MEMBER(Atlas, 其它图标)};
    }

    // When a tag's registry is filled: awaited at start-up, in the background at start-up, or synchronously
    // on its first read.
    enum class Filling : std::uint8_t { Waited, Background, OnFirstUse };

    template <class Key, class T>
    class Registry;

    AssetsHelper() = delete;

    // ---- Start-up ----
    // Starts the background loader (the tags 怪物技能, 领主技能, 召唤物技能, 领主, 怪物, 精英特性, 召唤物 and
    // 生成物数据 together, awaited by nobody), then loads 玩家技能 and 玩家装备 together and completes when
    // both have ended. Tags whose kind is not registered are passed over. A duplicate key in a waited tag
    // fails this routine; one in a background tag ends that tag's load with a logged error.
    static engine::Routine Initial();
    // The background loader started by the last Initial (done when all eight tags have ended); empty before.
    // Whoever must not see partly filled registries can await it.
    static engine::TaskHandle BackgroundLoad();

    // ---- Registration of the data kinds ----
    // Plugs a keyed registry of class T into its tag: each asset is filed under keyOf(asset). A tag outside
    // the fixed table, or one that holds a list, is a std::invalid_argument; registering the same kind again
    // changes nothing; another kind on a registered tag is a std::logic_error.
    template <class Key, class T>
    static void Register(std::string assetsTag, std::function<Key(const T&)> keyOf);
    // Plugs a list of class T, in manifest order, into its tag (领主, 怪物, 精英特性).
    template <class T>
    static void Register_List(std::string assetsTag);
    // When the tag's registry is filled; nullopt for a tag outside the table.
    static std::optional<Filling> FillingOf(std::string_view assetsTag);
    static bool IsRegistered(std::string_view assetsTag);

    // ---- The registries ----
    // The keyed registry of the tag (built now from every asset of the tag when it fills on first use). A tag
    // without this kind registered is a std::logic_error.
    template <class Key, class T>
    static const Registry<Key, T>& Get(std::string_view assetsTag);
    template <class T>
    static const std::vector<std::shared_ptr<T>>& Get_List(std::string_view assetsTag);

    // ---- Atlases ----
    // The sprite `spriteName` of the atlas, or null with the warning "atlas sprite cannot find, <name>.". The
    // first lookup of an atlas loads it (an atlas that cannot be loaded raises engine::AssetError, and the
    // next lookup tries again) and files every sprite under its name without the copy suffix; a later sprite
    // with the same name replaces an earlier one. An atlas value outside the table is a std::logic_error.
    static std::shared_ptr<engine::Sprite> GetSprite_FromAtlas(Atlas atlas, std::string_view spriteName);
    // The atlas asset's location ("Atlas_ArmorIcon" for 装备图标).
    static const char* AtlasLocation(Atlas atlas);
    static bool IsAtlasLoaded(Atlas atlas);

    // ---- Rich-text icons ----
    // Word → index in the rich-text label's sprite sheet: 休闲点 0, 能源币 1, 金币 2, 中毒 3, 出血 4,
    // 悬赏积分 5.
    static const Tools::OrderedDictionary<std::string, int>& Dict_TextIconSprite();
    // "<sprite=N>" for the word; a word outside the table is a std::out_of_range.
    static std::string Get_TextIconSprite(std::string_view word);

    // Forgets every registration, registry entry and indexed atlas.
    static void Reset();

  private:
    enum class Shape : std::uint8_t { Keyed, List };
    class Slot;
    template <class T>
    class TypedSlot;
    template <class Key, class T>
    class KeyedSlot;
    template <class T>
    class ListSlot;

    struct Storage;
    static Storage& State();

    static Slot* FindSlot(std::string_view assetsTag);
    // Checks the tag against the table and the kind of an existing registration; true when the same kind is
    // registered already.
    static bool CheckRegistration(const std::string& assetsTag, Shape shape,
                                  const std::type_info& registryType);
    static void AddSlot(std::unique_ptr<Slot> slot);
    static Slot& RequireSlot(std::string_view assetsTag, const std::type_info& registryType);
    static Filling RequireFilling(std::string_view assetsTag);
    // The warning for an asset left out of its tag's registry.
    static void ReportMisfit(const std::string& assetsTag, const std::string& location,
                             const std::type_info& wanted);
};

// A registry of data assets by key, in the order they were added (manifest order). Duplicate keys are
// refused.
template <class Key, class T>
class AssetsHelper::Registry {
  public:
    using KeyOf = std::function<Key(const T&)>;
    using Entries = Tools::OrderedDictionary<Key, std::shared_ptr<T>>;

    explicit Registry(KeyOf keyOf) : m_keyOf(std::move(keyOf)) {}

    int Count() const { return m_entries.Count(); }
    bool Empty() const { return m_entries.Empty(); }
    bool ContainsKey(const Key& key) const { return m_entries.ContainsKey(key); }
    // The asset of `key`, or null.
    std::shared_ptr<T> Find(const Key& key) const {
        const std::shared_ptr<T>* found = m_entries.Find(key);
        return found != nullptr ? *found : nullptr;
    }
    bool TryGetValue(const Key& key, std::shared_ptr<T>& value) const {
        return m_entries.TryGetValue(key, value);
    }
    // The asset of `key`; a missing key is a std::out_of_range.
    const std::shared_ptr<T>& at(const Key& key) const {
        const std::shared_ptr<T>* found = m_entries.Find(key);
        if (found == nullptr)
            throw std::out_of_range("AssetsHelper: no registry entry under the key " + KeyText(key));
        return *found;
    }
    const std::shared_ptr<T>& operator[](const Key& key) const { return at(key); }
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(static_cast<std::size_t>(Count()));
        for (const auto& entry : m_entries) keys.push_back(entry.first);
        return keys;
    }
    typename Entries::const_iterator begin() const { return m_entries.begin(); }
    typename Entries::const_iterator end() const { return m_entries.end(); }

    // Files the asset under its key; a key that is taken already is a std::invalid_argument (nothing
    // changes).
    void Add(std::shared_ptr<T> asset) {
        if (!asset) throw std::invalid_argument("AssetsHelper: a registry takes no empty entries");
        Key key = m_keyOf(*asset);
        if (m_entries.ContainsKey(key)) {
            throw std::invalid_argument("AssetsHelper: the key " + KeyText(key) + " of \"" +
                                        asset->location() + "\" is in the registry already");
        }
        m_entries.Set(key, std::move(asset));
    }
    void Clear() { m_entries.Clear(); }

    static std::string KeyText(const Key& key) {
        if constexpr (std::is_arithmetic_v<Key>) {
            return std::to_string(key);
        } else if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
            return "\"" + std::string(std::string_view(key)) + "\"";
        } else {
            return "(key)";
        }
    }

  private:
    KeyOf m_keyOf;
    Entries m_entries;
};

// One tag's registration: its filling and the loads that fill it.
class AssetsHelper::Slot {
  public:
    Slot(std::string assetsTag, Filling filling) : m_tag(std::move(assetsTag)), m_filling(filling) {}
    virtual ~Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    const std::string& tag() const { return m_tag; }
    Filling filling() const { return m_filling; }
    // Whether the last load went through to its end.
    bool filled() const { return m_filled; }

    virtual const std::type_info& registryType() const = 0;
    virtual Shape shape() const = 0;
    // Empties the registry and fills it again from the tag, asynchronously or at once.
    virtual engine::Routine LoadAsync() = 0;
    virtual void LoadSync() = 0;
    virtual void Clear() = 0;

  protected:
    void set_filled(bool filled) { m_filled = filled; }

  private:
    std::string m_tag;
    Filling m_filling;
    bool m_filled = false;
};

template <class T>
class AssetsHelper::TypedSlot : public AssetsHelper::Slot {
  public:
    using Slot::Slot;

    engine::Routine LoadAsync() override {
        Clear();
        set_filled(false);
        // The callbacks come in manifest order, one per asset, which names the asset a null stands for.
        const std::vector<engine::AssetInfo> infos = BundleHelper::GetAssetInfos(tag());
        std::size_t next = 0;
        engine::Routine all =
            BundleHelper::LoadAll_Async<T>(tag(), [this, &infos, &next](std::shared_ptr<T> asset) {
                const std::size_t index = next++;
                Take(std::move(asset), index < infos.size() ? infos[index].location : std::string());
            });
        co_await all;
        set_filled(true);
    }

    void LoadSync() override {
        Clear();
        set_filled(false);
        const std::vector<engine::AssetInfo> infos = BundleHelper::GetAssetInfos(tag());
        const std::vector<std::shared_ptr<T>> assets = BundleHelper::LoadAll_Sync<T>(tag());
        for (std::size_t i = 0; i < assets.size(); ++i)
            Take(assets[i], i < infos.size() ? infos[i].location : "");
        set_filled(true);
    }

  protected:
    virtual void Accept(std::shared_ptr<T> asset) = 0;

  private:
    void Take(std::shared_ptr<T> asset, const std::string& location) {
        if (!asset) {
            ReportMisfit(tag(), location, typeid(T));
            return;
        }
        Accept(std::move(asset));
    }
};

template <class Key, class T>
class AssetsHelper::KeyedSlot final : public AssetsHelper::TypedSlot<T> {
  public:
    KeyedSlot(std::string assetsTag, Filling filling, typename Registry<Key, T>::KeyOf keyOf)
        : TypedSlot<T>(std::move(assetsTag), filling), m_registry(std::move(keyOf)) {}

    const std::type_info& registryType() const override { return typeid(Registry<Key, T>); }
    Shape shape() const override { return Shape::Keyed; }
    void Clear() override { m_registry.Clear(); }
    Registry<Key, T>& registry() { return m_registry; }

  protected:
    void Accept(std::shared_ptr<T> asset) override { m_registry.Add(std::move(asset)); }

  private:
    Registry<Key, T> m_registry;
};

template <class T>
class AssetsHelper::ListSlot final : public AssetsHelper::TypedSlot<T> {
  public:
    using TypedSlot<T>::TypedSlot;

    const std::type_info& registryType() const override { return typeid(std::vector<std::shared_ptr<T>>); }
    Shape shape() const override { return Shape::List; }
    void Clear() override { m_list.clear(); }
    std::vector<std::shared_ptr<T>>& list() { return m_list; }

  protected:
    void Accept(std::shared_ptr<T> asset) override { m_list.push_back(std::move(asset)); }

  private:
    std::vector<std::shared_ptr<T>> m_list;
};

// ---- Templates ----

template <class Key, class T>
void AssetsHelper::Register(std::string assetsTag, std::function<Key(const T&)> keyOf) {
    if (!keyOf)
        throw std::invalid_argument("AssetsHelper.Register: the tag \"" + assetsTag +
                                    "\" needs a key function");
    if (CheckRegistration(assetsTag, Shape::Keyed, typeid(Registry<Key, T>))) return;
    Filling filling = RequireFilling(assetsTag);
    AddSlot(std::make_unique<KeyedSlot<Key, T>>(std::move(assetsTag), filling, std::move(keyOf)));
}

template <class T>
void AssetsHelper::Register_List(std::string assetsTag) {
    if (CheckRegistration(assetsTag, Shape::List, typeid(std::vector<std::shared_ptr<T>>))) return;
    Filling filling = RequireFilling(assetsTag);
    AddSlot(std::make_unique<ListSlot<T>>(std::move(assetsTag), filling));
}

template <class Key, class T>
const AssetsHelper::Registry<Key, T>& AssetsHelper::Get(std::string_view assetsTag) {
    auto& slot = static_cast<KeyedSlot<Key, T>&>(RequireSlot(assetsTag, typeid(Registry<Key, T>)));
    if (slot.filling() == Filling::OnFirstUse && !slot.filled()) slot.LoadSync();
    return slot.registry();
}

template <class T>
const std::vector<std::shared_ptr<T>>& AssetsHelper::Get_List(std::string_view assetsTag) {
    auto& slot = static_cast<ListSlot<T>&>(RequireSlot(assetsTag, typeid(std::vector<std::shared_ptr<T>>)));
    if (slot.filling() == Filling::OnFirstUse && !slot.filled()) slot.LoadSync();
    return slot.list();
}

}  // namespace Quor
