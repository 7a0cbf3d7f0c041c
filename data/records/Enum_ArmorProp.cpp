/*
 * Converts between an armour property and its display name through one shared member table, so a
 * name from ToGoodString always converts back with ToValue.
 */
#include "data/records/Enum_ArmorProp.h"

#include "data/records/NotImplementedError.h"

namespace Quor::Data {

std::string Enum_ArmorProp::ToGoodString(Enum value) {
    // 无 is in the table too, so value 0 returns a name and does not throw.
    const std::string_view name = Tools::EnumNames<Enum>::NameOf(value);
    if (name.empty()) {
        throw NotImplementedError("<ToGoodString> error,reason:armor property cannot match,the type is " +
                                  std::to_string(static_cast<int>(value)) + ".");
    }
    return std::string(name);
}

Enum_ArmorProp::Enum Enum_ArmorProp::ToValue(std::string_view text) {
    // Compares whole names, so 暴击 matches neither 暴击率 nor 暴击增幅.
    for (const auto& member : Tools::EnumNames<Enum>::Members()) {
        if (member.name == text) return member.value;
    }
    throw NotImplementedError("<ToValue> error,reason:armor property name cannot match,the text is " +
                              std::string(text) + ".");
}

}  // namespace Quor::Data
