// The asset package: a folder of authored assets with a manifest, loaded by location through handles.
//
// A package is created by name (its folder is Paths::assetRoot()/<name>, or one given explicitly),
// initialised offline from the built-in files, and usually made the default package. It keeps one
// handle per location while held, caches loaded assets until UnloadUnusedAssets finds them unused, and
// finishes asynchronous loads in Update, which the frame loop calls once per frame. The game creates
// the package "Default" at start-up and keeps it for the whole run; everything runs on the main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetInfo.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

class GameObject;
class PackageManifest;
class Scene;
class SceneAsset;
class SpriteAtlas;
class TemplateAsset;

class AssetPackage {
  public:
    // Builds the object tree of a template; `active` says whether the new root starts active.
    using Instantiator = std::function<GameObject*(const TemplateAsset& tmpl, bool active)>;
    // Fills a freshly created scene from a scene asset.
    using SceneBuilder = std::function<void(const SceneAsset& asset, Scene& scene)>;
    // Supplies an atlas that some code refers to by name.
    using AtlasRequestHandler = std::function<std::shared_ptr<SpriteAtlas>(const std::string& atlasName)>;

    // The package folder Paths::assetRoot()/<name>.
    explicit AssetPackage(std::string name);
    // A package read from an explicit folder (tests, tools).
    AssetPackage(std::string name, std::filesystem::path folder);
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    const std::string& name() const { return name_; }
    const std::filesystem::path& folder() const { return folder_; }

    // ---- Set-up ----
    // Reads and validates the manifest from the built-in files. Never throws: a bad manifest gives a
    // failed result (also logged) and leaves the package uninitialised.
    AssetResult InitializeOffline();
    bool initialized() const { return manifest_ != nullptr; }
    // The manifest's version; empty before initialisation.
    const std::string& version() const;
    // The version the package can serve (offline: the built-in manifest's), in `value`.
    AssetResult RequestPackageVersion() const;
    // Switches to the manifest of `version`. Offline only the built-in version exists.
    AssetResult UpdatePackageManifest(const std::string& version);
    // Data assets are created through this registry (TypeRegistry::Global() unless set).
    void SetTypeRegistry(const TypeRegistry& registry) { registry_ = &registry; }
    const TypeRegistry& typeRegistry() const { return *registry_; }

    static AssetPackage* Default();
    static void SetDefault(AssetPackage* package);

    // ---- Manifest ----
    bool HasLocation(std::string_view location) const;
    std::optional<AssetInfo> GetInfo(std::string_view location) const;
    // The infos of every asset carrying `tag`, in manifest order (empty for an unknown tag).
    std::vector<AssetInfo> GetInfos(std::string_view tag) const;
    // Every entry in manifest order.
    const std::vector<AssetInfo>& infos() const;

    // ---- Handles ----
    // The location's handle, finished before returning. A location the package does not know throws
    // AssetError; a load that fails gives a handle with status Failed and the reason in error().
    // A handle still loading asynchronously is finished at once, so the caller gets the asset.
    std::shared_ptr<AssetHandle> LoadAssetSync(const std::string& location);
    // The location's handle; a new one finishes in a later Update (in request order).
    std::shared_ptr<AssetHandle> LoadAssetAsync(const std::string& location);
    // Finishes the asynchronous loads requested before this call, in request order. Loads requested by
    // their callbacks finish in the next Update.
    void Update();
    // Asynchronous loads not yet finished.
    int pendingCount() const;

    // ---- Direct access (no handle) ----
    // The location's asset, loaded into the cache if needed. Throws AssetError when the location is
    // unknown or the load fails. Used by asset references inside data.
    std::shared_ptr<Asset> Resolve(const std::string& location);
    // As Resolve, as a T; an asset of another class throws AssetError naming both classes.
    template <class T>
    std::shared_ptr<T> Load(const std::string& location) {
        std::shared_ptr<Asset> asset = Resolve(location);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) ThrowWrongClass(location, *asset, registry_->NameOf(typeid(T)));
        return typed;
    }
    bool IsCached(std::string_view location) const;
    int cachedCount() const;

    // ---- Unloading ----
    // Drops the location's cached asset when no handle and nothing else holds it; true when dropped.
    bool TryUnloadUnusedAsset(const std::string& location);
    // Drops every unused cached asset; repeats up to `loopCount` passes, as dropping one asset can leave
    // the assets it referred to unused. Returns how many were dropped.
    int UnloadUnusedAssets(int loopCount = 10);

    // ---- Instances ----
    void SetInstantiator(Instantiator instantiator) { instantiator_ = std::move(instantiator); }
    // Loads the template through its handle and builds a new object from it. Throws AssetError when the
    // location is not a template, no instantiator is set, or the load fails.
    GameObject* InstantiateSync(const std::string& location, bool active = true);
    // As InstantiateSync once the asynchronous load has finished; `done` gets the new object, or null
    // after a failed load (the error is logged). The checks on kind and instantiator throw at once.
    void InstantiateAsync(const std::string& location, std::function<void(GameObject*)> done,
                          bool active = true);

    // ---- Scenes ----
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // Loads the scene asset asynchronously, then loads the scene in single mode under the location's
    // name. The scene is built by the scene builder, or, without one, by a builder registered in code
    // under the same name. `done` hears the outcome once the scene has loaded (or failed to).
    void LoadSceneAsync(const std::string& location, std::function<void(const AssetResult&)> done = {});

    // ---- Atlases requested by name ----
    static void SetAtlasRequestHandler(AtlasRequestHandler handler);
    // The atlas called `atlasName`: from the handler when one is set, otherwise the default package's
    // atlas at that location. Null (with a warning) when none can be supplied.
    static std::shared_ptr<SpriteAtlas> RequestAtlas(const std::string& atlasName);

  private:
    friend class AssetHandle;
    struct Slot {
        std::shared_ptr<AssetHandle> handle;  // the held handle, if any
        std::shared_ptr<Asset> asset;         // the cached asset, if loaded
    };

    size_t RequireIndex(const std::string& location) const;
    void RequireKind(const std::string& location, AssetKind kind, const char* action) const;
    std::shared_ptr<AssetHandle> Acquire(const std::string& location, bool async);
    // Loads the slot's asset (or takes it from the cache) and completes its handle.
    void Complete(AssetHandle& handle);
    std::shared_ptr<Asset> LoadSlot(size_t index);
    void OnHandleReleased(AssetHandle& handle);
    bool IsUnused(const Slot& slot) const;
    [[noreturn]] void ThrowWrongClass(const std::string& location, const Asset& asset,
                                      const std::string& wanted) const;

    std::string name_;
    std::filesystem::path folder_;
    std::unique_ptr<PackageManifest> manifest_;
    std::vector<Slot> slots_;
    std::vector<std::shared_ptr<AssetHandle>> pending_;
    const TypeRegistry* registry_;
    Instantiator instantiator_;
    SceneBuilder sceneBuilder_;
};

}  // namespace engine
