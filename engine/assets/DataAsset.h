// Base of the designer data classes: an asset whose fields are read from a JSON file of the package.
//
// The JSON names its concrete class in "$type"; the class is created through the TypeRegistry and
// reads its own fields in Read (see JsonReader). Each loaded data asset keeps the JSON it came from,
// which is what Clone reads again to make an independent deep copy. The package cache and the users
// share a data asset; a clone belongs to whoever asked for it.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetInfo.h"
#include "engine/assets/DataObject.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

class AssetPackage;

class DataAsset : public Asset, public DataObject {
  public:
    static constexpr AssetKind kKind = AssetKind::Data;

    // The "$type" the asset was read with (or the registered name of its class when made in code).
    std::string typeName() const override;
    // The JSON this asset was read from; null for assets made in code.
    const nlohmann::json& source() const { return source_; }
    bool loadedFromData() const { return registry_ != nullptr; }

    // A deep copy: a new object of the same class read again from source(), with the same name and
    // location (rename it afterwards as needed). The copy has the values as authored; changes made to
    // this object at run time are not carried over. Throws AssetError for assets made in code.
    virtual std::shared_ptr<DataAsset> Clone() const;
    template <class T>
    std::shared_ptr<T> CloneAs() const {
        return std::dynamic_pointer_cast<T>(Clone());
    }

    // Creates the class named by the JSON's "$type" and reads it. Throws AssetError naming `location`
    // when the JSON is not an object, the type is missing, unknown or not a data asset, or a field does
    // not fit. With a package, references are checked against its manifest.
    static std::shared_ptr<DataAsset> FromJson(const nlohmann::json& json, const std::string& location,
                                               const std::string& name, const TypeRegistry& registry,
                                               const AssetPackage* package = nullptr);

  protected:
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;

  private:
    std::string typeName_;
    nlohmann::json source_;
    const TypeRegistry* registry_ = nullptr;
};

}  // namespace engine
