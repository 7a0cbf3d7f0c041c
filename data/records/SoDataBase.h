// Common base of every designer data asset (skills, actors, traits, armour types, items, execute steps).
//
// It adds no field and no operation: it only marks a data asset as designer data, so that fields which may
// hold any state or step asset can be typed by it (engine::AssetRef<SoDataBase>). The configuration records
// are data assets of their own kind and do not derive from it. Instances are shared read-only assets owned
// by the asset package.
#pragma once

#include "engine/assets/DataAsset.h"

namespace Quor::Data {

class SoDataBase : public engine::DataAsset {
  public:
    SoDataBase() = default;
};

}  // namespace Quor::Data
