/*
 * Serves assets by location, with one slot per manifest entry that holds the shared handle and the
 * cached asset. Synchronous and asynchronous requests both take their handle from Acquire and end
 * in Complete, which loads through LoadSlot and turns a failure into a failed handle; they differ
 * in whether this happens at once or in a later Update. Resolve reaches the same cache without
 * taking a handle reference. InitializeOffline must succeed before a location can be loaded, since
 * it creates the slots. Instances and scenes are built on top of handles and give their reference
 * back when they are done with it.
 */
#include "engine/assets/AssetPackage.h"

#include <algorithm>
#include <exception>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/PackageManifest.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/GameObject.h"  // Scene.h needs the complete type
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Not owned: SetDefault only stores the pointer, and the destructor clears it when the default
// package goes away.
AssetPackage* g_default = nullptr;

AssetPackage::AtlasRequestHandler& AtlasHandler() {
    // Created on first use, so a handler can be set even during static initialisation.
    // RequestAtlas reads an empty function as no handler.
    static AssetPackage::AtlasRequestHandler handler;
    return handler;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

}  // namespace

// ---- Construction and set-up ----

AssetPackage::AssetPackage(std::string name)
    : AssetPackage(name, std::filesystem::path(Paths::assetRoot()) / name) {}

// The manifest stays null until InitializeOffline, and the other methods use that null as the sign
// of an uninitialised package.
AssetPackage::AssetPackage(std::string name, std::filesystem::path folder)
    : name_(std::move(name)), folder_(std::move(folder)), registry_(&TypeRegistry::Global()) {}

// All handles are detached before the first one is finished, so code that runs during Finish finds
// no handle still pointing at this package.
AssetPackage::~AssetPackage() {
    if (g_default == this) g_default = nullptr;
    // Handles may outlive the package; they keep their asset but can no longer reach us.
    std::vector<std::shared_ptr<AssetHandle>> live;
    for (Slot& slot : slots_)
        if (slot.handle) live.push_back(std::move(slot.handle));
    // A pending handle is often in a slot too and is then listed twice, which is why IsDone is
    // asked before each Finish.
    for (auto& h : pending_) live.push_back(h);
    pending_.clear();
    for (auto& h : live) h->package_ = nullptr;
    for (auto& h : live)
        if (!h->IsDone())
            h->Finish(nullptr, "package " + Quoted(name_) + " was destroyed before the load finished");
}

// Only a successful load sets manifest_, so after a failure the call can be repeated, while a
// second call after success fails and changes nothing.
AssetResult AssetPackage::InitializeOffline() {
    if (manifest_) return AssetResult::Fail(name_ + ": package is already initialised");
    try {
        manifest_ = std::make_unique<PackageManifest>(PackageManifest::Load(name_, folder_));
    } catch (const AssetError& e) {
        Log::Error(std::string("AssetPackage ") + e.what());
        return AssetResult::Fail(e.what());
    }
    // Slot i belongs to manifest entry i. The vector is not resized afterwards, so references to
    // slots stay valid while assets load.
    slots_.assign(manifest_->entries().size(), Slot{});
    return AssetResult::Ok(manifest_->version());
}

// Returns a reference, so the uninitialised case needs a static empty string that outlives the
// call; infos does the same with an empty list.
const std::string& AssetPackage::version() const {
    static const std::string kNone;
    return manifest_ ? manifest_->version() : kNone;
}

AssetResult AssetPackage::RequestPackageVersion() const {
    if (!manifest_) return AssetResult::Fail(name_ + ": package is not initialised");
    return AssetResult::Ok(manifest_->version());
}

// Nothing is reloaded: the call only confirms that the requested version is the one already in
// use.
AssetResult AssetPackage::UpdatePackageManifest(const std::string& version) {
    if (!manifest_) return AssetResult::Fail(name_ + ": package is not initialised");
    if (version != manifest_->version()) {
        return AssetResult::Fail(name_ + ": manifest version " + Quoted(version) +
                                 " is not available offline (built-in: " + Quoted(manifest_->version()) +
                                 ")");
    }
    return AssetResult::Ok(version);
}

AssetPackage* AssetPackage::Default() {
    return g_default;
}
void AssetPackage::SetDefault(AssetPackage* package) {
    g_default = package;
}

// ---- Manifest ----

bool AssetPackage::HasLocation(std::string_view location) const {
    return manifest_ && manifest_->IndexOf(location).has_value();
}

// The entry is copied into the result, so the caller may keep it after the package is gone.
std::optional<AssetInfo> AssetPackage::GetInfo(std::string_view location) const {
    if (!manifest_) return std::nullopt;
    auto index = manifest_->IndexOf(location);
    if (!index) return std::nullopt;
    return manifest_->entries()[*index];
}

std::vector<AssetInfo> AssetPackage::GetInfos(std::string_view tag) const {
    std::vector<AssetInfo> out;
    if (!manifest_) return out;
    for (size_t i : manifest_->Tagged(tag)) out.push_back(manifest_->entries()[i]);
    return out;
}

const std::vector<AssetInfo>& AssetPackage::infos() const {
    static const std::vector<AssetInfo> kNone;
    return manifest_ ? manifest_->entries() : kNone;
}

// The throwing counterpart of HasLocation, used wherever a location has to exist. The error's
// subject is the package name before initialisation and the location afterwards.
size_t AssetPackage::RequireIndex(const std::string& location) const {
    if (!manifest_) throw AssetError(name_, "package is not initialised (call InitializeOffline first)");
    auto index = manifest_->IndexOf(location);
    if (!index) throw AssetError(location, "no such location in asset package " + Quoted(name_));
    return *index;
}

// Reads only the manifest, so a location of the wrong kind is refused before anything is loaded.
void AssetPackage::RequireKind(const std::string& location, AssetKind kind, const char* action) const {
    size_t index = RequireIndex(location);
    const AssetInfo& info = manifest_->entries()[index];
    if (info.kind != kind) {
        throw AssetError(location, std::string("cannot ") + action + ": it is a " +
                                       std::string(AssetKindName(info.kind)) + " asset, not a " +
                                       std::string(AssetKindName(kind)));
    }
}

// ---- Handles ----

std::shared_ptr<AssetHandle> AssetPackage::Acquire(const std::string& location, bool async) {
    Slot& slot = slots_[RequireIndex(location)];
    if (!slot.handle) {
        slot.handle = std::shared_ptr<AssetHandle>(new AssetHandle(this, location));
        slot.handle->status_ = AssetStatus::Loading;
        if (async) pending_.push_back(slot.handle);
    }
    ++slot.handle->refCount_;
    return slot.handle;
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAssetSync(const std::string& location) {
    std::shared_ptr<AssetHandle> handle = Acquire(location, false);
    // A handle still waiting for Update is finished now, so a synchronous caller always gets its asset.
    if (!handle->IsDone()) Complete(*handle);
    return handle;
}

std::shared_ptr<AssetHandle> AssetPackage::LoadAssetAsync(const std::string& location) {
    return Acquire(location, true);
}

// The list is moved out first, because callbacks may request more loads and so append to pending_
// during the loop. If A and B are pending and A's callback requests C, this call finishes A and B,
// and C waits for the next one.
void AssetPackage::Update() {
    std::vector<std::shared_ptr<AssetHandle>> due = std::move(pending_);
    pending_.clear();
    // A handle may have been finished since it was queued, by LoadAssetSync, Resolve or a release,
    // and is then skipped.
    for (auto& handle : due)
        if (handle->status_ == AssetStatus::Loading && handle->package_ == this) Complete(*handle);
}

int AssetPackage::pendingCount() const {
    // pending_ can still contain handles that were finished early, so its size would count too
    // many.
    return static_cast<int>(std::count_if(pending_.begin(), pending_.end(),
                                          [](const auto& h) { return h->status_ == AssetStatus::Loading; }));
}

// Load errors end here in the handle and are not thrown to the caller.
void AssetPackage::Complete(AssetHandle& handle) {
    std::shared_ptr<Asset> asset;
    std::string reason;
    try {
        asset = LoadSlot(RequireIndex(handle.location()));
    } catch (const AssetError& e) {
        // An error about this very location is cut down to its reason, as the log line names the
        // location already; an error with another subject keeps its full text.
        reason = e.subject() == handle.location() ? e.reason() : e.what();
        Log::Error("AssetPackage " + name_ + ": " + handle.location() + ": " + reason);
    }
    handle.Finish(std::move(asset), std::move(reason));
}

// The cache is filled only after a successful load, so a failure leaves the slot empty and a later
// call tries again.
std::shared_ptr<Asset> AssetPackage::LoadSlot(size_t index) {
    Slot& slot = slots_[index];
    if (slot.asset) return slot.asset;
    AssetLoader loader(folder_, *registry_, this);
    const AssetInfo& info = manifest_->entries()[index];
    std::shared_ptr<Asset> asset;
    try {
        asset = loader.Load(info);
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& e) {
        // A fault below the loader (a data class's own reading, memory) still fails only this load, with the
        // location named, like every other load failure.
        throw AssetError(info.location, std::string("cannot be loaded: ") + e.what());
    }
    slot.asset = asset;
    return asset;
}

void AssetPackage::OnHandleReleased(AssetHandle& handle) {
    if (!manifest_) return;
    auto index = manifest_->IndexOf(handle.location());
    // The slot is cleared only if it still holds this handle, as a newer one may have taken its
    // place. The cached asset stays until it is unloaded.
    if (index && slots_[*index].handle.get() == &handle) slots_[*index].handle.reset();
    // Finishing takes the handle out of the Loading state, so Update passes over its entry in
    // pending_.
    if (!handle.IsDone()) handle.Finish(nullptr, "released before it finished loading");
}

// ---- Direct access ----

std::shared_ptr<Asset> AssetPackage::Resolve(const std::string& location) {
    size_t index = RequireIndex(location);
    // A copy of the pointer keeps the handle alive through Complete, even if a callback releases
    // it. A waiting handle is finished first so that it and this caller see the same outcome, and
    // one that has failed repeats its stored reason instead of loading again.
    std::shared_ptr<AssetHandle> handle = slots_[index].handle;
    if (handle && !handle->IsDone()) Complete(*handle);
    if (handle && handle->status_ == AssetStatus::Failed) throw AssetError(location, handle->errorReason());
    return LoadSlot(index);
}

bool AssetPackage::IsCached(std::string_view location) const {
    if (!manifest_) return false;
    auto index = manifest_->IndexOf(location);
    return index && slots_[*index].asset != nullptr;
}

int AssetPackage::cachedCount() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.asset != nullptr; }));
}

void AssetPackage::ThrowWrongClass(const std::string& location, const Asset& asset,
                                   const std::string& wanted) const {
    throw AssetError(location, "asset is a " + asset.typeName() + ", not a " + wanted);
}

// ---- Unloading ----

bool AssetPackage::IsUnused(const Slot& slot) const {
    // Only the cache holds the asset: no handle, no other owner, no part of it handed out.
    return slot.asset && !slot.handle && slot.asset.use_count() == 1 && !slot.asset->IsSharedOutside();
}

// False means the asset is still in use or was not cached; an unknown location throws.
bool AssetPackage::TryUnloadUnusedAsset(const std::string& location) {
    Slot& slot = slots_[RequireIndex(location)];
    if (!IsUnused(slot)) return false;
    slot.asset.reset();
    return true;
}

// If A refers to B and B's slot comes first, pass one keeps B and drops A, pass two drops B, and
// pass three finds nothing and ends the loop, giving 2. The result counts all passes together.
int AssetPackage::UnloadUnusedAssets(int loopCount) {
    int dropped = 0;
    for (int pass = 0; pass < loopCount; ++pass) {
        int now = 0;
        for (Slot& slot : slots_) {
            if (!IsUnused(slot)) continue;
            slot.asset.reset();
            ++now;
        }
        dropped += now;
        if (now == 0) break;
    }
    return dropped;
}

// ---- Instances ----

GameObject* AssetPackage::InstantiateSync(const std::string& location, bool active) {
    // The kind check also makes the later Get<TemplateAsset> reliable, since the loader creates a
    // TemplateAsset for every Template entry.
    RequireKind(location, AssetKind::Template, "instantiate");
    if (!instantiator_) throw AssetError(location, "cannot instantiate: no instantiator is set");
    std::shared_ptr<AssetHandle> handle = LoadAssetSync(location);
    if (handle->status() != AssetStatus::Succeeded) {
        // The reason is copied before the handle is given up. Each way out of this method releases
        // the reference taken by LoadAssetSync, or the template could never be unloaded.
        std::string reason = handle->errorReason();
        handle->Release();
        throw AssetError(location, reason);
    }
    std::shared_ptr<TemplateAsset> tmpl = handle->Get<TemplateAsset>();
    GameObject* object = nullptr;
    try {
        object = instantiator_(*tmpl, active);
    } catch (...) {
        handle->Release();
        throw;
    }
    handle->Release();
    return object;
}

void AssetPackage::InstantiateAsync(const std::string& location, std::function<void(GameObject*)> done,
                                    bool active) {
    RequireKind(location, AssetKind::Template, "instantiate");
    if (!instantiator_) throw AssetError(location, "cannot instantiate: no instantiator is set");
    std::shared_ptr<AssetHandle> handle = LoadAssetAsync(location);
    handle->Completed([this, done = std::move(done), active](AssetHandle& h) {
        GameObject* object = nullptr;
        std::shared_ptr<TemplateAsset> tmpl = h.Get<TemplateAsset>();
        // The instantiator is tested again because it can be changed between the request and the
        // end of the load.
        if (tmpl && h.package_ == this && instantiator_) {
            try {
                object = instantiator_(*tmpl, active);
            } catch (...) {
                // If the instantiator throws, the reference is given back, the exception travels
                // on and `done` is not called.
                h.Release();
                throw;
            }
        } else if (!h.error().empty()) {
            Log::Error("AssetPackage " + name_ + ": cannot instantiate " + h.error());
        }
        // The handle is released before `done` runs, so the callback no longer finds this
        // reference held.
        h.Release();
        if (done) done(object);
    });
}

// ---- Scenes ----

void AssetPackage::LoadSceneAsync(const std::string& location, std::function<void(const AssetResult&)> done) {
    RequireKind(location, AssetKind::Scene, "load as a scene");
    std::shared_ptr<AssetHandle> handle = LoadAssetAsync(location);
    handle->Completed([this, location, done = std::move(done)](AssetHandle& h) {
        // Gathers what each failure needs: a log line, the release of the handle and a failed
        // result for `done`.
        auto fail = [&](const std::string& error) {
            Log::Error("AssetPackage: cannot load scene " + error);
            h.Release();
            if (done) done(AssetResult::Fail(error));
        };
        std::shared_ptr<SceneAsset> scene = h.Get<SceneAsset>();
        if (!scene) return fail(h.error());
        if (sceneBuilder_) {
            // The function holds copies of the builder and the scene asset, so it still works
            // after the handle is released and after another builder is set. For as long as it is
            // registered, its reference also keeps the asset from counting as unused.
            SceneManager::RegisterScene(location,
                                        [builder = sceneBuilder_, scene](Scene& s) { builder(*scene, s); });
        } else if (!SceneManager::HasScene(location)) {
            return fail(location + ": no scene builder is set and no scene of that name is registered");
        }
        h.Release();
        std::shared_ptr<SceneLoadOperation> op = SceneManager::LoadScene(location);
        op->OnCompleted([done] {
            if (done) done(AssetResult::Ok());
        });
    });
}

// ---- Atlases requested by name ----

void AssetPackage::SetAtlasRequestHandler(AtlasRequestHandler handler) {
    AtlasHandler() = std::move(handler);
}

// A handler takes full precedence: when it returns null, the default package is not asked.
std::shared_ptr<SpriteAtlas> AssetPackage::RequestAtlas(const std::string& atlasName) {
    std::shared_ptr<SpriteAtlas> atlas;
    if (AtlasHandler()) {
        atlas = AtlasHandler()(atlasName);
    } else if (AssetPackage* package = Default(); package && package->HasLocation(atlasName)) {
        try {
            atlas = package->Load<SpriteAtlas>(atlasName);
        } catch (const AssetError& e) {
            Log::Error(std::string("RequestAtlas: ") + e.what());
            // Returning here avoids a second message, since the failed load has just been logged
            // as an error.
            return nullptr;
        }
    }
    if (!atlas) Log::Warning("RequestAtlas: no atlas \"" + atlasName + "\" was supplied");
    return atlas;
}

}  // namespace engine
