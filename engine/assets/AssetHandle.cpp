#include "engine/assets/AssetHandle.h"

#include <exception>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Log.h"

namespace engine {

AssetHandle::AssetHandle(AssetPackage* package, std::string location)
    : package_(package), location_(std::move(location)) {}

AssetHandle::~AssetHandle() = default;

void AssetHandle::Completed(Callback callback) {
    if (!callback) return;
    if (IsDone()) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AssetHandle::Release() {
    if (refCount_ <= 0) {
        Log::Warning("AssetHandle " + location_ + ": released more often than it was loaded");
        return;
    }
    if (--refCount_ > 0) return;
    if (package_) package_->OnHandleReleased(*this);
    asset_.reset();
}

void AssetHandle::Finish(std::shared_ptr<Asset> asset, std::string reason) {
    if (IsDone()) return;
    asset_ = std::move(asset);
    if (asset_) {
        status_ = AssetStatus::Succeeded;
    } else {
        status_ = AssetStatus::Failed;
        reason_ = std::move(reason);
        error_ = location_ + ": " + reason_;
    }
    // Callbacks may load, release or register more callbacks; run the ones waiting now, each once.
    std::vector<Callback> waiting = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : waiting) {
        try {
            cb(*this);
        } catch (const std::exception& e) {
            // One failing listener must not stop the others or the remaining loads of the frame.
            Log::Error("AssetHandle " + location_ + ": completion callback failed: " + e.what());
        }
    }
}

}  // namespace engine
