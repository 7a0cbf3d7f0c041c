// Designer numbers that are either fixed or read from the running skill or armour piece.
//
// Data assets hold a ValueHelper::CommonValue wherever a number may be a fixed value, the running skill's
// range or the running armour piece's quality value; ValueHelper::RandomCommonValue draws between two of
// them. Both are plain data owned by their asset. Get_Value reads `m_range` of the skill and calls
// `Get_QualityValue(group)` of the armour piece; it is a template so that it works with any such types
// (the game's Data_Skill_Base and Slot_Handler_Armor, or test stand-ins) and accepts nullptr for either.
#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/core/Random.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Tools {

class ValueHelper final {
  public:
    ValueHelper() = delete;

    // Which source gives a CommonValue its number.
    enum class ValueType : std::uint8_t { 技能范围 = 0, 装备品质值 = 1, 指定数值 = 2 };

    friend constexpr auto QuorEnumMembers(ValueType) {
        return std::array{QUOR_ENUM_MEMBER(ValueType, 技能范围), QUOR_ENUM_MEMBER(ValueType, 装备品质值),
                          QUOR_ENUM_MEMBER(ValueType, 指定数值)};
    }

    class CommonValue {
      public:
        // The number by `m_valueType`: the skill's range (技能范围), the armour piece's quality value of
        // group `m_armorQuality` (装备品质值) or `m_customValue` (指定数值). A kind whose source is absent
        // throws std::invalid_argument (a data error); an unknown kind throws std::logic_error.
        template <typename SkillPtr, typename ArmorPtr>
        float Get_Value(const SkillPtr& data_skill, const ArmorPtr& slot_handler_armor) const {
            switch (m_valueType) {
                case ValueType::技能范围:
                    return SkillRange(data_skill);
                case ValueType::装备品质值:
                    return QualityValue(slot_handler_armor);
                case ValueType::指定数值:
                    return m_customValue;
            }
            ThrowNotImplemented(m_valueType);
        }

        ValueType m_valueType = ValueType::技能范围;
        float m_customValue = 0.0f;
        int m_armorQuality = 0;  // value group of the armour type's quality table

      private:
        template <typename SkillPtr>
        static float SkillRange(const SkillPtr& data_skill) {
            if constexpr (std::is_null_pointer_v<SkillPtr>) {
                ThrowMissingSource(ValueType::技能范围);
            } else {
                if (data_skill == nullptr) ThrowMissingSource(ValueType::技能范围);
                return static_cast<float>(data_skill->m_range);
            }
        }

        template <typename ArmorPtr>
        float QualityValue(const ArmorPtr& slot_handler_armor) const {
            if constexpr (std::is_null_pointer_v<ArmorPtr>) {
                ThrowMissingSource(ValueType::装备品质值);
            } else {
                if (slot_handler_armor == nullptr) ThrowMissingSource(ValueType::装备品质值);
                return static_cast<float>(slot_handler_armor->Get_QualityValue(m_armorQuality));
            }
        }
    };

    class RandomCommonValue {
      public:
        // Reads the lower number, then the upper one, then draws between them with the engine's float
        // random (both ends included).
        template <typename SkillPtr, typename ArmorPtr>
        float Get_Value(const SkillPtr& data_skill, const ArmorPtr& slot_handler_armor) const {
            const float minValue = m_minValue.Get_Value(data_skill, slot_handler_armor);
            const float maxValue = m_maxValue.Get_Value(data_skill, slot_handler_armor);
            return engine::Random::Range(minValue, maxValue);
        }

        CommonValue m_minValue;
        CommonValue m_maxValue;
    };

  private:
    [[noreturn]] static void ThrowMissingSource(ValueType valueType);
    [[noreturn]] static void ThrowNotImplemented(ValueType valueType);
};

}  // namespace Quor::Tools
