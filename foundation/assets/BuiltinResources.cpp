/*
 * Opens one package over the built-in folder on first use and hands the same object to later
 * calls; setting a folder or resetting drops it, so the next call opens one anew.
 */
#include "foundation/assets/BuiltinResources.h"

#include <optional>
#include <utility>

#include "engine/assets/AssetError.h"
#include "engine/core/Paths.h"

namespace Quor {
namespace {

struct BuiltinState {
    std::optional<std::filesystem::path> folder;
    std::unique_ptr<engine::AssetPackage> package;
};

// Never destroyed: at exit the cached textures must not be freed after the renderer that uploaded them.
BuiltinState& State() {
    static BuiltinState* state = new BuiltinState;
    return *state;
}

}  // namespace

engine::AssetPackage& BuiltinResources::Package() {
    BuiltinState& state = State();
    if (!state.package) {
        std::filesystem::path folder =
            state.folder ? *state.folder
                         : std::filesystem::path(engine::Paths::Join(engine::Paths::assetRoot(), "Default"));
        auto package = std::make_unique<engine::AssetPackage>("Builtin", folder);
        engine::AssetResult opened = package->InitializeOffline();
        if (!opened.ok)
            throw engine::AssetError(folder.string(), "cannot read the built-in files: " + opened.error);
        // Stored only after InitializeOffline has succeeded, so a failed open leaves the pointer
        // empty and the next call tries again.
        state.package = std::move(package);
    }
    return *state.package;
}

void BuiltinResources::SetFolder(std::filesystem::path folder) {
    BuiltinState& state = State();
    state.folder = std::move(folder);
    // Destroys the open package, so a reference obtained from Package earlier must not be used
    // after this call.
    state.package.reset();
}

void BuiltinResources::Reset() {
    BuiltinState& state = State();
    state.folder.reset();
    state.package.reset();
}

}  // namespace Quor
