// The game's only door to the asset package "Default": one held load handle per location, loads, instances,
// scenes.
//
// Static; main thread only. Initialize creates and initialises the package "Default" and makes it the
// engine's default package, which lives until Shutdown. Every load and instantiation goes through one load
// handle per location, taken on the first request and held for the rest of the run (only Unload gives one
// back), so repeated loads of a template or record cost one asset load. The asynchronous operations are
// awaitables for engine::Routine coroutines that start their work when called and finish in a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetInfo.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace Quor {

class BundleHelper final {
  public:
    // 编辑器: the authoring tool's view of the project's own asset folders; 离线: the package's files are
    // built into the app and nothing is downloaded (what the game uses). Both read the package folder under
    // the engine's asset root, which in a build tree is the project's asset folder.
    enum class BundleMode : std::uint8_t { 编辑器 = 0, 离线 = 1 };

    static constexpr const char* kDefaultPackage = "Default";

    template <class T>
    class LoadAwaiter;
    class InstantiateAwaiter;

    BundleHelper() = delete;

    // ---- Set-up ----
    // Records the mode, awaits CreatePackage("Default"), then makes that package the engine's default one.
    static engine::Routine Initialize(BundleMode bundleMode);
    // Creates the package, initialises it from its built-in files, asks for its version, switches to that
    // version's manifest and registers it under its name. A step that fails raises engine::AssetError and
    // registers nothing; creating a name twice is a std::logic_error.
    static engine::Routine CreatePackage(std::string packageName);
    static BundleMode bundleMode();
    // The registered package of that name, or null.
    static engine::AssetPackage* GetPackage(std::string_view packageName);
    // The package "Default"; null before Initialize.
    static engine::AssetPackage* DefaultPackage();
    // Releases every held handle and destroys the packages (the end of the run, and between tests).
    static void Shutdown();

    // ---- Locations and tags ----
    static bool Check_LocationValid(std::string_view location);
    // What the manifest lists under a tag, in manifest order.
    static std::vector<engine::AssetInfo> GetAssetInfos(std::string_view assetsTag);

    // ---- Loads ----
    // The location's asset as a T: from the held handle, or a new synchronous load whose handle is kept. A
    // held handle still loading asynchronously is finished at once. Null when the load failed (the package
    // logs why); an asset of another class raises engine::AssetError (an invalid cast); a location the
    // package does not know raises engine::AssetError and keeps nothing.
    template <class T>
    static std::shared_ptr<T> Load_Sync(const std::string& location);
    // False with a null asset when the package does not know the location (nothing is loaded or kept).
    // Otherwise as Load_Sync, and true when an asset was obtained (a failed load gives false as well).
    template <class T>
    static bool TryLoad_Sync(const std::string& location, std::shared_ptr<T>& asset);
    // As Load_Sync with an asynchronous load: `co_await BundleHelper::Load_Async<T>(location)` gives the
    // asset (null after a failed load) once the held handle has finished.
    template <class T>
    static LoadAwaiter<T> Load_Async(const std::string& location);
    // One element per asset of the tag, in manifest order, each through the held handles; an asset that is
    // not a T, or that failed to load, gives a null element.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll_Sync(std::string_view assetsTag);
    // For each asset of the tag in manifest order, one after another: takes or starts the held asynchronous
    // handle, awaits it and calls `onCallback` with the asset as a T (null when it is not one, or failed).
    // Completes after the last callback; an error thrown by a callback ends the load and reaches the awaiter.
    template <class T>
    static engine::Routine LoadAll_Async(std::string assetsTag,
                                         std::function<void(std::shared_ptr<T>)> onCallback);

    // ---- Instances ----
    // Loads the template through its held handle and builds a new, active object from it.
    static engine::GameObject* Instantiate_Sync(const std::string& location);
    // Takes or starts the held asynchronous handle; once it has finished, builds a new active object:
    // `engine::GameObject* obj = co_await BundleHelper::Instantiate_Async(location)` (null after a failed
    // load).
    static InstantiateAwaiter Instantiate_Async(const std::string& location);

    // ---- Unloading ----
    // With a held handle: releases it, forgets it, then drops the asset if nothing else uses it. Without one:
    // nothing.
    static void Unload(const std::string& location);
    // Drops every asset that nothing uses (up to 10 passes); returns how many went.
    static int UnloadAll_Unused();

    // ---- Scenes ----
    // Loads the scene from the package in single mode (it replaces the current scene) and completes once it
    // has loaded. A scene that cannot be loaded raises engine::AssetError in the awaiting routine.
    static engine::Routine LoadSceneAsync(std::string sceneName);

    // ---- The handle cache ----
    // The handle held for the location, or null.
    static std::shared_ptr<engine::AssetHandle> HeldHandle(std::string_view location);
    static int heldHandleCount();

  private:
    static engine::AssetPackage& RequireDefault();
    static std::shared_ptr<engine::AssetHandle> Handle_Sync(const std::string& location);
    static std::shared_ptr<engine::AssetHandle> Handle_Async(const std::string& location);
    // The handle's asset as a T; null when it holds none; another class raises the invalid-cast error.
    template <class T>
    static std::shared_ptr<T> Cast(const engine::AssetHandle& handle);
    [[noreturn]] static void ThrowInvalidCast(const engine::AssetHandle& handle,
                                              const std::type_info& wanted);
};

// Awaits a held handle and gives its asset as a T. The handle lives behind a pointer that the first
// destruction clears, so a compiler that destroys co_await temporaries twice does no harm.
template <class T>
class BundleHelper::LoadAwaiter {
  public:
    explicit LoadAwaiter(std::shared_ptr<engine::AssetHandle> handle)
        : handle_(new std::shared_ptr<engine::AssetHandle>(std::move(handle))) {}
    LoadAwaiter(LoadAwaiter&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    LoadAwaiter(const LoadAwaiter&) = delete;
    LoadAwaiter& operator=(const LoadAwaiter&) = delete;
    LoadAwaiter& operator=(LoadAwaiter&&) = delete;
    ~LoadAwaiter() {
        delete handle_;
        handle_ = nullptr;
    }

    const std::shared_ptr<engine::AssetHandle>& handle() const { return *handle_; }

    bool await_ready() const { return (*handle_)->IsDone(); }
    void await_suspend(std::coroutine_handle<engine::Routine::promise_type> routine) const {
        engine::WaitUntil finished([handle = *handle_] { return handle->IsDone(); });
        finished.await_suspend(routine);
    }
    std::shared_ptr<T> await_resume() const { return Cast<T>(**handle_); }

  private:
    std::shared_ptr<engine::AssetHandle>* handle_;
};

// Awaits an asynchronous instantiation and gives the new object (null after a failed load).
class BundleHelper::InstantiateAwaiter {
  public:
    struct Result {
        bool done = false;
        engine::GameObject* object = nullptr;
    };

    explicit InstantiateAwaiter(std::shared_ptr<Result> result)
        : result_(new std::shared_ptr<Result>(std::move(result))) {}
    InstantiateAwaiter(InstantiateAwaiter&& other) noexcept
        : result_(std::exchange(other.result_, nullptr)) {}
    InstantiateAwaiter(const InstantiateAwaiter&) = delete;
    InstantiateAwaiter& operator=(const InstantiateAwaiter&) = delete;
    InstantiateAwaiter& operator=(InstantiateAwaiter&&) = delete;
    ~InstantiateAwaiter() {
        delete result_;
        result_ = nullptr;
    }

    bool done() const { return (*result_)->done; }

    bool await_ready() const { return done(); }
    void await_suspend(std::coroutine_handle<engine::Routine::promise_type> routine) const {
        engine::WaitUntil finished([result = *result_] { return result->done; });
        finished.await_suspend(routine);
    }
    engine::GameObject* await_resume() const { return (*result_)->object; }

  private:
    std::shared_ptr<Result>* result_;
};

// ---- Templates ----

template <class T>
std::shared_ptr<T> BundleHelper::Cast(const engine::AssetHandle& handle) {
    const std::shared_ptr<engine::Asset>& asset = handle.asset();
    if (!asset) return nullptr;
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) ThrowInvalidCast(handle, typeid(T));
    return typed;
}

template <class T>
std::shared_ptr<T> BundleHelper::Load_Sync(const std::string& location) {
    return Cast<T>(*Handle_Sync(location));
}

template <class T>
bool BundleHelper::TryLoad_Sync(const std::string& location, std::shared_ptr<T>& asset) {
    asset.reset();
    if (!Check_LocationValid(location)) return false;
    asset = Load_Sync<T>(location);
    return asset != nullptr;
}

template <class T>
BundleHelper::LoadAwaiter<T> BundleHelper::Load_Async(const std::string& location) {
    return LoadAwaiter<T>(Handle_Async(location));
}

template <class T>
std::vector<std::shared_ptr<T>> BundleHelper::LoadAll_Sync(std::string_view assetsTag) {
    std::vector<std::shared_ptr<T>> assets;
    for (const engine::AssetInfo& info : GetAssetInfos(assetsTag)) {
        assets.push_back(std::dynamic_pointer_cast<T>(Handle_Sync(info.location)->asset()));
    }
    return assets;
}

template <class T>
engine::Routine BundleHelper::LoadAll_Async(std::string assetsTag,
                                            std::function<void(std::shared_ptr<T>)> onCallback) {
    const std::vector<engine::AssetInfo> infos = GetAssetInfos(assetsTag);
    for (const engine::AssetInfo& info : infos) {
        LoadAwaiter<engine::Asset> loading(Handle_Async(info.location));
        std::shared_ptr<engine::Asset> asset = co_await loading;
        if (onCallback) onCallback(std::dynamic_pointer_cast<T>(std::move(asset)));
    }
}

}  // namespace Quor
