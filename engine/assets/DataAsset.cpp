/*
 * Builds a data asset from JSON through JsonReader, then stores the JSON and the registry in it so
 * that Clone can run FromJson again.
 */
#include "engine/assets/DataAsset.h"

#include "engine/assets/AssetError.h"

namespace engine {

std::string DataAsset::typeName() const {
    if (!typeName_.empty()) return typeName_;
    // typeid of *this gives the concrete class, not DataAsset.
    return TypeRegistry::Global().NameOf(typeid(*this));
}

std::shared_ptr<DataAsset> DataAsset::Clone() const {
    if (!registry_) {
        throw AssetError(location().empty() ? name() : location(),
                         "cannot clone a data asset that was not read from data");
    }
    // No package is passed, so the copy's references are not checked against a manifest again.
    return FromJson(source_, location(), name(), *registry_);
}

std::shared_ptr<DataAsset> DataAsset::FromJson(const nlohmann::json& json, const std::string& location,
                                               const std::string& name, const TypeRegistry& registry,
                                               const AssetPackage* package) {
    if (!json.is_object())
        throw AssetError(location, "expected an object, got " + std::string(json.type_name()));
    JsonReader reader(json, location, registry, package);
    std::unique_ptr<DataObject> object = reader.ReadPolymorphic(json);
    auto* data = dynamic_cast<DataAsset*>(object.get());
    if (!data) {
        throw AssetError(location, "type \"" + json.at(JsonReader::kTypeKey).get<std::string>() +
                                       "\" is not a data asset class");
    }
    // Released only once the cast has succeeded; if the code above throws, object still frees what
    // was read.
    object.release();
    std::shared_ptr<DataAsset> asset(data);
    asset->set_name(name);
    asset->set_location(location);
    asset->typeName_ = json.at(JsonReader::kTypeKey).get<std::string>();
    asset->source_ = json;
    // Kept as a plain pointer, so the registry must outlive the asset and its clones.
    asset->registry_ = &registry;
    return asset;
}

}  // namespace engine
