// The registry of generated-object data: every Data_Generater of the package by its name.
//
// Register plugs the keyed registry `m_dict_allGenerater` into the tag "生成物数据", which the start-up
// loads in the background; entries keep the package's order, an asset of the tag that is not generated-object
// data is left out with a warning, and two with one name fail the tag's load. Read-only after start-up;
// main thread only.
#pragma once

#include <string>

#include "foundation/assets/AssetsHelper.h"

namespace Quor {

class Data_Generater;

class GeneraterRegistry final {
  public:
    using Registry = AssetsHelper::Registry<std::string, Data_Generater>;

    static constexpr const char* kTag = "生成物数据";

    GeneraterRegistry() = delete;

    // Registers the registry; registering again changes nothing.
    static void Register();

    // The registry by the name the game uses for it. Reading it before Register is a std::logic_error
    // naming its tag.
    static const Registry& m_dict_allGenerater();
};

}  // namespace Quor
