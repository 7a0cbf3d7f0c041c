// An ordered list of execute steps: what skills, armour effects, traits, generated objects, effects, states
// and conditions run through ExecuteHelper::Auto.
//
// A plain object inside designer assets (read under the class name "Container_Execute"); the steps are
// shared read-only assets of the package. Empty by default.
#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataObject.h"
#include "engine/assets/JsonReader.h"

namespace Quor {

class Data_Execute_Base;

class Container_Execute : public engine::DataObject {
  public:
    void Read(engine::JsonReader& reader) override;

    std::vector<engine::AssetRef<Data_Execute_Base>> m_list_execute;
};

}  // namespace Quor
