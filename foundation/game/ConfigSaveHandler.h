// The deferred-saving service: writes the changed save stores shortly after a change, never mid-battle.
//
// One instance, owned by `GameManager` and made on first access; its constructor subscribes it to the global
// tick for good. Stores marked changed wait in an ordered set (each at most once); once more than 0.5 s of
// unscaled time has gathered outside battles, every waiting store is written in the order it was marked.
// The stores themselves belong to the save layer above this library: the handler sees each one only as an
// identity and the operation that writes it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Quor {

class ConfigSaveHandler {
  public:
    // Unscaled seconds of gathered time after which the waiting stores are written (strictly more than this).
    static constexpr float kSaveDelay = 0.5f;

    // Subscribes the deferred-saving rule to `GameManager::EventHandler()._onTick_update_global`; needs an
    // awake game root (std::logic_error otherwise).
    ConfigSaveHandler();
    virtual ~ConfigSaveHandler() = default;
    ConfigSaveHandler(const ConfigSaveHandler&) = delete;
    ConfigSaveHandler& operator=(const ConfigSaveHandler&) = delete;

    // Marks a store (anything with a Save()) as changed; a store already waiting keeps its place.
    template <class Store>
    void AddChanged(Store& store) {
        AddChanged(static_cast<const void*>(&store), [&store] { store.Save(); });
    }
    // The same with the store's identity and its write operation given apart. The store must outlive its
    // mark.
    void AddChanged(const void* store, std::function<void()> save);

    // Writes every waiting store now, in the order they were marked, and resets the gathered time. A store
    // whose write fails is logged and stays marked (in its place), to be written again after another 0.5 s;
    // the others are still written. The battle's win calls it even though a battle is running, and the game
    // root calls it when the application is paused outside a battle.
    virtual void SaveAllImmediately();

    bool IsChanged(const void* store) const;
    int ChangedCount() const { return static_cast<int>(m_hash_changedConfig.size()); }
    // Unscaled seconds gathered since the last write.
    float timer() const { return m_timer; }

  private:
    struct Changed {
        const void* store;
        std::function<void()> save;
    };

    // The global-tick listener: outside battles and with something waiting, gathers the unscaled frame time
    // and writes once it exceeds the delay. A battle keeps the gathered time for afterwards.
    void OnTick();

    std::vector<Changed> m_hash_changedConfig;  // a set by identity that keeps the order of marking
    float m_timer = 0;
};

}  // namespace Quor
