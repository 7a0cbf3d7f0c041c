/*
 * Ties the registry's tag to a load keyed by m_name; the getter must use the same tag and types as
 * Register.
 */
#include "combat/generated/GeneraterRegistry.h"

#include "combat/generated/Data_Generater.h"

namespace Quor {

void GeneraterRegistry::Register() {
    AssetsHelper::Register<std::string, Data_Generater>(
        kTag, [](const Data_Generater& generater) { return generater.m_name; });
}

const GeneraterRegistry::Registry& GeneraterRegistry::m_dict_allGenerater() {
    return AssetsHelper::Get<std::string, Data_Generater>(kTag);
}

}  // namespace Quor
