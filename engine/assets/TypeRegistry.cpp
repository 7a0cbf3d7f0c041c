/*
 * Keeps two maps in step, name to factory and class to name, so that objects can be created by
 * name and classes named in messages. Add is the only writer and keeps the pairing one to one; the
 * lookups never change either map.
 */
#include "engine/assets/TypeRegistry.h"

#include <stdexcept>

#include "engine/core/Guard.h"

namespace engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const std::string& name, std::type_index type, Factory factory) {
    if (name.empty()) throw std::logic_error("TypeRegistry: a data class needs a non-empty name");
    // A repeat of the same pair returns here and keeps the first factory. Both conflict checks run
    // before either emplace, so a throw leaves the maps unchanged.
    if (auto it = byName_.find(name); it != byName_.end()) {
        if (it->second.type != type)
            throw std::logic_error("TypeRegistry: the name \"" + name +
                                   "\" is already used by another class");
        return;
    }
    if (auto it = byType_.find(type); it != byType_.end())
        throw std::logic_error("TypeRegistry: class already registered as \"" + it->second + "\", not \"" +
                               name + "\"");
    byName_.emplace(name, Entry{type, std::move(factory)});
    byType_.emplace(type, name);
}

bool TypeRegistry::CanCreate(std::string_view name) const {
    auto it = byName_.find(name);
    return it != byName_.end() && it->second.factory != nullptr;
}

std::unique_ptr<DataObject> TypeRegistry::Create(std::string_view name) const {
    auto it = byName_.find(name);
    // Abstract names have an entry with an empty factory, and calling an empty std::function would
    // throw.
    if (it == byName_.end() || !it->second.factory) return nullptr;
    return it->second.factory();
}

std::string TypeRegistry::NameOf(const std::type_info& type) const {
    if (auto it = byType_.find(std::type_index(type)); it != byType_.end()) return it->second;
    return TypeName(type);
}

// The names come out sorted, following the map's key order.
std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(byName_.size());
    for (const auto& [name, entry] : byName_) out.push_back(name);
    return out;
}

}  // namespace engine
