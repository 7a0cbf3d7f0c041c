// A load handle: the shared record of one location's load, its status, its asset and who waits on it.
//
// Handles are made only by AssetPackage, which keeps ONE handle per location while any holder has it:
// every LoadAssetSync / LoadAssetAsync of the location returns the same object and adds one to its
// count; Release takes one away. At zero the package forgets the handle (the asset stays cached until
// UnloadUnusedAssets). Callbacks registered with Completed run once, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AssetPackage;

enum class AssetStatus { None, Loading, Succeeded, Failed };

class AssetHandle {
  public:
    using Callback = std::function<void(AssetHandle&)>;

    AssetHandle(const AssetHandle&) = delete;
    AssetHandle& operator=(const AssetHandle&) = delete;
    ~AssetHandle();

    const std::string& location() const { return location_; }
    AssetStatus status() const { return status_; }
    bool IsDone() const { return status_ == AssetStatus::Succeeded || status_ == AssetStatus::Failed; }
    // True while the handle is held (count above zero) by a package that still exists.
    bool IsValid() const { return package_ != nullptr && refCount_ > 0; }
    int refCount() const { return refCount_; }
    // "<location>: <reason>" of a failed load; empty otherwise.
    const std::string& error() const { return error_; }
    // The reason alone, without the location.
    const std::string& errorReason() const { return reason_; }

    // The loaded asset; null while loading, after a failure and after the last Release.
    const std::shared_ptr<Asset>& asset() const { return asset_; }
    // The asset as T, or null when there is none or it is of another class.
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

    // Runs `callback` once the load has finished (succeeded or failed): at once if it already has.
    void Completed(Callback callback);
    // Gives back one hold on the handle. Releasing more often than it was taken is ignored (warning).
    void Release();

  private:
    friend class AssetPackage;
    AssetHandle(AssetPackage* package, std::string location);
    // Called by the package when the load ends; runs the waiting callbacks.
    void Finish(std::shared_ptr<Asset> asset, std::string reason);

    AssetPackage* package_;
    std::string location_;
    AssetStatus status_ = AssetStatus::None;
    std::shared_ptr<Asset> asset_;
    std::string error_;
    std::string reason_;
    int refCount_ = 0;
    std::vector<Callback> callbacks_;
};

}  // namespace engine
