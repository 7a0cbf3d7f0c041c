/*
 * Builds the exceptions that end CommonValue::Get_Value when it has no number to return.
 */
#include "foundation/tools/ValueHelper.h"

#include <stdexcept>
#include <string>

namespace Quor::Tools {

void ValueHelper::ThrowMissingSource(ValueType valueType) {
    // Only 技能范围 and 装备品质值 read from a source, so every kind but the first is worded as an armour
    // piece; 指定数值 never arrives here.
    const char* source = valueType == ValueType::技能范围 ? "skill" : "armour piece";
    throw std::invalid_argument("ValueHelper.CommonValue: a value of kind " +
                                EnumNames<ValueType>::ToString(valueType) + " needs a " + source +
                                ", but none was given");
}

void ValueHelper::ThrowNotImplemented(ValueType valueType) {
    throw std::logic_error("ValueHelper.CommonValue: value kind " +
                           EnumNames<ValueType>::ToString(valueType) + " is not implemented");
}

}  // namespace Quor::Tools
