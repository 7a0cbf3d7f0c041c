// The five save stores as the game makes, loads, changes and writes them, in a process without a screen.
//
// StoreWorld joins the layers as the game does (GameSetup: the five stores in their places, every seam), with
// the stores' toasts recorded instead of shown, opens the package "Default" and fills its registries as the
// start-up scene does, and wakes a game root (without the scene's canvases and music) whose wake loads the
// stores from the save folder <dataFolder>/config.
// Change then alters every store the way play does (values, texts, pieces added and removed, so the files
// change in size too), and SaveAll writes them. The crash test's writer process and the store fuzz target
// both run on it. One per process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace quorcrash {

class StoreWorld {
  public:
    explicit StoreWorld(const std::string& dataFolder);
    ~StoreWorld();
    StoreWorld(const StoreWorld&) = delete;
    StoreWorld& operator=(const StoreWorld&) = delete;

    // Toasts shown so far: a store that could not read its file falls back to its defaults and shows one.
    const std::vector<std::string>& toasts() const { return toasts_; }

    // Changes every store for `round`: the status store's gold becomes GoldOf(round).
    void Change(std::int64_t round);
    static std::int64_t GoldOf(std::int64_t round) { return 1000 + round; }
    // Writes every store's file, in ConfigHelper's order.
    void SaveAll();
    // The gold of the loaded status store.
    std::int64_t gold() const;

    // The save folder and the five file names in it.
    static std::string SaveFolder();
    static std::vector<std::string> FileNames();

  private:
    class Toasts;

    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> toasts_;
    std::unique_ptr<Toasts> toastSeam_;
};

}  // namespace quorcrash
