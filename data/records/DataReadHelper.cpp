/*
 * Reads the two designer number shapes by wrapping the caller's value in a small local struct
 * whose Read takes the nested object's fields.
 */
#include "data/records/DataReadHelper.h"

namespace Quor::Data {
namespace {

// Holds a reference, so the fields land directly in the caller's value and no copy back is needed.
struct CommonValueReading {
    Tools::ValueHelper::CommonValue& target;
    void Read(engine::JsonReader& reader) {
        reader.Field("m_valueType", target.m_valueType);
        reader.Field("m_customValue", target.m_customValue);
        reader.Field("m_armorQuality", target.m_armorQuality);
    }
};

struct RandomCommonValueReading {
    Tools::ValueHelper::RandomCommonValue& target;
    void Read(engine::JsonReader& reader) {
        // Each bound is a nested object of its own, so it goes back through the CommonValue
        // reader, one level deeper.
        DataReadHelper::CommonValue(reader, "m_minValue", target.m_minValue);
        DataReadHelper::CommonValue(reader, "m_maxValue", target.m_maxValue);
    }
};

}  // namespace

void DataReadHelper::CommonValue(engine::JsonReader& reader, std::string_view name,
                                 Tools::ValueHelper::CommonValue& value) {
    CommonValueReading reading{value};
    reader.Field(name, reading);
}

void DataReadHelper::RandomCommonValue(engine::JsonReader& reader, std::string_view name,
                                       Tools::ValueHelper::RandomCommonValue& value) {
    RandomCommonValueReading reading{value};
    reader.Field(name, reading);
}

}  // namespace Quor::Data
