// The holder of the five save stores: makes and loads them once when the scene "Game" starts, in a fixed
// order.
//
// Static; the stores live from LoadAll to the end of the run and every part of the game reaches them here.
// Each store's class plugs in under its place (Register) once it exists; LoadAll then makes every registered
// store, publishes it, and only then loads it, because loading reaches the stores through this holder. Marks
// of changed stores go on to the game root's deferred-saving service. The game root runs LoadAll when it
// wakes (through FoundationToData). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "data/stores/Config_Base.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/EventHelper.h"

namespace Quor {

class Config_Construct;
class Config_Inventory;
class Config_LocalData;
class Config_Quest;
class Config_System;

class ConfigHelper final {
  public:
    // The five stores, in the order LoadAll makes and loads them: the quest store reads the inventory's
    // unlocked armour qualities, the build-page store checks armour ids against the inventory.
    enum class Store : std::uint8_t { System = 0, LocalData = 1, Inventory = 2, Quest = 3, Construct = 4 };
    friend constexpr auto QuorEnumMembers(Store) {
        return std::array{QUOR_ENUM_MEMBER(Store, System), QUOR_ENUM_MEMBER(Store, LocalData),
                          QUOR_ENUM_MEMBER(Store, Inventory), QUOR_ENUM_MEMBER(Store, Quest),
                          QUOR_ENUM_MEMBER(Store, Construct)};
    }
    static constexpr int kStoreCount = 5;

    // Makes a new store with its class's parameterless constructor.
    using Maker = std::function<std::unique_ptr<Config_Base>()>;

    ConfigHelper() = delete;

    // Plugs a store class into its place; a later registration replaces the maker. Takes effect at LoadAll.
    static void Register(Store store, Maker maker);
    template <class T>
    static void Register(Store store) {
        Register(store, [] { return std::unique_ptr<Config_Base>(std::make_unique<T>()); });
    }
    // Plugs the game's five store classes into their places (the start-up does this once; tests register
    // the ones they need, or stores of their own).
    static void RegisterGameStores();

    // For each registered store in the order System, LocalData, Inventory, Quest, Construct: makes it,
    // publishes it, then calls its Load. Places without a registered class stay empty. Runs once: a second
    // call leaves the loaded stores alone (warning).
    static void LoadAll();
    // Calls Save of every store in the same order, changed or not, on the calling thread (each after the
    // background writer has finished what it holds, so an older write never lands after it); errors go up.
    static void SaveAll();
    // Every store's MarkChanged: hands the store to the deferred-saving service
    // `GameManager::ConfigSaveHandler()`, then raises OnStoreMarked. Outside the scene "Game" no saving
    // service could take the mark, so it would be lost: a std::logic_error (from GameManager).
    static void AddChanged(Config_Base& store);
    // Raised by every mark the saving service took, also of stores this holder does not publish (tests and
    // tools follow marks with removable listeners, which they remove themselves).
    static Tools::EventHelper::Event<Config_Base*>& OnStoreMarked();

    // The published store of a place, or null (not registered, or before LoadAll).
    static Config_Base* Get(Store store);
    // The same as the store's class; null when the place holds another class.
    template <class T>
    static T* Get(Store store) {
        return dynamic_cast<T*>(Get(store));
    }
    static bool loaded();

    // The five stores by name, as the rest of the game reaches them. Reading one that is not loaded (before
    // LoadAll, or not registered) is a std::logic_error naming it.
    static Config_System& System();
    static Config_LocalData& LocalData();
    static Config_Inventory& Inventory();
    static Config_Quest& Quest();
    static Config_Construct& Construct();

    // Drops the stores and the registrations (between tests).
    static void Reset();
};

}  // namespace Quor
