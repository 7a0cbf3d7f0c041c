// Base of everything the asset package loads: a named object addressed by a location.
//
// Assets are shared (std::shared_ptr): the package's cache holds one reference, handles and users
// hold others. The package drops its reference in UnloadUnusedAssets once no handle and no user
// holds the asset any more; subclasses that hand out parts of themselves (a texture) say so through
// IsSharedOutside so those parts keep the asset "in use".
#pragma once

#include <string>

namespace engine {

class Asset {
  public:
    virtual ~Asset();

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& location() const { return location_; }
    void set_location(std::string l) { location_ = std::move(l); }

    // The class name shown in messages ("TextAsset", or a data asset's "$type").
    virtual std::string typeName() const = 0;
    // True while something outside the asset still holds a part of it (for example its texture).
    virtual bool IsSharedOutside() const { return false; }

  protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

  private:
    std::string name_;
    std::string location_;
};

}  // namespace engine
