/*
 * Holds the makers and the loaded save stores in one process-wide state, indexed by the Store
 * value. Registration fills the makers, LoadAll turns them into stores, and Get or the named
 * accessors lend them out while ownership stays here. Marks take a separate path: AddChanged
 * passes a store to the saving service and then to the listeners, without looking it up in the
 * holder.
 */
#include "data/stores/ConfigHelper.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "data/stores/Config_Construct.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "data/stores/Config_Quest.h"
#include "data/stores/Config_System.h"
#include "engine/core/Log.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/game/GameManager.h"

namespace Quor {
namespace {

// The two arrays run in parallel: a maker and the store it made share an index.
struct Stores {
    std::array<ConfigHelper::Maker, ConfigHelper::kStoreCount> makers;
    std::array<std::unique_ptr<Config_Base>, ConfigHelper::kStoreCount> stores;
    bool loaded = false;
    Tools::EventHelper::Event<Config_Base*> marked;
};

// Never destroyed: a store may still be marked in the saving service when the process ends.
Stores& State() {
    static Stores* stores = new Stores;
    return *stores;
}

// Bounds check for enum values made by a cast: 4 (Construct) passes, 5 throws instead of reading
// past the arrays.
std::size_t IndexOf(ConfigHelper::Store store) {
    const auto index = static_cast<std::size_t>(store);
    if (index >= ConfigHelper::kStoreCount) {
        throw std::out_of_range("ConfigHelper: no store place " + std::to_string(index));
    }
    return index;
}

}  // namespace

void ConfigHelper::Register(Store store, Maker maker) {
    State().makers[IndexOf(store)] = std::move(maker);
}

void ConfigHelper::RegisterGameStores() {
    Register<Config_System>(Store::System);
    Register<Config_LocalData>(Store::LocalData);
    Register<Config_Inventory>(Store::Inventory);
    Register<Config_Quest>(Store::Quest);
    Register<Config_Construct>(Store::Construct);
}

void ConfigHelper::LoadAll() {
    Stores& state = State();
    if (state.loaded) {
        engine::Log::Warning("ConfigHelper.LoadAll: the save stores are loaded already; they are kept");
        return;
    }
    // Set before the loop, so a LoadAll call made from inside a store's Load stops at the warning
    // above. It therefore means that loading has begun, not that the stores are ready.
    state.loaded = true;
    for (std::size_t i = 0; i < kStoreCount; ++i) {
        if (!state.makers[i]) continue;
        std::unique_ptr<Config_Base> made = state.makers[i]();
        if (!made) throw std::logic_error("ConfigHelper.LoadAll: the maker of a store made nothing");
        // Published first: loading reaches the store through this holder.
        Config_Base& store = *made;
        // The move empties `made`, which is why the reference was taken first.
        state.stores[i] = std::move(made);
        // A store can reach itself and those before it here, but later places are still null:
        // while Quest loads, Inventory is available and Construct is not.
        store.Load();
    }
}

void ConfigHelper::SaveAll() {
    for (std::unique_ptr<Config_Base>& store : State().stores) {
        // A Save that throws ends the loop, so the stores after it are not saved by this call.
        if (store) store->Save();
    }
}

void ConfigHelper::AddChanged(Config_Base& store) {
    // Comes first so that a throw here keeps listeners from hearing of a mark that was not taken.
    GameManager::ConfigSaveHandler().AddChanged(store);
    State().marked.Invoke(&store);
}

Tools::EventHelper::Event<Config_Base*>& ConfigHelper::OnStoreMarked() {
    return State().marked;
}

Config_Base* ConfigHelper::Get(Store store) {
    return State().stores[IndexOf(store)].get();
}

namespace {

// Turns the null of the typed Get into an exception, so the accessors below can return references.
// A place that holds a different class counts as not loaded too, since the cast in Get yields
// null.
template <class T>
T& Require(ConfigHelper::Store store) {
    T* found = ConfigHelper::Get<T>(store);
    if (found == nullptr) {
        throw std::logic_error(std::string("ConfigHelper: the ") +
                               Tools::EnumNames<ConfigHelper::Store>::ToString(store) +
                               " store is not loaded");
    }
    return *found;
}

}  // namespace

Config_System& ConfigHelper::System() {
    return Require<Config_System>(Store::System);
}
Config_LocalData& ConfigHelper::LocalData() {
    return Require<Config_LocalData>(Store::LocalData);
}
Config_Inventory& ConfigHelper::Inventory() {
    return Require<Config_Inventory>(Store::Inventory);
}
Config_Quest& ConfigHelper::Quest() {
    return Require<Config_Quest>(Store::Quest);
}
Config_Construct& ConfigHelper::Construct() {
    return Require<Config_Construct>(Store::Construct);
}

bool ConfigHelper::loaded() {
    return State().loaded;
}

void ConfigHelper::Reset() {
    Stores& state = State();
    // Destroys the stores, so pointers and references handed out earlier must not be used
    // afterwards. Listeners on `marked` stay attached, and clearing the flag lets LoadAll run
    // again after new registrations.
    for (auto& store : state.stores) store.reset();
    for (auto& maker : state.makers) maker = nullptr;
    state.loaded = false;
}

}  // namespace Quor
