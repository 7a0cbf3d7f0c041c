// Traits that watch their owner's health or energy against a threshold: Range_Enter fires on each entry
// into the range, Range_Stay on each change while inside, at most once per cooldown.
//
// The watched value (current health or energy, or its ratio to the maximum) stands on the left of the
// comparison, the designer number on the right; the optional condition is evaluated between the owner and
// the trait's creator. The trait component makes a CharacteristicHandler_Range_Enter or _Range_Stay for
// them. Shared read-only assets of the package.
#pragma once

#include <array>
#include <cstdint>

#include "actor/records/Data_Characteristic_Base.h"
#include "data/records/SoDataBase.h"
#include "data/rules/ValueComparer.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

class Data_Characteristic_Range_Base : public Data_Characteristic_Base {
  public:
    enum class RangeType : std::uint8_t {
        剩余生命值 = 0,
        剩余生命值比例 = 1,
        剩余能量值 = 2,
        剩余能量值比例 = 3
    };
    friend constexpr auto QuorEnumMembers(RangeType) {
        using R = RangeType;
        return std::array{QUOR_ENUM_MEMBER(R, 剩余生命值), QUOR_ENUM_MEMBER(R, 剩余生命值比例),
                          QUOR_ENUM_MEMBER(R, 剩余能量值), QUOR_ENUM_MEMBER(R, 剩余能量值比例)};
    }

    void Read(engine::JsonReader& reader) override;

    RangeType m_rangeType = RangeType::剩余生命值;
    Data::ValueComparer::ComparisonSymbol m_compareSymbol = Data::ValueComparer::ComparisonSymbol::Greater;
    Tools::ValueHelper::CommonValue m_commonValue_compareValue;
    engine::AssetRef<Data::SoDataBase>
        m_data_judge_simple;  // the combat layer's Data_Judge_Simple; may be empty

  protected:
    Data_Characteristic_Range_Base() = default;
};

// Fires once per entry into the range; at most `m_count` times when `m_limitCount` is set.
class Data_Characteristic_Range_Enter : public Data_Characteristic_Range_Base {
  public:
    Data_Characteristic_Range_Enter() = default;
    void Read(engine::JsonReader& reader) override;

    bool m_limitCount = true;
    std::int32_t m_count = 1;
};

// Fires on each change of the watched value while in range, at most once per cooldown.
class Data_Characteristic_Range_Stay : public Data_Characteristic_Range_Base {
  public:
    Data_Characteristic_Range_Stay() = default;
    void Read(engine::JsonReader& reader) override;

    Tools::ValueHelper::CommonValue m_commonValue_cdTime;
};

}  // namespace Quor
