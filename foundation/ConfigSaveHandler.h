// The deferred-saving service: writes the changed save stores shortly after a change, never mid-battle.
//
// One instance, owned by `GameManager` and made on first access. Placeholder: subscribing to the global
// tick on construction, gathering unscaled time once a store is marked changed and writing the changed
// stores after more than 0.5 s (never while a battle runs), and the immediate write of every changed
// store, are filled in with the save-store work; until then nothing is written.
#pragma once

namespace Quor {

class ConfigSaveHandler {
public:
    ConfigSaveHandler() = default;
    virtual ~ConfigSaveHandler() = default;
    ConfigSaveHandler(const ConfigSaveHandler&) = delete;
    ConfigSaveHandler& operator=(const ConfigSaveHandler&) = delete;

    // Writes every changed store at once. The game root also calls it when the application is paused
    // outside a battle, so changes younger than the save delay survive the app being killed.
    virtual void SaveAllImmediately() {}
};

}  // namespace Quor
