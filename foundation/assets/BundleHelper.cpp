/*
 * Keeps the packages by name and one load handle per location in a single process-wide state, and
 * routes loads, instances and unloads through them. Initialize has to complete first: it registers
 * the package "Default", which loads, instances and scenes then fetch through RequireDefault, a
 * std::logic_error without it. A load looks in the handle map and takes a new handle from the
 * package only when the location has none. Unload gives back one handle; Shutdown gives back the
 * rest and then destroys the packages.
 */
#include "foundation/assets/BundleHelper.h"

#include <optional>
#include <stdexcept>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace Quor {
namespace {

struct BundleState {
    std::map<std::string, std::unique_ptr<engine::AssetPackage>, std::less<>> m_dict_resourcePackage;
    // Each entry is one hold on an asset, which Unload or Shutdown gives back with Release. The
    // transparent std::less<> lets a std::string_view be looked up without building a std::string.
    std::map<std::string, std::shared_ptr<engine::AssetHandle>, std::less<>> m_dict_handle;
    BundleHelper::BundleMode m_bundleMode = BundleHelper::BundleMode::离线;
};

// Lives until the process ends and is never destroyed: at exit the packages' textures must not be freed after
// the renderer that made them. Shutdown empties it explicitly.
BundleState& State() {
    static BundleState* state = new BundleState;
    return *state;
}

// Raises the error of a failed set-up step; the package itself has already logged it.
void Require(const engine::AssetResult& result, const std::string& packageName, const char* step) {
    if (!result.ok)
        throw engine::AssetError(packageName, std::string("cannot ") + step + ": " + result.error);
}

}  // namespace

// ---- Set-up ----

engine::Routine BundleHelper::Initialize(BundleMode bundleMode) {
    // The mode is only recorded for bundleMode(); no step below branches on it. It stays recorded
    // even when creating the package fails.
    State().m_bundleMode = bundleMode;
    co_await CreatePackage(kDefaultPackage);
    // Has to follow the await, because GetPackage finds the package only once CreatePackage has
    // registered it. If that routine throws, the engine's default package is left as it was.
    engine::AssetPackage::SetDefault(GetPackage(kDefaultPackage));
}

engine::Routine BundleHelper::CreatePackage(std::string packageName) {
    BundleState& state = State();
    if (state.m_dict_resourcePackage.contains(packageName)) {
        throw std::logic_error("BundleHelper.CreatePackage: the package \"" + packageName +
                               "\" exists already");
    }
    auto package = std::make_unique<engine::AssetPackage>(packageName);
    // Both modes read the package folder under the asset root; offline, every step completes at once, so the
    // version and manifest requests have nothing to wait for.
    Require(package->InitializeOffline(), packageName, "initialise the package");
    engine::AssetResult version = package->RequestPackageVersion();
    Require(version, packageName, "request the package version");
    Require(package->UpdatePackageManifest(version.value), packageName, "update the package manifest");
    // Registered last: when a Require above throws, the local pointer destroys the half-made
    // package and the name stays free for another attempt.
    state.m_dict_resourcePackage.emplace(packageName, std::move(package));
    // Nothing in the body is awaited, so this statement is what makes the function a coroutine
    // that can return a Routine.
    co_return;
}

BundleHelper::BundleMode BundleHelper::bundleMode() {
    return State().m_bundleMode;
}

engine::AssetPackage* BundleHelper::GetPackage(std::string_view packageName) {
    auto& packages = State().m_dict_resourcePackage;
    auto found = packages.find(packageName);
    return found == packages.end() ? nullptr : found->second.get();
}

engine::AssetPackage* BundleHelper::DefaultPackage() {
    return GetPackage(kDefaultPackage);
}

void BundleHelper::Shutdown() {
    BundleState& state = State();
    // The handles are given back while the packages they came from still exist, so this loop must
    // stay ahead of clearing the package map.
    for (auto& [location, handle] : state.m_dict_handle) handle->Release();
    state.m_dict_handle.clear();
    for (auto& [name, package] : state.m_dict_resourcePackage) {
        // The engine's default is a plain pointer that owns nothing; it is cleared before the map
        // destroys the package, or it would dangle.
        if (engine::AssetPackage::Default() == package.get()) engine::AssetPackage::SetDefault(nullptr);
    }
    state.m_dict_resourcePackage.clear();
    state.m_bundleMode = BundleMode::离线;
}

engine::AssetPackage& BundleHelper::RequireDefault() {
    engine::AssetPackage* package = DefaultPackage();
    if (package == nullptr) {
        throw std::logic_error(
            "BundleHelper: the package \"Default\" does not exist (await Initialize first)");
    }
    return *package;
}

// ---- Locations and tags ----

bool BundleHelper::Check_LocationValid(std::string_view location) {
    engine::AssetPackage* package = DefaultPackage();
    return package != nullptr && package->HasLocation(location);
}

std::vector<engine::AssetInfo> BundleHelper::GetAssetInfos(std::string_view assetsTag) {
    return RequireDefault().GetInfos(assetsTag);
}

// ---- The handle cache ----

std::shared_ptr<engine::AssetHandle> BundleHelper::Handle_Sync(const std::string& location) {
    auto& handles = State().m_dict_handle;
    auto found = handles.find(location);
    if (found != handles.end()) {
        const std::shared_ptr<engine::AssetHandle>& handle = found->second;
        if (!handle->IsDone()) {
            // An asynchronous load of this location is still under way: finish it now, so a synchronous
            // caller always gets the asset. The package hands back the same handle; the extra hold is given
            // back.
            RequireDefault().LoadAssetSync(location)->Release();
        }
        // Returned whatever its outcome: a location whose load failed keeps giving the same failed
        // handle until Unload or Shutdown forgets it.
        return handle;
    }
    std::shared_ptr<engine::AssetHandle> handle = RequireDefault().LoadAssetSync(location);
    // Reached only when LoadAssetSync returned, so a throw leaves no entry. Two calls for one new
    // location raise heldHandleCount by 1, not 2: the second finds this entry.
    handles.emplace(location, handle);
    return handle;
}

std::shared_ptr<engine::AssetHandle> BundleHelper::Handle_Async(const std::string& location) {
    auto& handles = State().m_dict_handle;
    auto found = handles.find(location);
    // The handle found may still be loading, so a caller has to await it or check IsDone before
    // using its asset.
    if (found != handles.end()) return found->second;
    std::shared_ptr<engine::AssetHandle> handle = RequireDefault().LoadAssetAsync(location);
    handles.emplace(location, handle);
    return handle;
}

std::shared_ptr<engine::AssetHandle> BundleHelper::HeldHandle(std::string_view location) {
    auto& handles = State().m_dict_handle;
    auto found = handles.find(location);
    return found == handles.end() ? nullptr : found->second;
}

int BundleHelper::heldHandleCount() {
    return static_cast<int>(State().m_dict_handle.size());
}

void BundleHelper::ThrowInvalidCast(const engine::AssetHandle& handle, const std::type_info& wanted) {
    const engine::AssetPackage* package = DefaultPackage();
    std::string wantedName =
        package != nullptr ? package->typeRegistry().NameOf(wanted) : engine::TypeName(wanted);
    // Reads the asset's type name, so the handle must hold an asset; Cast returns null for an
    // empty one before it gets here.
    throw engine::AssetError(handle.location(), "invalid cast: the asset is a " + handle.asset()->typeName() +
                                                    ", not a " + wantedName);
}

// ---- Instances ----

namespace {

// A location that is not an object template is refused before any handle is taken for it.
void RequireTemplate(engine::AssetPackage& package, const std::string& location) {
    std::optional<engine::AssetInfo> info = package.GetInfo(location);
    // A location without info passes this check and is left to the load that follows.
    if (info && info->kind != engine::AssetKind::Template) {
        throw engine::AssetError(location, "invalid cast: the asset is a " +
                                               std::string(engine::AssetKindName(info->kind)) +
                                               " asset, not an object template");
    }
}

}  // namespace

engine::GameObject* BundleHelper::Instantiate_Sync(const std::string& location) {
    engine::AssetPackage& package = RequireDefault();
    RequireTemplate(package, location);
    std::shared_ptr<engine::AssetHandle> handle = Handle_Sync(location);
    if (handle->status() != engine::AssetStatus::Succeeded)
        throw engine::AssetError(location, handle->errorReason());
    // The package takes and gives back its own hold on the same handle; ours keeps it alive.
    return package.InstantiateSync(location, true);
}

BundleHelper::InstantiateAwaiter BundleHelper::Instantiate_Async(const std::string& location) {
    engine::AssetPackage& package = RequireDefault();
    RequireTemplate(package, location);
    // Called for its effect on the map, so the result is ignored: the entry keeps a hold of ours
    // beside the one the package takes for the instantiation.
    Handle_Async(location);
    // Shared by the callback and the awaiter, since either may outlive the other. If the callback
    // has run before the co_await, await_ready sees done and the routine does not suspend.
    auto result = std::make_shared<InstantiateAwaiter::Result>();
    package.InstantiateAsync(
        location,
        [result](engine::GameObject* object) {
            result->object = object;
            result->done = true;
        },
        true);
    return InstantiateAwaiter(std::move(result));
}

// ---- Unloading ----

void BundleHelper::Unload(const std::string& location) {
    auto& handles = State().m_dict_handle;
    auto found = handles.find(location);
    if (found == handles.end()) return;
    // The pointer is moved out so that it survives the erase. Our hold must be released and the
    // pointer dropped before TryUnloadUnusedAsset, or the asset could still count as used by us.
    std::shared_ptr<engine::AssetHandle> handle = std::move(found->second);
    handles.erase(found);
    handle->Release();
    handle.reset();
    if (engine::AssetPackage* package = DefaultPackage()) package->TryUnloadUnusedAsset(location);
}

int BundleHelper::UnloadAll_Unused() {
    engine::AssetPackage* package = DefaultPackage();
    return package != nullptr ? package->UnloadUnusedAssets(10) : 0;
}

// ---- Scenes ----

engine::Routine BundleHelper::LoadSceneAsync(std::string sceneName) {
    struct Outcome {
        bool done = false;
        engine::AssetResult result;
    };
    // Shared with the callback, which stays valid even if this routine is destroyed before the
    // scene has loaded.
    auto outcome = std::make_shared<Outcome>();
    RequireDefault().LoadSceneAsync(sceneName, [outcome](const engine::AssetResult& result) {
        outcome->result = result;
        outcome->done = true;
    });
    // The plain pointer is enough here: outcome lives in this coroutine's frame for the whole
    // wait.
    engine::WaitUntil loaded([raw = outcome.get()] { return raw->done; });
    co_await loaded;
    // Thrown after the routine resumes, not inside the callback, so the error reaches whoever
    // awaits this routine.
    if (!outcome->result.ok)
        throw engine::AssetError(sceneName, "cannot load the scene: " + outcome->result.error);
}

}  // namespace Quor
