// A reference from data to another asset of the package, held as the asset's location.
//
// Data JSON stores references as location strings ("" or null = none). The reference resolves lazily
// on first Get, through the default package (or a given one), and then keeps the asset alive for as
// long as the referring object lives. Resolving an asset of another class throws AssetError.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"

namespace engine {

template <class T>
class AssetRef {
  public:
    using element_type = T;

    AssetRef() = default;
    explicit AssetRef(std::string location) : location_(std::move(location)) {}

    const std::string& location() const { return location_; }
    bool empty() const { return location_.empty(); }
    void Reset(std::string location = {}) {
        location_ = std::move(location);
        resolved_.reset();
    }

    // The referred asset, or null for an empty reference. Throws AssetError when it cannot be loaded.
    std::shared_ptr<T> Get() const {
        if (location_.empty()) return nullptr;
        if (resolved_) return resolved_;
        AssetPackage* package = AssetPackage::Default();
        if (!package) throw AssetError(location_, "no default asset package to resolve the reference");
        return Get(*package);
    }
    std::shared_ptr<T> Get(AssetPackage& package) const {
        // Checked here rather than on the class, so a data class may refer to its own kind.
        static_assert(std::is_base_of_v<Asset, T>, "AssetRef refers to asset classes");
        if (location_.empty()) return nullptr;
        if (!resolved_) resolved_ = package.Load<T>(location_);
        return resolved_;
    }

  private:
    std::string location_;
    mutable std::shared_ptr<T> resolved_;
};

template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};

}  // namespace engine
