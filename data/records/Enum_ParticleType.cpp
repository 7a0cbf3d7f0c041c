/*
 * Turns effect kinds into the strings used as asset locations. The three overloads share one
 * lookup that reads the enum's name table, so renaming an enum member also changes the location it
 * yields.
 */
#include "data/records/Enum_ParticleType.h"

#include <string_view>

#include "data/records/NotImplementedError.h"

namespace Quor::Data {
namespace {

template <class E>
std::string MemberOrThrow(E value, const char* what) {
    const std::string_view name = Tools::EnumNames<E>::NameOf(value);
    // An empty name marks a value without a table entry, so the message carries the number
    // instead.
    if (name.empty()) {
        throw NotImplementedError(std::string("<GetAssetLocation> error,reason:") + what +
                                  " cannot match,the type is " + std::to_string(static_cast<int>(value)) +
                                  ".");
    }
    return std::string(name);
}

}  // namespace

std::string Enum_ParticleType::GetAssetLocation(PrefabParticleType prefabParticleType) {
    return MemberOrThrow(prefabParticleType, "prefab particle type");
}

std::string Enum_ParticleType::GetAssetLocation(WarningRangeParticleType warningRangeParticleType) {
    // 扇形 gives 警戒区域_扇形.
    return "警戒区域_" + MemberOrThrow(warningRangeParticleType, "warning range particle type");
}

std::string Enum_ParticleType::GetAssetLocation(GeneraterSpecialType generaterSpecialType) {
    return MemberOrThrow(generaterSpecialType, "generater special type");
}

}  // namespace Quor::Data
